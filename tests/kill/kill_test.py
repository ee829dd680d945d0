#!/usr/bin/env python3
"""The kill test: the game killed at random moments while it plays, and started again.

  kill_test.py WHISK KILLS [--jobs J] [--seed S] [--work DIR]

Every round starts from the same save, a game under way (setup.txt), plays the route (route.txt:
serving, cooking and buying by taps and drags, the whole state saved at every pause and resume)
headless, and is killed with SIGKILL at a random moment of it. The restart (check.txt, a day
later) must find one whole save that the route made: its store equal, key for key, to one of the
listings the route prints after its saves (or to the save it started from), loaded without a
line about the save in the log; and the game must reach the café, serve and save again.

A route from the same save, with the same seed and clock, plays the same frames, so runs played
to their end beforehand (a few, side by side) list every save a killed run can have made. They
must agree with each other, or nothing could be judged.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FLAGS = ["--headless", "--settings", "/dev/null", "--lang", "en-US"]
SETUP_CLOCK = "2026-12-22T09:00:00"
ROUTE_CLOCK = "2026-12-23T09:00:00"
CHECK_CLOCK = "2026-12-24T09:00:00"
LISTED = re.compile(r"^\S+ = ")


def listings(output):
    """The store listings of a run's output: the `KEY = VALUE` lines after each `scene` line."""
    found, current = [], None
    for line in output.splitlines():
        if line.startswith("scene "):
            current = []
            found.append(current)
        elif current is not None and LISTED.match(line):
            current.append(line)
        else:
            current = None
    return [tuple(block) for block in found if block]


class Game:
    def __init__(self, whisk, work):
        self.whisk = whisk
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"),
                        SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

    def command(self, save, script, clock, seed):
        return [self.whisk, *FLAGS, "--save", save, "--clock", clock, "--seed", str(seed),
                "--script", os.path.join(HERE, script)]

    def run(self, save, script, clock, seed):
        return subprocess.run(self.command(save, script, clock, seed), env=self.env,
                              capture_output=True, text=True, timeout=600)

    def start(self, save, script, clock, seed):
        return subprocess.Popen(self.command(save, script, clock, seed), env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def fresh_copy(fixture, folder):
    os.makedirs(folder, exist_ok=True)
    save = os.path.join(folder, "save.db")
    shutil.copy(fixture, save)
    return save


def differences(a, b):
    keys_a = dict(line.split(" = ", 1) for line in a)
    keys_b = dict(line.split(" = ", 1) for line in b)
    return sorted(k for k in keys_a.keys() | keys_b.keys() if keys_a.get(k) != keys_b.get(k))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("whisk")
    parser.add_argument("kills", type=int)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="the folder to work in (kept); a new one by default")
    args = parser.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="whisk-kill-")
    os.makedirs(work, exist_ok=True)
    game = Game(os.path.abspath(args.whisk), work)
    began = time.monotonic()

    fixture = os.path.join(work, "fixture", "save.db")
    os.makedirs(os.path.dirname(fixture), exist_ok=True)
    setup = game.run(fixture, "setup.txt", SETUP_CLOCK, 7)
    if setup.returncode != 0 or "scene Game" not in setup.stdout:
        sys.exit(f"kill test: the setup did not reach the game:\n{setup.stderr}")

    # The route played to its end, side by side as the rounds will be.
    runs = max(2, args.jobs)

    def reference(i):
        save = fresh_copy(fixture, os.path.join(work, f"reference{i}"))
        t = time.monotonic()
        done = game.run(save, "route.txt", ROUTE_CLOCK, 7)
        return done, time.monotonic() - t

    with concurrent.futures.ThreadPoolExecutor(runs) as pool:
        played = list(pool.map(reference, range(runs)))
    for done, _ in played:
        if done.returncode != 0:
            sys.exit(f"kill test: the route no longer plays:\n{done.stderr}")
    if len({done.stdout for done, _ in played}) != 1:
        sys.exit("kill test: the route played twice from the same save saves otherwise; "
                 f"the runs are kept in {work}")
    # The save it starts from, then each save that differs from the one before (a resume
    # saves what its pause saved).
    saves = []
    for listing in listings(played[0][0].stdout):
        if not saves or listing != saves[-1]:
            saves.append(listing)
    index = {listing: n for n, listing in reversed(list(enumerate(saves)))}
    span = statistics.median(seconds for _, seconds in played)

    lock = threading.Lock()
    state = {"kills": 0, "rounds": 0, "failures": [], "span": span}
    found = [0] * len(saves)

    def round_(n):
        with lock:
            if state["kills"] >= args.kills or len(state["failures"]) >= 5:
                return
            state["rounds"] += 1
            window = state["span"]
        folder = os.path.join(work, f"round{n}")
        save = fresh_copy(fixture, folder)
        moment = random.Random(args.seed * 1_000_003 + n).uniform(0, window)
        route = game.start(save, "route.txt", ROUTE_CLOCK, 7)
        time.sleep(moment)
        killed = route.poll() is None
        if killed:
            route.send_signal(signal.SIGKILL)
        else:
            # The route ran faster than when it was timed (the machine less busy): the moments
            # are drawn from a shorter span from now on, so that rounds keep killing.
            with lock:
                state["span"] = min(state["span"], moment)
        route.wait()
        restart = game.run(save, "check.txt", CHECK_CLOCK, 8)
        problems = []
        got = listings(restart.stdout)
        at = index.get(got[0]) if got else None
        if at is None:
            nearest = min(saves, key=lambda s: len(differences(s, got[0]))) if got else ()
            problems.append("the restart found no save the route made; against the nearest, "
                            f"these keys differ: {differences(nearest, got[0] if got else ())}")
        said = [line for line in restart.stdout.splitlines() if line.startswith("log save")]
        if said:
            problems.append(f"the load said: {said}")
        if restart.returncode != 0:
            problems.append(f"the restart did not play on: {restart.stderr.strip()}")
        elif "CafeManager._cafeObj_Open = true" not in restart.stdout:
            problems.append("the restart did not reach the café")
        with lock:
            if problems:
                state["failures"].append((n, moment, problems))
                with open(os.path.join(folder, "restart.out"), "w") as out:
                    out.write(restart.stdout)
                return
            if killed:
                state["kills"] += 1
                found[at] += 1
        shutil.rmtree(folder, ignore_errors=True)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        n = 0
        while True:
            with lock:
                if state["kills"] >= args.kills or state["failures"]:
                    break
            list(pool.map(round_, range(n, n + args.jobs)))
            n += args.jobs

    seconds = time.monotonic() - began
    for n, moment, problems in state["failures"]:
        print(f"round {n}, killed {moment:.3f} s into the route (kept in {work}/round{n}):")
        for p in problems:
            print(f"  {p}")
    print(f"kill test: {state['kills']} kills in {state['rounds']} rounds, {seconds:.0f} s, "
          f"{args.jobs} side by side; the route lasts {span:.2f} s (kills drawn from its first "
          f"{state['span']:.2f} s at the end) and makes "
          f"{len(saves) - 1} different saves")
    print(f"  the restarts found the save the route starts from {found[0]} times, "
          f"its saves 1, 2, ... {found[1:]} times")
    if state["failures"]:
        sys.exit(1)
    if not args.work:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
