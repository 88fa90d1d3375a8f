#!/usr/bin/env python3
"""Writes a velmora-replay script in which a child mashes one scene.

From a seed: the scene is reached by its normal taps (the title's Play, the story's Skip, the board's houses), then
mashed with taps, drags, two fingers and pinches, cancels, the back key, pause and resume and banner call-backs, in
the 768 x 1024 design space and a little outside it; then the back key, after the scene's deaf start, leads out of
it to the board and on to the title, from where the next round goes in again.

Marks in the trace tell a checker where each round stands: `enter K` before the way in, `mash K` when the scene
should be showing, `leave K` before the back keys and `out K` once they are done.

    mash.py SCENE SEED [--events N] [--rounds R] > script
    mash.py SCENE SEED --busy [--events N] > script      (no back key, pause or banner, no way out: for timing)
"""

import argparse
import random
import sys

WIDTH, HEIGHT = 768, 1024
MARGIN = 40  # how far outside the design space a finger may land

TITLE_PLAY = (236, 462)
STORY_SKIP = (689, 957)


def squeezed(x, y):
    """Where a point of a level that is squeezed to 0.8 about y 512 shows on screen."""
    return (x, 0.8 * y + 102.4)


# Each scene: its screen name, the way in after the board shows, the seconds its opening takes, where its Menu
# button is (mashed in some rounds only, so that most rounds stay in the scene) and the places worth hitting.
SCENES = {
    "title": {
        "screen": "Velmora : MainScreen",
        "menu": None,
        "busy_menu": TITLE_PLAY,  # kept clear while the title is timed, so that it stays the title
        "spots": [TITLE_PLAY, (80, 960), (384, 700), (600, 300)],
    },
    "story": {
        "screen": "Velmora : StoryView",
        "menu": STORY_SKIP,
        "spots": [STORY_SKIP, (384, 512), (200, 300)],
    },
    "board": {
        "screen": "Velmora : LevelScreen",
        "menu": (80, 960),
        "spots": [(326, 243), (624, 795), (214, 553), (179, 963), (570, 894), (384, 800), (384, 400)],
    },
    "spa": {
        "screen": "Velmora : Spa",
        "house": [("tap", 326, 243)],
        "opening": 1.3,
        "menu": (80, 960),
        "spots": [(60, 212.5), (655, 247.7), (320, 662.4), (430, 518.4), (408, 406.4), (704, 330), (384, 100),
                  (150, 150), (600, 150)],
    },
    "makeup": {
        "screen": "Velmora : Makeup",
        "house": [("tap", 624, 795)],
        "opening": 2.5,
        "menu": (153, 960),
        "spots": [(363, 184), (711, 527), (704, 330), (369, 180), (711, 770), (65, 180), (211, 440), (531, 477),
                  (384, 500), (60, 330)],
    },
    "nails": {
        "screen": "Velmora : NailView",
        "also": ["Velmora : Clipping_finger"],  # the finger view tells the host of itself as well
        "house": [("tap", 214, 553)],
        "opening": 2.0,
        "menu": (80, 960),
        "spots": [(149, 85), (373, 85), (622, 84), (728, 261), (39, 261), (384, 263), (633, 270), (290, 919),
                  (728, 81), (384, 85), (384, 600), (200, 700)],
    },
    "dressup": {
        "screen": "Velmora : dressupView",
        "house": [("tap", 179, 963)],
        "opening": 2.0,
        "menu": squeezed(80, 960),
        "spots": [(708, 701.6), (714, 288.8), (710, 509.6), (81, 784), (81, 620), (612, 292.8), (708, 524.8),
                  (710, 490.4), (708, 612.8), (709, 456), (707, 346.4), (384, 500)],
    },
    "photo": {
        "screen": "Velmora : cameraView",
        "house": [("down", 384, 800), ("glide", 384, 400, 10), ("up",), ("wait", 0.5), ("tap", 570, 894)],
        "opening": 1.5,
        "menu": squeezed(80, 960),
        "spots": [(432, 384.8), (531, 384.8), (337, 384.8), (126, 279.2), (486, 279.2), (576, 279.2),
                  (697, 384.8), (697, 277.6), (289, 476.8), (520, 560), (697, 171.2), (384, 600)],
    },
}

# Banner heights as a host might send them, and as no host should.
SENSIBLE_BANNERS = ["0", "50", "79", "80", "90", "99", " 85", "+70"]
SILLY_BANNERS = ["-1", "-2147483648", "2147483647", "99999999999999999999", "1000", "100000", "abc", "", "0x50",
                 "12.5", "nan", "inf", "-", "   ", "7 lines", "1e9", "\u00e9", "9" * 400]

