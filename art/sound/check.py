#!/usr/bin/env python3
"""Measures the baked sounds: check.py [--assets DIR] [--spectrograms DIR] [--no-speech]

For every file: that it decodes, is not silent, does not clip, and starts and ends without a click; its loudness
per group; for the loops, that the decoded length is the score's and the wrap is as smooth as the sound's own
sample-to-sample steps; for the voices, how many of the spoken words a speech recogniser hears.
Exits 1 when anything fails.
"""
import argparse
import difflib
import math
import multiprocessing
import os
import re
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import decode_mp3, loudness, run  # noqa: E402
from bake import LEVELS, all_names, group, looping  # noqa: E402
from music import PIECES  # noqa: E402
from voices import LINES  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPEECH_GOAL = 0.80
SILENT_DB = -50.0
CLIP = 0.999
EDGE = 0.02


def db(v):
    return 20 * math.log10(v) if v > 0 else -200.0


def percentile(values, q):
    values = sorted(values)
    return values[min(int(q * len(values)), len(values) - 1)]


def seam(sound):
    """How far the wrap departs from a straight continuation, against the same measure inside the sound: the worst
    channel's ratio of the wrap's second difference to the 99.9th percentile of the sound's own. A click at the seam
    shows as a ratio well above 1."""
    ch, x, n = sound.channels, sound.samples, sound.frames
    worst = 0.0
    for c in range(ch):
        s = x[c::ch]
        inner = [abs(s[i + 1] - 2 * s[i] + s[i - 1]) for i in range(1, n - 1, 7)]
        wrap = max(abs(s[0] - 2 * s[n - 1] + s[n - 2]), abs(s[1] - 2 * s[0] + s[n - 1]))
        worst = max(worst, wrap / max(percentile(inner, 0.999), 1e-9))
    return worst


def measure(path):
    name = os.path.basename(path)
    try:
        sound = decode_mp3(path)
    except RuntimeError as e:
        return {"name": name, "error": str(e)}
    x = sound.samples
    if not x:
        return {"name": name, "error": "decodes to nothing"}
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    row = {"name": name, "group": group(name), "seconds": sound.seconds, "peak": max(abs(v) for v in x),
           "rms_db": db(rms), "lufs": loudness(sound), "frames": sound.frames, "rate": sound.rate}
    if looping(name):
        row["seam"] = seam(sound)
        if name in PIECES:
            row["expected_frames"] = round(PIECES[name]().seconds * sound.rate)
    else:
        row["edge"] = max(abs(v) for v in x[:sound.channels] + x[-sound.channels:])
    return row


def words(text):
    return re.sub(r"[^a-z' ]", " ", text.lower().replace("-", " ")).split()


def joined(heard, said):
    """Rejoins the halves of a compound that the recogniser wrote as two words (hair style, eye lashes), when the
    line has the compound: spelling is not what is measured."""
    vocabulary = set(said)
    out, i = [], 0
    while i < len(heard):
        if i + 1 < len(heard) and heard[i] + heard[i + 1] in vocabulary and heard[i] not in vocabulary:
            out.append(heard[i] + heard[i + 1])
            i += 2
        else:
            out.append(heard[i])
            i += 1
    return out


def score(said_text, heard_text):
    """Words of the line that the recogniser heard, in order: (words spoken, words heard)."""
    said = words(said_text)
    heard = joined(words(heard_text), said)
    matcher = difflib.SequenceMatcher(a=said, b=heard, autojunk=False)
    return len(said), sum(b.size for b in matcher.get_matching_blocks())


def recognise(path):
    """Runs the recogniser on a voice file and returns (name, words spoken, words heard, hypothesis)."""
    name = os.path.basename(path)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "line.wav")
        raw = subprocess.run(["mpg123", "-q", "-s", path], capture_output=True, check=True).stdout
        # A breath of silence either side, as the line has in the game, lets the recogniser settle its noise floor.
        run(["sox", "-t", "s16", "-r", "44100", "-c", "1", "-", "-r", "16000", "-c", "1", "-b", "16", wav, "pad",
             "0.3", "0.3"], input=raw)
        out = subprocess.run(["pocketsphinx_continuous", "-infile", wav], capture_output=True, text=True).stdout
    heard = " ".join(l.strip() for l in out.splitlines() if l.strip() and not l.startswith("INFO"))
    said, hit = score(LINES[name][0], heard)
    return name, said, hit, heard


