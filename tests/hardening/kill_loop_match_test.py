"""How the kill loop places the store's one commit among the state lines. The lines are made up:
the cash grows by one every frame, the coin by five and goes back to 0 every 30 frames (a collect),
so a coin of 0 is shown again and again."""

import importlib.machinery
import importlib.util
import os
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "tools", "hardening")
sys.path.insert(0, TOOLS)
_loader = importlib.machinery.SourceFileLoader("kill_loop", os.path.join(TOOLS, "kill_loop"))
_spec = importlib.util.spec_from_loader("kill_loop", _loader)
kill_loop = importlib.util.module_from_spec(_spec)
_loader.exec_module(kill_loop)

LAST_FRAME = 199


def line(frame):
    return {"frame": frame, "gold": 100 + frame, "diamond": 0,
            "factories": [{"id": 1, "coin": (frame % 30) * 5}], "floors": []}


def store_of(gold_frame, coin_frame):
    return {"gold": float(100 + gold_frame), "diamond": 0.0, "coin1": float((coin_frame % 30) * 5)}


class StoreMatch(unittest.TestCase):
    def test_cases(self):
        states = [line(frame) for frame in range(LAST_FRAME + 1)]
        # (what the store holds, seconds lost, fields committed after the last line, fields in error)
        cases = [
            ("the last line", store_of(199, 199), 0.0, [], []),
            ("a line with the collected coin's 0", store_of(180, 180), 19 / 60, [], []),
            ("a commit between two lines", store_of(180, 181), 19 / 60, [], []),
            ("the frame the kill cut short", {"gold": 1e9, "diamond": 0.0, "coin1": 95.0}, 0.0, ["gold"], []),
            ("a coin older than the cash", store_of(199, 150), 199 / 60, [], ["coin1"]),
            ("a coin held back from an earlier collect", store_of(195, 180), 199 / 60, [], ["gold", "coin1"]),
        ]
        for name, saved, loss, ahead, wrong in cases:
            with self.subTest(name):
                measured, measured_ahead, measured_wrong = kill_loop.loss_seconds(states, saved)
                self.assertAlmostEqual(measured, loss)
                self.assertEqual(measured_ahead, ahead)
                self.assertEqual(measured_wrong, wrong)

    def test_floors_of_another_factory_do_not_refute(self):
        states = [line(frame) for frame in range(10)]
        states[-1]["floors"] = [{"id": 11, "level": 3}]
        saved = dict(store_of(5, 5), level11=3.0)
        self.assertAlmostEqual(kill_loop.loss_seconds(states, saved)[0], 4 / 60)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