# The banner that puts the screen back at its full height.
FULL_HEIGHT_BANNER = "99"


class Mash:
    """Keeps which fingers are down, so that most events make sense and the round ends with none held."""

    def __init__(self, rng, scene, avoid_menu, busy=False):
        self.busy = busy
        self.rng = rng
        self.scene = scene
        self.lines = []
        self.events = 0
        self.down = [False, False]
        self.paused = False
        self.banner_sent = False
        self.avoid = scene["menu"] if avoid_menu else None
        if busy:
            self.avoid = scene.get("busy_menu", scene["menu"])

    def emit(self, line, events=1):
        self.lines.append(line)
        self.events += events

    def point(self):
        rng = self.rng
        while True:
            if rng.random() < 0.35:
                x, y = rng.choice(self.scene["spots"])
                x += rng.gauss(0, 25)
                y += rng.gauss(0, 25)
            else:
                x = rng.uniform(-MARGIN, WIDTH + MARGIN)
                y = rng.uniform(-MARGIN, HEIGHT + MARGIN)
            if self.avoid is None or (x - self.avoid[0]) ** 2 + (y - self.avoid[1]) ** 2 > 90 ** 2:
                return round(x, 1), round(y, 1)

    def near(self, x, y, spread):
        x = min(max(x + self.rng.gauss(0, spread), -MARGIN), WIDTH + MARGIN)
        y = min(max(y + self.rng.gauss(0, spread), -MARGIN), HEIGHT + MARGIN)
        return round(x, 1), round(y, 1)

    def lift_all(self):
        if self.down[0] and self.down[1] and self.rng.random() < 0.3:
            self.emit("cancel")
            self.down = [False, False]
            return
        for finger in self.rng.sample([0, 1], 2):
            if self.down[finger]:
                self.emit(f"up {finger}")
                self.down[finger] = False

    def tap(self):
        if self.down[0]:
            self.lift_all()
        x, y = self.point()
        self.emit(f"tap {x} {y}", 2)

    def drag(self):
        self.lift_all()
        x, y = self.point()
        self.emit(f"down {x} {y}")
        self.down[0] = True
        for _ in range(self.rng.randint(1, 4)):
            if self.rng.random() < 0.5:
                tx, ty = self.point()
            else:
                tx, ty = self.near(x, y, 60)
            moves = self.rng.randint(1, 25)
            self.emit(f"glide {tx} {ty} {moves}", moves)
            x, y = tx, ty
            if self.rng.random() < 0.2:
                self.emit(f"wait {self.rng.choice([0.1, 0.3, 0.8, 2.0])}", 0)
        end = self.rng.random()
        if end < 0.75:
            self.emit("up")
            self.down[0] = False
        elif end < 0.85:
            self.emit("cancel")
            self.down = [False, False]
        # else the finger stays down into whatever comes next

    def two_fingers(self):
        self.lift_all()
        a = self.point()
        b = self.near(*a, 120) if self.rng.random() < 0.6 else self.point()
        first = self.rng.choice([0, 1])
        self.emit(f"down {a[0]} {a[1]} {first}")
        self.emit(f"down {b[0]} {b[1]} {1 - first}")
        self.down = [True, True]
        for _ in range(self.rng.randint(1, 30)):
            kind = self.rng.random()
            if kind < 0.6:
                a, b = self.near(*a, 20), self.near(*b, 20)
                pa, pb = (a, b) if first == 0 else (b, a)
                self.emit(f"pinch {pa[0]} {pa[1]} {pb[0]} {pb[1]}")
            else:
                finger = self.rng.choice([0, 1])
                at = self.near(*(a if finger == first else b), 30)
                self.emit(f"move {at[0]} {at[1]} {finger}")
        self.lift_all()

    def stray(self):
        """A finger 1 on its own, a finger left down, a lone up or cancel: what a host may pass on."""
        kind = self.rng.random()
        x, y = self.point()
        if kind < 0.4 and not self.down[1]:
            self.emit(f"down {x} {y} 1")
            self.down[1] = True
        elif kind < 0.7 and not self.down[0]:
            self.emit(f"down {x} {y} 0")
            self.down[0] = True
        elif any(self.down):
            self.emit("cancel" if kind < 0.85 else f"up {self.down.index(True)}")
            if kind < 0.85:
                self.down = [False, False]
            else:
                self.down[self.down.index(True)] = False

    def back(self):
        self.emit("back")
        if self.rng.random() < 0.3:
            self.emit("back")  # twice, quickly

    def pause_resume(self):
        kind = self.rng.random()
        if kind < 0.75:
            self.emit("pause")
            if self.rng.random() < 0.3:
                self.emit("pause")  # a second one while away
            self.emit(f"wait {self.rng.choice([0, 0.05, 0.5, 2.0])}", 0)
            self.emit("resume")
        else:
            self.emit("resume")  # a resume with no pause before it

    def banner(self):
        pool = SENSIBLE_BANNERS if self.rng.random() < 0.6 else SILLY_BANNERS
        self.emit(f"banner {self.rng.choice(pool)}".rstrip())
        self.banner_sent = True

    def wait(self):
        self.emit(f"wait {self.rng.choice([0.05, 0.2, 0.5, 1.0, 1.5])}", 0)

    def run(self, count):
        actions = [
            (self.tap, 30),
            (self.drag, 22),
            (self.two_fingers, 8),
            (self.stray, 8),
            (self.wait, 12),
            (self.pause_resume, 2),
            (self.banner, 2),
        ]
        if self.busy:
            # Only what keeps the scene at work: no back key, pause or banner, and no long rests.
            actions = [(self.tap, 30), (self.drag, 30), (self.two_fingers, 8)]
        choices, weights = zip(*actions)
        # The back key leaves a level once it is awake, so a round presses it at most once: early, while the
        # scene may still be deaf, or at any moment of the mashing.
        back_after = None
        if not self.busy and self.rng.random() < 0.35:
            back_after = self.rng.choice([self.rng.randint(0, 10), self.rng.randint(0, count)])
        while self.events < count:
            if back_after is not None and self.events >= back_after:
                self.back()
                back_after = None
            self.rng.choices(choices, weights)[0]()
        self.lift_all()
        if self.banner_sent:
            self.emit(f"banner {FULL_HEIGHT_BANNER}")


