#!/usr/bin/env python3
"""Reads what a mashed run of velmora-replay left: its exit, its standard error and its trace.

    check.py SCENE SCRIPT [ROUNDS] < trace      (the exit status and standard error are not looked at from the command line)

A run is sound when the process ended by itself, no sanitizer spoke, the only errors are banners the game refused,
every round reached its scene, and every round's back keys brought the title back, passing the board on the way
out of a level that was still showing.
"""

import re
import sys

import mash

# Errors that a mashed run may show: the banner call-backs that are meant to be refused.
EXPECTED_ERRORS = [
    re.compile(r'banner height ".*" is out of range; the screen keeps its scale', re.S),
    re.compile(r"banner height -?\d+ leaves no room for the game; the screen keeps its scale"),
]

SANITIZER_WORDS = ["AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:",
                   "Segmentation fault", "Aborted", "terminate called"]

TITLE = "Velmora : MainScreen"
BOARD = "Velmora : LevelScreen"


def screens(scene):
    return [scene["screen"]] + scene.get("also", [])


LEVELS = {screen for scene in mash.SCENES.values() if "house" in scene for screen in screens(scene)}

# Each input command's events, as mash.py counts them.
EVENTS = {"down": 1, "move": 1, "up": 1, "cancel": 1, "pinch": 1, "back": 1, "pause": 1, "resume": 1, "banner": 1,
          "tap": 2}


def mashed_events(script):
    """The input events between each round's `mash` and `leave` marks."""
    count = 0
    mashing = False
    for line in script.splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "mark" and len(words) > 1:
            mashing = words[1] == "mash" if words[1] in ("mash", "leave") else mashing
        elif mashing:
            count += int(words[3]) if words[0] == "glide" else EVENTS.get(words[0], 0)
    return count


def trace_lines(trace):
    for line in trace.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3:
            yield parts[1], parts[2]


def rounds(trace):
    """Per round: the screen at its `mash` mark, at its `leave` mark, at its `out` mark, and those shown between
    leave and out."""
    screen = None
    found = {}
    for kind, text in trace_lines(trace):
        if kind == "host" and text.startswith("sendScreen "):
            screen = text[len("sendScreen "):]
            for r in found.values():
                if "leave" in r and "out" not in r:
                    r["shown"].append(screen)
        elif kind == "mark":
            words = text.split()
            if len(words) == 2 and words[0] in ("mash", "leave", "out"):
                r = found.setdefault(int(words[1]), {"shown": []})
                r[words[0]] = screen
    return found


def rounds_that_stayed(name, trace):
    wanted = screens(mash.SCENES[name])
    return sum(1 for r in rounds(trace).values() if r.get("leave") in wanted)


def problems(name, status, trace, stderr, planned):
    found = []
    if status < 0:
        found.append(f"killed by signal {-status}")
    elif status not in (0, 1):
        found.append(f"exit status {status}")
    for word in SANITIZER_WORDS:
        at = stderr.find(word)
        if at >= 0:
            start = stderr.rfind("\n", 0, max(0, at - 200)) + 1
            found.append("standard error: " + stderr[start:at + 1500])
            break
    for kind, text in trace_lines(trace):
        if kind == "error" and not any(p.fullmatch(text) for p in EXPECTED_ERRORS):
            found.append(f"error: {text}")
    by_round = rounds(trace)
    wanted = screens(mash.SCENES[name])
    for k in sorted(by_round):
        r = by_round[k]
        if "out" not in r:
            found.append(f"round {k}: the run stopped before its way out ended")
            continue
        if name != "title" and r.get("mash") not in wanted:
            found.append(f"round {k}: {wanted[0]} was not showing when the mashing began ({r.get('mash')})")
        if r["leave"] in LEVELS and BOARD not in r["shown"]:
            found.append(f"round {k}: the back key did not take {r['leave']} to the board ({r['shown']})")
        if r["out"] != TITLE:
            found.append(f"round {k}: the back keys left {r['out']} showing, not the title")
    if len(by_round) != planned:
        found.append(f"{len(by_round)} of {planned} rounds ran")
    return found


if __name__ == "__main__":
    scene, script_file = sys.argv[1], sys.argv[2]
    with open(script_file) as f:
        print(mashed_events(f.read()), "mashed events")
    for problem in problems(scene, 0, sys.stdin.read(), "", int(sys.argv[3]) if len(sys.argv) > 3 else 1):
        print(problem)
