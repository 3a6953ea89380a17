#!/usr/bin/env python3
"""Runs programs side by side for SECONDS and reports the resident memory of each from outside:
the peak (VmHWM), the resident set at the end (VmRSS) and where the end's resident set lies, by
mapping (a library's file name, the heap, other anonymous memory), then asks each to end (SIGTERM,
which SDL turns into a quit).

    resident.py SECONDS [--mappings] -- COMMAND [ARG ...] [-- COMMAND [ARG ...]] ...

Prints one line per program: 'peak N MiB, end N MiB: COMMAND'; with --mappings also the mappings
of at least 0.5 MiB, largest first.
"""

import collections
import os
import signal
import subprocess
import sys
import time

KIB_PER_MIB = 1024.0
SHOWN_MAPPING_KIB = 512


def split_commands(words):
    commands, current = [], None
    for word in words:
        if word == "--":
            current = []
            commands.append(current)
        elif current is not None:
            current.append(word)
    return [command for command in commands if command]


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def mapping_name(header):
    parts = header.split(maxsplit=5)
    if len(parts) < 6:
        return "[anonymous]"
    return os.path.basename(parts[5].strip()) if parts[5].startswith("/") else parts[5].strip()


def resident_by_mapping(pid):
    totals = collections.Counter()
    name = "[anonymous]"
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            first = line.split(maxsplit=1)[0]
            if not first.endswith(":"):
                name = mapping_name(line)
            elif first == "Rss:":
                totals[name] += int(line.split()[1])
    return totals


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    seconds = float(sys.argv[1])
    show_mappings = "--mappings" in sys.argv[2:sys.argv.index("--")]
    commands = split_commands(sys.argv[2:])
    programs = [subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                for command in commands]
    time.sleep(seconds)
    for command, program in zip(commands, programs):
        if program.poll() is not None:
            print(f"ended early with status {program.returncode}: {' '.join(command)}")
            continue
        peak = status_kib(program.pid, "VmHWM") / KIB_PER_MIB
        end = status_kib(program.pid, "VmRSS") / KIB_PER_MIB
        print(f"peak {peak:.1f} MiB, end {end:.1f} MiB: {' '.join(command)}")
        if show_mappings:
            for name, kib in resident_by_mapping(program.pid).most_common():
                if kib >= SHOWN_MAPPING_KIB:
                    print(f"    {kib / KIB_PER_MIB:7.1f} MiB  {name}")
    for program in programs:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
    for program in programs:
        program.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
