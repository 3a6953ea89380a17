#!/usr/bin/env python3
"""Renders sprites from data/Atlas into one PNG contact sheet (needs rsvg-convert).

    python3 tools/contact_sheet.py OUT.png data/Atlas/icons/*.svg [--cell 128] [--cols 10] [--bg #DDE3EA]
"""
import argparse, base64, os, subprocess, sys, tempfile


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("files", nargs="+")
    ap.add_argument("--cell", type=int, default=128)
    ap.add_argument("--cols", type=int, default=10)
    ap.add_argument("--bg", default="#DDE3EA")
    ap.add_argument("--nolabel", action="store_true")
    a = ap.parse_args()
    files = [f for f in a.files if f.endswith(".svg")]
    cols = min(a.cols, max(1, len(files)))
    rows = (len(files) + cols - 1) // cols
    lab = 0 if a.nolabel else 16
    cw, ch = a.cell + 8, a.cell + 8 + lab
    parts = []
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        for i, f in enumerate(files):
            png = os.path.join(tmp, "%d.png" % i)
            r = subprocess.run(["rsvg-convert", "-w", str(a.cell), "-h", str(a.cell), "-a", "-o", png, f],
                               capture_output=True, text=True)
            if r.returncode != 0 or r.stderr.strip():
                bad += 1
                print("ERROR", f, r.stderr.strip(), file=sys.stderr)
                continue
            with open(png, "rb") as fh:
                data = fh.read()
            w = int.from_bytes(data[16:20], "big")
            h = int.from_bytes(data[20:24], "big")
            x = (i % cols) * cw + 4 + (a.cell - w) // 2
            y = (i // cols) * ch + 4 + (a.cell - h) // 2
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#B0B8C4"/>'
                         % ((i % cols) * cw + 2, (i // cols) * ch + 2, cw - 4, ch - 4))
            parts.append('<image x="%d" y="%d" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                         % (x, y, w, h, base64.b64encode(data).decode()))
            if lab:
                name = os.path.splitext(os.path.basename(f))[0]
                parts.append('<text x="%d" y="%d" font-size="11" font-family="sans-serif" text-anchor="middle" '
                             'fill="#333">%s</text>' % ((i % cols) * cw + cw // 2, (i // cols) * ch + ch - 6, name))
        W, H = cols * cw, rows * ch
        sheet = os.path.join(tmp, "sheet.svg")
        with open(sheet, "w") as fh:
            fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" '
                     'height="100%%" fill="%s"/>%s</svg>' % (W, H, a.bg, "".join(parts)))
        subprocess.run(["rsvg-convert", "-o", a.out, sheet], check=True)
    print("%s: %d sprites, %d errors" % (a.out, len(files), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
