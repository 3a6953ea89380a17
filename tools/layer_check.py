#!/usr/bin/env python3
"""Fails, naming file and line, on any include that crosses a layer rule or closes a cycle.

The rules are the layer libraries of CMakeLists.txt, written by the configure step to
build/<preset>/layers.json: each library owns some folders of src/ and declares the libraries it
may use. A file may include its own library's folders and those of every library it reaches
through the declarations; any other folder of src/ is a crossing. A cycle among the declarations,
or among the layers the includes actually join, is reported with the edges that close it.

Usage: layer_check.py SOURCE_ROOT LAYERS_JSON
"""

import json
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')


def load_layers(manifest_path):
    """Returns ({library: [deps]}, {folder: library})."""
    layers = json.loads(Path(manifest_path).read_text())
    deps = {name: list(layer["deps"]) for name, layer in layers.items()}
    owner = {}
    for name, layer in layers.items():
        for folder in layer["dirs"]:
            owner[folder] = name
    return deps, owner


def reachable(deps, start):
    seen = set()
    stack = [start]
    while stack:
        for dep in deps.get(stack.pop(), []):
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def scan_includes(src_root, owner):
    """Yields (file, line number, including library, included folder) for each quoted include."""
    for path in sorted(src_root.rglob("*")):
        if path.suffix not in (".cpp", ".hpp") or not path.is_file():
            continue
        library = owner.get(path.relative_to(src_root).parts[0])
        if library is None:
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, text in enumerate(lines, start=1):
            match = INCLUDE.match(text)
            if match:
                yield path, number, library, match.group(1)


def find_cycle(edges):
    """Returns one cycle of the graph {node: set(next)} as a list of nodes, or None."""
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(source_root, manifest_path):
    """Returns the list of problems found, each a line of text; empty when the layers hold."""
    source_root = Path(source_root)
    src_root = source_root / "src"
    deps, owner = load_layers(manifest_path)
    problems = []
    used = {name: {} for name in deps}
    for path, number, library, folder in scan_includes(src_root, owner):
        where = f"{path.relative_to(source_root)}:{number}"
        target = owner.get(folder)
        if target is None:
            if (src_root / folder).is_dir():
                problems.append(f"{where}: {library} includes {folder}/, a folder of no layer")
            continue
        if target != library:
            used[library].setdefault(target, where)
        if target != library and target not in reachable(deps, library):
            problems.append(
                f"{where}: {library} includes {folder}/ of {target}, which it does not declare"
            )
    declared_cycle = find_cycle({name: set(d) for name, d in deps.items()})
    if declared_cycle:
        problems.append("declared layers form a cycle: " + " -> ".join(declared_cycle))
    used_cycle = find_cycle({name: set(targets) for name, targets in used.items()})
    if used_cycle:
        steps = [
            f"{a} -> {b} ({used[a][b]})" for a, b in zip(used_cycle, used_cycle[1:])
        ]
        problems.append("includes join layers in a cycle: " + ", ".join(steps))
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(argv[1], argv[2])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