def spectrograms(rows, folder, assets):
    """Pictures of every effect and of each loop's wrap (its last second, then its first), decoded as the game
    decodes them."""
    os.makedirs(folder, exist_ok=True)

    def picture(inputs, title, png, width):
        run(["sox", *inputs, "-n", "remix", "-", "spectrogram", "-x", str(width), "-y", "257", "-z", "90", "-t", title,
             "-o", png])

    for row in rows:
        if "error" in row or row["group"] == "voice":
            continue
        stem = os.path.join(folder, row["name"][:-4].replace(" ", "_").replace("&", "and"))
        with tempfile.TemporaryDirectory() as tmp:
            wav, end, start = (os.path.join(tmp, n) for n in ("whole.wav", "end.wav", "start.wav"))
            run(["mpg123", "-q", "-w", wav, os.path.join(assets, row["name"])])
            if row["group"] == "effect":
                picture([wav], row["name"], stem + ".png", 600)
            if "seam" in row:
                run(["sox", wav, end, "trim", "-1"])
                run(["sox", wav, start, "trim", "0", "1"])
                picture([end, start], row["name"] + ": the wrap, at the centre", stem + "-wrap.png", 800)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--spectrograms", metavar="DIR")
    parser.add_argument("--no-speech", action="store_true", help="skip the speech recogniser")
    args = parser.parse_args()

    names = all_names()
    missing = [n for n in names if not os.path.exists(os.path.join(args.assets, n))]
    present = [os.path.join(args.assets, n) for n in names if n not in missing]
    with multiprocessing.Pool() as pool:
        rows = pool.map(measure, present)
        speech = [] if args.no_speech else pool.map(recognise, [p for p in present if group(os.path.basename(p))
                                                                 == "voice"])
    failures = ["missing: %s" % n for n in missing]
    total_bytes = sum(os.path.getsize(p) for p in present)

    print("%-62s %6s %7s %7s %7s  %s" % ("file", "secs", "LUFS", "peak", "edge", "seam / fit"))
    for row in sorted(rows, key=lambda r: (r.get("group", ""), r["name"].lower())):
        if "error" in row:
            failures.append("%s: %s" % (row["name"], row["error"]))
            print("%-62s %s" % (row["name"], row["error"]))
            continue
        note = ""
        if "seam" in row:
            note = "seam %.2f" % row["seam"]
            if row["seam"] > 1.0:
                failures.append("%s: the wrap clicks (%.2f)" % (row["name"], row["seam"]))
            if "expected_frames" in row and row["frames"] != row["expected_frames"]:
                failures.append("%s: %d frames, the score has %d" % (row["name"], row["frames"],
                                                                       row["expected_frames"]))
                note += " frames %d != %d" % (row["frames"], row["expected_frames"])
        if row["name"] in LINES and LINES[row["name"]][1]:
            fit = LINES[row["name"]][1]
            note = "fit %.2f %s" % (fit, "ok" if row["seconds"] <= fit else "over")
        if row["rms_db"] < SILENT_DB:
            failures.append("%s: silent (%.1f dBFS)" % (row["name"], row["rms_db"]))
        if row["peak"] >= CLIP:
            failures.append("%s: clips" % row["name"])
        if row.get("edge", 0) > EDGE:
            failures.append("%s: starts or ends on a step of %.3f" % (row["name"], row["edge"]))
        print("%-62s %6.2f %7.1f %7.1f %7s  %s" % (row["name"], row["seconds"], row["lufs"], db(row["peak"]),
                                                  "%.4f" % row["edge"] if "edge" in row else "-", note))

    print("\ngroup    files  LUFS min/median/max    target   peak max dBFS")
    for kind, (target, _, _) in LEVELS.items():
        g = [r for r in rows if r.get("group") == kind]
        if g:
            l = [r["lufs"] for r in g]
            print("%-8s %5d  %6.1f %6.1f %6.1f    %6.1f   %6.1f" % (kind, len(g), min(l), statistics.median(l), max(l),
                                                                target, max(db(r["peak"]) for r in g)))
    print("all files: %d of %d, %.2f MB" % (len(present), len(names), total_bytes / 1e6))

    if speech:
        said = sum(s for _, s, _, _ in speech)
        heard = sum(h for _, _, h, _ in speech)
        print("\nspeech: %d of %d words recognised (%.1f%%), goal %d%%" % (heard, said, 100 * heard / said,
                                                                          100 * SPEECH_GOAL))
        for name, s, h, hyp in sorted(speech):
            if h < s:
                print("  %d/%d  %-40s heard: %s" % (h, s, LINES[name][0], hyp))
        if heard < SPEECH_GOAL * said:
            failures.append("speech: only %.1f%% of words recognised" % (100 * heard / said))

    if args.spectrograms:
        spectrograms(rows, args.spectrograms, args.assets)
        print("\nspectrograms in %s" % args.spectrograms)

    for f in failures:
        print("FAIL", f)
    print("\n%d files checked, %d failures" % (len(rows), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
