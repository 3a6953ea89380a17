#!/usr/bin/env python3
"""Writes greyscale copies of PNG screenshots, to check that no signal is told by colour alone
(needs rsvg-convert, which the sprites already need).

    python3 tools/greyscale.py OUT_DIR IN.png...
"""
import base64, os, subprocess, sys, tempfile

# Luminance weights of sRGB (Rec. 709): what a player without colour vision sees as brightness.
GREY = "0.2126 0.7152 0.0722 0 0 " * 3 + "0 0 0 1 0"


def size_of(png):
    return int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for path in sys.argv[2:]:
            with open(path, "rb") as fh:
                png = fh.read()
            w, h = size_of(png)
            svg = os.path.join(tmp, "grey.svg")
            with open(svg, "w") as fh:
                fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
                         '<filter id="g"><feColorMatrix type="matrix" values="%s"/></filter>'
                         '<image width="%d" height="%d" filter="url(#g)" href="data:image/png;base64,%s"/></svg>'
                         % (w, h, GREY, w, h, base64.b64encode(png).decode()))
            subprocess.run(["rsvg-convert", "-o", os.path.join(out, os.path.basename(path)), svg], check=True)


if __name__ == "__main__":
    main()
