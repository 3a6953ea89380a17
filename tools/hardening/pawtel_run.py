"""Running the headless game from the hardening tools: a game fed script lines on standard input,
its state lines read back as they come, the saved store read straight from SQLite, and a random
player that only does what the state shows it can."""

import json
import os
import random
import sqlite3
import subprocess
import threading
import time

START_CLOCK = 1767225600
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def default_binary():
    for build in ("build/release", "build/debug", "build/hard-release", "build/hard"):
        path = os.path.join(REPO, build, "pawtel")
        if os.access(path, os.X_OK):
            return path
    return os.path.join(REPO, "build/release/pawtel")


class Game:
    """One headless run. Lines go in through a writer thread, output comes back through a reader
    thread, so that the run can be killed at any moment without blocking either side."""

    def __init__(self, binary, data_dir, clock, seed, extra=(), resources=None):
        args = [binary, "--headless", "--data-dir", data_dir, "--clock", str(clock), "--seed", str(seed),
                "--ads", "instant", "--script", "-"]
        if resources:
            args += ["--resources", resources]
        args += list(extra)
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []
        self.err = []
        self._state_count = 0
        self._last_state = None
        self._reader = threading.Thread(target=self._read_out, daemon=True)
        self._err_reader = threading.Thread(target=self._read, args=(self.proc.stderr, self.err), daemon=True)
        self._reader.start()
        self._err_reader.start()

    def _read_out(self):
        for line in self.proc.stdout:
            line = line.rstrip("\n")
            # A state line longer than the game's output buffer reaches the pipe in pieces, so a
            # kill can leave half of one: only whole lines count.
            if line.startswith("{"):
                try:
                    self._last_state = json.loads(line)
                    self._state_count += 1
                except json.JSONDecodeError:
                    continue
            self.lines.append(line)

    @staticmethod
    def _read(stream, into):
        for line in stream:
            into.append(line.rstrip("\n"))

    def feed(self, script_lines):
        """Writes the lines from a thread; a killed game just stops the writing."""
        def write():
            try:
                for line in script_lines:
                    self.proc.stdin.write(line + "\n")
                self.proc.stdin.close()
            except (BrokenPipeError, OSError, ValueError):
                pass
        threading.Thread(target=write, daemon=True).start()

    def send(self, *script_lines):
        """Writes lines now; False once the game is gone."""
        try:
            for line in script_lines:
                self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            return True
        except (BrokenPipeError, OSError, ValueError):
            return False

    def next_state(self, timeout=60.0):
        """Asks for a state line and returns it, or None when the game ended first."""
        before = self.state_count()
        if not self.send("state"):
            return None
        deadline = time.monotonic() + timeout
        while self.state_count() == before:
            if self.proc.poll() is not None and self.state_count() == before:
                time.sleep(0.05)
                return self._last_state if self.state_count() > before else None
            if time.monotonic() > deadline:
                raise TimeoutError("no state line within %.0f s" % timeout)
            time.sleep(0.0005)
        return self._last_state

    def step(self, *script_lines, timeout=60.0):
        """Writes the lines and waits for the state line each `state` among them asks for; False
        once the game is gone."""
        expected = self.state_count() + sum(1 for line in script_lines if line == "state")
        if not self.send(*script_lines):
            return False
        deadline = time.monotonic() + timeout
        while self.state_count() < expected:
            if self.proc.poll() is not None:
                return False
            if time.monotonic() > deadline:
                raise TimeoutError("no state line within %.0f s" % timeout)
            time.sleep(0.0005)
        return True

    def state_count(self):
        return self._state_count

    def close(self):
        try:
            self.proc.stdin.close()
        except (BrokenPipeError, OSError, ValueError):
            pass
        return self.wait(120)

    def wait(self, timeout=None):
        code = self.proc.wait(timeout=timeout)
        self._reader.join(5)
        self._err_reader.join(5)
        return code

    def kill(self):
        self.proc.kill()
        return self.wait(30)

    def states(self):
        """Every whole state line; the line a kill cut short is left out."""
        states = []
        for line in list(self.lines):
            if line.startswith("{"):
                try:
                    states.append(json.loads(line))
                except json.JSONDecodeError:
                    pass
        return states

    def answers(self):
        return [line for line in list(self.lines) if not line.startswith("{")]


def run_script(binary, data_dir, clock, seed, script_lines, timeout=600, extra=(), resources=None):
    game = Game(binary, data_dir, clock, seed, extra, resources)
    game.feed(script_lines)
    code = game.wait(timeout)
    return code, game


def read_store(data_dir):
    """Every key and value of the saved store, read without changing it."""
    path = os.path.join(data_dir, "prefs.sqlite")
    connection = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        return dict(connection.execute("SELECT key, value FROM prefs"))
    finally:
        connection.close()


def saved_progress(store, state):
    """The fields of a state line that the store keeps, as the store has them."""
    progress = {
        "gold": float(store.get("Gold", "0")),
        "diamond": float(store.get("Diamond", "0")),
    }
    for factory in state["factories"]:
        progress["coin%d" % factory["id"]] = float(store.get("Factory_FACTORY_COIN_KEY%d" % factory["id"], "0"))
    for floor in state["floors"]:
        key = "FLOOR_LEVEL_%d_%d" % (floor["id"], state["factory"])
        progress["level%d" % floor["id"]] = float(store.get(key, "0"))
    return progress


def shown_progress(state):
    progress = {"gold": float(state["gold"]), "diamond": float(state["diamond"])}
    for factory in state["factories"]:
        progress["coin%d" % factory["id"]] = float(factory["coin"])
    for floor in state["floors"]:
        progress["level%d" % floor["id"]] = float(floor["level"])
    return progress


class RandomPlayer:
    """Chooses the next player action from the last state seen: collects, buys floors and levels,
    finishes countdowns, uses and buys boosts, spins, takes tips and missions, moves on."""

    def __init__(self, rng, finishes=True):
        self.rng = rng
        # Without finishing, countdowns run until the clock ends them.
        self.finishes = finishes

    def action(self, state):
        rng = self.rng
        floors = state["floors"] if state else []
        choices = ["collect", "collect", "spin", "tip ok", "claim-mission %d" % rng.randrange(3),
                   "shop %d" % rng.choice([201, 202, 203]), "boost %d" % rng.randrange(1, 10), "factory next", "factory prev",
                   "world next", "hire", "buy-upgrade %d" % rng.randrange(1, 7)]
        for floor in floors:
            if floor["state"] == "Unlock":
                choices.append("upgrade %d %d" % (floor["id"], rng.randrange(1, 4)))
                if floor["level"] >= 25:
                    choices.append("prestige %d" % floor["id"])
            elif floor["state"] in ("CanUnlock", "CompleteCutDown"):
                choices += ["unlock %d" % floor["id"]] * 3
            elif floor["state"] == "WaitCutDown" and self.finishes:
                choices.append("finish %d %s" % (floor["id"], rng.choice(["ad", "diamond"])))
        return rng.choice(choices)
