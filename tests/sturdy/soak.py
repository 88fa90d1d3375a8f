#!/usr/bin/env python3
"""Mashes every scene with many seeds through velmora-replay, in parallel, and checks each run.

    soak.py REPLAY [--events-total N] [--minutes M] [--jobs J] [--events E] [--rounds R] [--draw-every D] [--keep DIR]

REPLAY is a velmora-replay, best one of the sanitize build. Seeds run scene by scene in turn until N mashed events
have run or M minutes have gone. A run fails when it crashes, when the sanitizers say anything, when its trace holds
an error other than a refused banner, or when a round does not end at the title with its way out (see check.py). A
failing run's script and output are kept in DIR. Every D-th run draws each frame (--draw) on a surface of --draw-window,
so that the drawing is mashed too.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import check  # noqa: E402
import mash  # noqa: E402

ROOT = HERE.parent.parent


def sanitizer_environment():
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_stack_use_after_return=1:strict_string_checks=1:intercept_tls_get_addr=0")
    env.setdefault("LSAN_OPTIONS", f"suppressions={ROOT}/tools/sanitize/lsan.supp:print_suppressions=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def one_run(replay, name, seed, events, rounds, draw, keep):
    text = mash.script(name, seed, events, rounds)
    with tempfile.TemporaryDirectory(prefix="velmora-sturdy-") as scratch:
        path = Path(scratch) / "script"
        path.write_text(text)
        command = [replay, "--assets", str(ROOT / "assets"), "--seed", str(seed)]
        if draw:
            command += ["--draw", "--window", draw]
        started = time.monotonic()
        ran = subprocess.run(command + [str(path)], capture_output=True, text=True, errors="replace",
                             env=sanitizer_environment(), cwd=scratch)
        seconds = time.monotonic() - started
    problems = check.problems(name, ran.returncode, ran.stdout, ran.stderr, rounds)
    if problems and keep:
        folder = Path(keep) / f"{name}-{seed}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "script").write_text(text)
        (folder / "trace").write_text(ran.stdout)
        (folder / "stderr").write_text(ran.stderr)
    counted = check.mashed_events(text)
    return name, seed, draw, counted, seconds, problems, check.rounds_that_stayed(name, ran.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("replay")
    parser.add_argument("--events-total", type=int, default=1_000_000)
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--events", type=int, default=600)
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--draw-every", type=int, default=10)
    parser.add_argument("--draw-window", default="600x1000", help="the surface of the runs that draw")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--keep", default="")
    parser.add_argument("--scenes", default=",".join(mash.SCENES))
    args = parser.parse_args()
    args.replay = str(Path(args.replay).resolve())

    scenes = args.scenes.split(",")
    deadline = time.monotonic() + args.minutes * 60
    per_run = args.events * args.rounds
    planned = -(-args.events_total // per_run)
    totals = {name: [0, 0, 0, 0] for name in scenes}  # runs, events, rounds still in the scene at the way out, rounds
    failures = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        pending = set()
        index = 0

        def submit():
            nonlocal index
            name = scenes[index % len(scenes)]
            seed = args.first_seed + index // len(scenes)
            drawn = args.draw_every > 0 and index % args.draw_every == args.draw_every - 1
            draw = args.draw_window if drawn else ""
            pending.add(pool.submit(one_run, args.replay, name, seed, args.events, args.rounds, draw, args.keep))
            index += 1

        while index < min(planned, args.jobs * 2):
            submit()
        while pending:
            done, _ = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                pending.remove(future)
                name, seed, draw, counted, seconds, problems, stayed = future.result()
                total = totals[name]
                total[0] += 1
                total[1] += counted
                total[2] += stayed
                total[3] += args.rounds
                tag = f"{name} seed {seed}{' drawn' if draw else ''}: {counted} events in {seconds:.0f} s"
                if problems:
                    failures.append((tag, problems))
                    print(f"FAIL {tag}", *problems, sep="\n    ", flush=True)
                if index < planned and time.monotonic() < deadline:
                    submit()

    events = sum(t[1] for t in totals.values())
    for name, (runs, counted, stayed, rounds) in totals.items():
        print(f"{name:8} {runs:4} runs {counted:8} events; {stayed}/{rounds} rounds still in the scene at its way out")
    print(f"{events} mashed events in all, {len(failures)} failing runs")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
