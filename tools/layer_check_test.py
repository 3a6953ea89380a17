#!/usr/bin/env python3
"""The layer check names the file and line of each crossing and the edges of each cycle.

Usage: layer_check_test.py SOURCE_ROOT LAYERS_JSON (the game's tree and its configured layers).
"""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("layer_check.py")
SOURCE_ROOT = Path(sys.argv[1]) if len(sys.argv) > 1 else None
MANIFEST = Path(sys.argv[2]) if len(sys.argv) > 2 else None


def run_check(root, manifest):
    result = subprocess.run(
        [sys.executable, str(CHECK), str(root), str(manifest)],
        capture_output=True, text=True, check=False,
    )
    return result.returncode, result.stdout.splitlines()


class ScratchTree:
    """A source tree of a few files under a temporary directory."""

    def __init__(self, test):
        self.root = Path(tempfile.mkdtemp(prefix="pawtel-layers-"))
        test.addCleanup(shutil.rmtree, self.root)

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def manifest(self, layers):
        return self.write("layers.json", json.dumps(
            {name: {"dirs": dirs, "deps": deps} for name, (dirs, deps) in layers.items()}))


class GameLayersTest(unittest.TestCase):
    def test_the_game_tree_crosses_no_layer(self):
        code, lines = run_check(SOURCE_ROOT, MANIFEST)
        self.assertEqual((code, lines), (0, []))

    def test_a_model_file_that_names_the_window_manager_fails_by_file_and_line(self):
        tree = ScratchTree(self)
        original = (SOURCE_ROOT / "src/model/currency_mgr.cpp").read_text().splitlines()
        first_include = next(i for i, line in enumerate(original) if line.startswith("#include"))
        copied = original[:first_include] + ['#include "ui/framework/window_mgr.hpp"']
        tree.write("src/model/currency_mgr.cpp", "\n".join(copied + original[first_include:]))
        code, lines = run_check(tree.root, MANIFEST)
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            f"src/model/currency_mgr.cpp:{first_include + 1}: pawtel_game includes ui/ of "
            "pawtel_ui, which it does not declare"])


class RulesTest(unittest.TestCase):
    LAYERS = {"low": (["low"], []), "mid": (["mid"], ["low"]), "top": (["top"], ["mid"])}

    def test_each_include_is_judged_by_the_declarations(self):
        cases = [
            ("own folder", "mid/a.hpp", '#include "mid/b.hpp"', []),
            ("declared layer", "mid/a.hpp", '#include "low/b.hpp"', []),
            ("layer reached through another", "top/a.cpp", '#include "low/b.hpp"', []),
            ("system header", "low/a.cpp", "#include <vector>", []),
            ("commented out", "low/a.cpp", '// #include "top/b.hpp"', []),
            ("upward include", "low/a.cpp", '  #  include "mid/b.hpp"',
             ["src/low/a.cpp:2: low includes mid/ of mid, which it does not declare"]),
            ("folder of no layer", "mid/a.cpp", '#include "stray/b.hpp"',
             ["src/mid/a.cpp:2: mid includes stray/, a folder of no layer"]),
        ]
        for name, relative, include, expected in cases:
            with self.subTest(name):
                tree = ScratchTree(self)
                tree.write("src/stray/b.hpp", "")
                tree.write(f"src/{relative}", f"#pragma once\n{include}\n")
                code, lines = run_check(tree.root, tree.manifest(self.LAYERS))
                self.assertEqual((code, lines), (1 if expected else 0, expected))

    def test_a_cycle_in_the_declarations_is_named(self):
        tree = ScratchTree(self)
        layers = dict(self.LAYERS, low=(["low"], ["top"]))
        code, lines = run_check(tree.root, tree.manifest(layers))
        self.assertEqual((code, lines), (1, ["declared layers form a cycle: low -> top -> mid -> low"]))

    def test_a_cycle_through_includes_names_each_edge(self):
        tree = ScratchTree(self)
        tree.write("src/mid/a.cpp", '#include "low/b.hpp"\n')
        tree.write("src/low/b.hpp", '#pragma once\n\n#include "mid/c.hpp"\n')
        code, lines = run_check(tree.root, tree.manifest(self.LAYERS))
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "src/low/b.hpp:3: low includes mid/ of mid, which it does not declare",
            "includes join layers in a cycle: low -> mid (src/low/b.hpp:3), "
            "mid -> low (src/mid/a.cpp:1)"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
