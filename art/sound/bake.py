#!/usr/bin/env python3
"""Bakes every sound of the game into MP3 files: bake.py --out DIR [--only NAME...]

Voices, effects and music each go to their own loudness, so that a prompt is always heard over the music and an
effect never startles: the music sits well below the voices, the effects a little below them.
"""
import argparse
import array
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import Sound, encode_mp3, normalised  # noqa: E402
from dsp import soften  # noqa: E402
from effects import EFFECTS  # noqa: E402
from music import PIECES, render  # noqa: E402
from voices import LINES, voice_line  # noqa: E402

# group: (integrated loudness in LUFS, sample-peak ceiling in dBFS, lame VBR quality)
LEVELS = {
    "voice": (-18.0, -1.5, 4),
    "effect": (-21.0, -3.0, 4),
    "music": (-28.0, -3.0, 2),
}


def group(name):
    if name in LINES:
        return "voice"
    if name in PIECES:
        return "music"
    return "effect"


def looping(name):
    return name in PIECES or (name in EFFECTS and EFFECTS[name][1])


def make(name):
    kind = group(name)
    if kind == "voice":
        return voice_line(name)
    if kind == "music":
        return render(PIECES[name]())
    recipe, _ = EFFECTS[name]
    return Sound(array.array("f", soften(recipe())), 1)


def bake(job):
    name, out = job
    target, ceiling, quality = LEVELS[group(name)]
    sound = normalised(make(name), target, ceiling)
    encode_mp3(sound, os.path.join(out, name), quality, loop=looping(name))
    return name, sound.seconds


def all_names():
    return sorted([*LINES, *EFFECTS, *PIECES], key=str.lower)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder to write the .mp3 files into")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="bake just these files")
    args = parser.parse_args()
    names = all_names()
    if args.only:
        unknown = [n for n in args.only if n not in names]
        if unknown:
            parser.error("no such sound: %s" % ", ".join(unknown))
        names = args.only
    os.makedirs(args.out, exist_ok=True)
    # The music is the slowest to make, so it starts first.
    names.sort(key=lambda n: group(n) != "music")
    with multiprocessing.Pool(min(len(names), os.cpu_count() or 1)) as pool:
        for name, seconds in pool.imap_unordered(bake, [(n, args.out) for n in names]):
            print("%6.2f s  %s" % (seconds, name))


if __name__ == "__main__":
    main()