def way_in(name):
    """From the title as it stands at the start of a run, or a few seconds after the back keys brought it back."""
    if name == "title":
        return ["wait 0.05"]
    lines = ["wait 5", f"tap {TITLE_PLAY[0]} {TITLE_PLAY[1]}"]
    if name == "story":
        return lines + ["wait 1.0"]
    lines += ["wait 1.5", f"tap {STORY_SKIP[0]} {STORY_SKIP[1]}", "wait 5.5"]
    if name == "board":
        return lines
    scene = SCENES[name]
    for step in scene["house"]:
        lines.append(" ".join(str(part) for part in step))
    lines.append(f"wait {scene['opening']}")
    return lines


# Four back keys reach the title from anywhere: a photo's popup, its studio, the board, the title itself. The first
# waits out the spa's deaf start; the rest give each fade its second and the board its waking back key.
WAY_OUT = ["wait 4", "back", "wait 2.5", "back", "wait 2.5", "back", "wait 2.5", "back", "wait 3"]


def busy_script(name, seed, events):
    """One way in and a mashing that keeps the scene at work, for timing its frames: no way out."""
    rng = random.Random(f"{name}/busy/{seed}")
    mash = Mash(rng, SCENES[name], avoid_menu=True, busy=True)
    mash.run(events)
    return "\n".join([f"# {name} kept busy, seed {seed}: {mash.events} events", *way_in(name), "mark mash 1",
                      *mash.lines]) + "\n"


def script(name, seed, events, rounds):
    rng = random.Random(f"{name}/{seed}")
    scene = SCENES[name]
    lines = [f"# {name} mashed, seed {seed}: {rounds} rounds of {events} events"]
    mashed = 0
    for k in range(1, rounds + 1):
        mash = Mash(rng, scene, avoid_menu=rng.random() < 0.8)
        mash.run(events)
        lines.append(f"mark enter {k}")
        lines += way_in(name)
        lines.append(f"mark mash {k}")
        lines += mash.lines
        lines.append(f"mark leave {k}")
        lines += WAY_OUT
        lines.append(f"mark out {k}")
        mashed += mash.events
    lines.insert(1, f"# {mashed} mashed events")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scene", choices=sorted(SCENES))
    parser.add_argument("seed", type=int)
    parser.add_argument("--events", type=int, default=500, help="mashed events a round (default 500)")
    parser.add_argument("--rounds", type=int, default=1, help="times the scene is entered and mashed (default 1)")
    parser.add_argument("--busy", action="store_true", help="one round that only keeps the scene at work")
    args = parser.parse_args()
    if args.busy:
        sys.stdout.write(busy_script(args.scene, args.seed, args.events))
    else:
        sys.stdout.write(script(args.scene, args.seed, args.events, args.rounds))


if __name__ == "__main__":
    main()
