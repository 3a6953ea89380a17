#!/usr/bin/env python3
"""Times a program from outside, from its start to the first line on its standard error that
holds TEXT, then asks it to end (SIGTERM, which SDL turns into a quit) and waits for it.

    until_line.py TEXT COMMAND [ARG ...]

Prints 'N ms to TEXT' on standard output; exits 1 when the program ended without printing it.
"""

import os
import signal
import subprocess
import sys
import time


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    text, command = sys.argv[1], sys.argv[2:]
    start = time.monotonic()
    program = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    elapsed = None
    for line in program.stderr:
        if text in line:
            elapsed = time.monotonic() - start
            program.send_signal(signal.SIGTERM)
            break
    # Whatever it says while it ends is read, so that it never blocks on a full pipe.
    for _ in program.stderr:
        pass
    program.wait()
    if elapsed is None:
        print(f"the program ended without printing {text!r}", file=sys.stderr)
        return 1
    print(f"{elapsed * 1000.0:.1f} ms to {text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
