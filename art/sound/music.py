"""The three pieces of background music, as scores, and how they become seamless loops.

- "main screen": the title. A swung, bouncy tune on marimba over piano and upright bass, C major, 100 bpm.
- "dj music": the story. A bright dance groove on synths over four-on-the-floor drums, D major, 125 bpm.
- "level  music": the village board. A gentle waltz for flute, clarinet, harp and pizzicato, G major, 3/4 at 150.

Each lasts a whole number of milliseconds and of 64-sample synth blocks, so every repeat of the score renders the
same; the loop is cut from the middle of three repeats and its first few milliseconds are blended from what the
render played right after its end, so that the wrap is continuous to the sample.
"""
import array
import os
import subprocess
import tempfile

from audio import RATE, Sound, run
from score import DRUMS, Piece, bass_note, progression, voicing

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SEAM = 2048

# General MIDI drum keys
KICK, STICK, SNARE, CLAP, HAT, OPEN_HAT, TAMBOURINE, SHAKER, TRIANGLE = 36, 37, 38, 39, 42, 46, 54, 70, 81
HIT = {"X": 100, "x": 75, "o": 50, ".": 0}


def comp(piece, track, chords, hits, low, size=3, velocity=60):
    """Chords struck on the given beats of each bar: hits are (beat, length) pairs."""
    for bar, changes in enumerate(progression(chords)):
        for at, length in hits:
            name = _chord_at(changes, at / piece.beats_per_bar)
            for p in voicing(name, low, size):
                track.note(bar * piece.beats_per_bar + at, length, p, velocity + piece.rng.randint(-5, 5))


def pad(piece, track, chords, low, size=4, velocity=45):
    """Each chord held for as long as it lasts."""
    for bar, changes in enumerate(progression(chords)):
        for i, (at, name) in enumerate(changes):
            end = changes[i + 1][0] if i + 1 < len(changes) else 1.0
            for p in voicing(name, low, size):
                track.note((bar + at) * piece.beats_per_bar, (end - at) * piece.beats_per_bar, p, velocity)


def bassline(piece, track, chords, pattern, low=36, velocity=85):
    """A bass figure on each chord: pattern is (beat, length, semitones above the root) per bar."""
    for bar, changes in enumerate(progression(chords)):
        for at, length, step in pattern:
            name = _chord_at(changes, at / piece.beats_per_bar)
            track.note(bar * piece.beats_per_bar + at, length, bass_note(name, low) + step,
                       velocity + piece.rng.randint(-6, 6))


def arpeggio(piece, track, chords, steps, step_beats, low, size=4, velocity=55, bars=None):
    """Broken chords: steps index the chord's tones from `low` up, one every step_beats."""
    for bar, changes in enumerate(progression(chords)):
        if bars and bar not in bars:
            continue
        for k, index in enumerate(steps):
            if index is None:
                continue
            at = k * step_beats
            tones = voicing(_chord_at(changes, at / piece.beats_per_bar), low, size)
            track.note(bar * piece.beats_per_bar + at, step_beats, tones[index], velocity + piece.rng.randint(-5, 5))


def drums(piece, track, bars, grid):
    """A drum pattern over the given bars: grid maps a drum key to a string of steps, X loud, x medium, o soft."""
    for bar in bars:
        for key, steps in grid.items():
            step_beats = piece.beats_per_bar / len(steps)
            for k, c in enumerate(steps):
                if HIT[c]:
                    track.note(bar * piece.beats_per_bar + k * step_beats, step_beats, key,
                               HIT[c] + piece.rng.randint(-6, 6))


def double(source, target, start, end, transpose, softer):
    """Copies a track's notes between two beats onto another instrument, shifted and played more softly."""
    for at, beats, p, v in source.notes:
        if start <= at < end:
            target.note(at, beats, p + transpose, v - softer)


def _chord_at(changes, fraction):
    name = changes[0][1]
    for at, n in changes:
        if at <= fraction + 1e-9:
            name = n
    return name


# --- the title ----------------------------------------------------------------------------------------------------

def main_screen():
    piece = Piece(tempo=100, beats_per_bar=4, bars=16, swing=0.16, seed=7)
    chords = ("C | Am | F | G | C | Am | Dm G | C | "
              "F | G | Em | Am | Dm | Em F | Dm7 | G7")
    marimba = piece.track("marimba", 12, 0, volume=110, pan=58, reverb=45)
    piece.part(marimba, "E5:1 G5:0.5 E5:0.5 C5:1 G4:1 | A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 A4:1 | "
                        "F4:0.5 A4:0.5 C5:1 F5:1.5 E5:0.5 | D5:2 r:1 G4:1 | "
                        "E5:1 G5:0.5 E5:0.5 C6:1 B5:0.5 A5:0.5 | A5:1 E5:0.5 C5:0.5 A4:2 | "
                        "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 D5:1 | C5:3 r:1", velocity=92)
    piece.part(marimba, "A5:1.5 G5:0.5 F5:1 C5:1 | B4:0.5 D5:0.5 G5:1.5 F5:0.5 D5:1 | "
                        "E5:1.5 D5:0.5 E5:1 G5:1 | A5:2 r:0.5 E5:0.5 A5:0.5 B5:0.5 | "
                        "C6:1.5 A5:0.5 F5:1 D5:1 | E5:1 G5:1 F5:1 A5:1 | "
                        "D5:0.5 E5:0.5 F5:0.5 A5:0.5 C6:1 A5:1 | G5:1 F5:0.5 D5:0.5 B4:1 G4:1", bar=8, velocity=92)
    # The second half is doubled softly an octave down on vibraphone for a fuller chorus.
    vibes = piece.track("vibraphone", 11, 1, volume=105, pan=76, reverb=60)
    double(marimba, vibes, 32, piece.beats, -12, 25)
    piano = piece.track("piano", 0, 2, volume=110, pan=70, reverb=40, legato=0.8)
    comp(piece, piano, chords, [(0.5, 0.5), (1.5, 0.5), (2.5, 0.5), (3.5, 0.5)], low=55, size=3, velocity=68)
    bass = piece.track("upright bass", 32, 3, volume=86, pan=64, reverb=20, legato=0.85)
    bassline(piece, bass, chords, [(0, 1, 0), (1, 1, 7), (2, 1, 12), (3, 0.5, 7), (3.5, 0.5, 4)], low=36)
    pizz = piece.track("pizzicato", 45, 4, volume=105, pan=40, reverb=50)
    arpeggio(piece, pizz, chords, [0, 1, 2, 3, 2, 1, 2, 3], 0.5, low=67, size=4, velocity=48, bars=range(8, 16))
    kit = piece.track("drums", 0, DRUMS, volume=127, reverb=25)
    groove = {KICK: "x.......x.......", STICK: "....x.......x...", HAT: "o.o.o.o.o.o.o.o."}
    drums(piece, kit, range(0, 16), groove)
    drums(piece, kit, range(8, 16), {TAMBOURINE: "............o..."})
    drums(piece, kit, [7, 15], {SNARE: "..........o.o.xx"})
    return piece


# --- the story ----------------------------------------------------------------------------------------------------

def dj_music():
    piece = Piece(tempo=125, beats_per_bar=4, bars=16, seed=11)
    chords = ("D | A | Bm | G | D | A | Bm | G | "
              "D | A | Bm | G A | Em | G | Em | A")
    lead = piece.track("lead", 80, 0, volume=90, pan=64, reverb=45)
    piece.part(lead, "F#4:0.5 A4:0.5 D5:0.5 A4:0.5 F#5:1 E5:1 | E5:0.5 C#5:0.5 A4:1 r:0.5 A4:0.5 C#5:0.5 E5:0.5 | "
                     "F#5:1 D5:0.5 B4:0.5 D5:0.5 F#5:0.5 B5:1 | B5:0.5 A5:0.5 G5:0.5 E5:0.5 D5:1 r:1 | "
                     "F#4:0.5 A4:0.5 D5:0.5 A4:0.5 F#5:1 A5:1 | G5:0.5 F#5:0.5 E5:1 r:0.5 C#5:0.5 E5:0.5 A5:0.5 | "
                     "F#5:1.5 E5:0.5 D5:1 B4:1 | B4:0.5 D5:0.5 G5:1 E5:0.5 C#5:0.5 A4:1", bar=4, velocity=88)
    piece.part(lead, "G5:2 E5:1 B4:1 | D5:2 B4:1 G4:1 | E5:1 G5:1 B5:1 A5:1 | C#5:1 E5:1 A5:2", bar=12, velocity=70)
    # The hook is doubled by a music box an octave up, quietly, to make it sparkle.
    bell = piece.track("music box", 10, 1, volume=81, pan=80, reverb=70)
    double(lead, bell, 16, 48, 12, 30)
    stabs = piece.track("stabs", 4, 2, volume=80, pan=48, reverb=40, legato=0.6)
    comp(piece, stabs, chords, [(0, 0.5), (0.75, 0.5), (1.5, 0.5), (2.5, 0.5), (3, 0.5)], low=57, size=3,
         velocity=62)
    warm = piece.track("pad", 89, 3, volume=79, pan=64, reverb=70)
    pad(piece, warm, chords, low=50, size=4, velocity=48)
    bass = piece.track("synth bass", 38, 4, volume=84, reverb=10, legato=0.7)
    bassline(piece, bass, chords, [(k * 0.5, 0.5, 12 * (k % 2)) for k in range(8)], low=38, velocity=82)
    sparkle = piece.track("kalimba", 108, 5, volume=113, pan=90, reverb=60)
    arpeggio(piece, sparkle, chords, [0, 1, 2, 3, 4, 3, 2, 1] * 2, 0.25, low=64, size=5, velocity=52,
             bars=range(12, 16))
    kit = piece.track("drums", 0, DRUMS, volume=107, reverb=20)
    intro = {KICK: "X...X...X...X...", HAT: "o.x.o.x.o.x.o.x."}
    full = {KICK: "X...X...X...X...", CLAP: "....x.......x...", HAT: "ooxoooxoooxoooxo",
            OPEN_HAT: "..o...o...o...o."}
    breakdown = {CLAP: "....x.......x...", HAT: "o.o.o.o.o.o.o.o.", SHAKER: "oooooooooooooooo"}
    drums(piece, kit, range(0, 4), intro)
    drums(piece, kit, range(4, 12), full)
    drums(piece, kit, range(12, 15), breakdown)
    drums(piece, kit, [15], {SNARE: "o.o.o.o.oooxxxXX", HAT: "o.o.o.o.o.o.o.o."})
    return piece


# --- the village board ---------------------------------------------------------------------------------------------

def level_music():
    piece = Piece(tempo=150, beats_per_bar=3, bars=32, seed=23)
    chords = ("G | D | C | G | Em | Am | D7 | G | "
              "G | D | C | G | Em | A7 | D | D7 | "
              "C | D | Bm | Em | Am | D | G | D7 | "
              "G | D | C | G | Em | Am | Am7 | D7")
    theme = ("B4:1 D5:1 G5:1 | F#5:1.5 E5:0.5 D5:1 | E5:1 G5:1 C6:1 | B5:2 G5:1 | "
             "G5:1 F#5:1 E5:1 | A5:1.5 G5:0.5 E5:1")
    flute = piece.track("flute", 73, 0, volume=100, pan=60, reverb=55)
    piece.part(flute, theme + " | F#5:1 A5:1 C6:1 | B5:2 D5:1", velocity=84)
    piece.part(flute, "B4:1 D5:1 G5:1 | F#5:1.5 E5:0.5 D5:1 | E5:1 G5:1 C6:1 | D6:2 B5:1 | "
                      "B5:1 G5:1 E5:1 | C#6:1.5 B5:0.5 A5:1 | A5:2 F#5:1 | A5:1 F#5:1 D5:1", bar=8, velocity=84)
    piece.part(flute, theme + " | C6:1 B5:1 A5:1 | F#5:1.5 E5:0.5 D5:1", bar=24, velocity=84)
    clarinet = piece.track("clarinet", 71, 1, volume=96, pan=72, reverb=55)
    piece.part(clarinet, "E5:1.5 D5:0.5 C5:1 | F#5:1.5 E5:0.5 D5:1 | D5:1 F#5:1 B5:1 | G5:3 | "
                         "E5:1.5 D5:0.5 C5:1 | D5:1 F#5:1 A5:1 | B5:1.5 A5:0.5 G5:1 | F#5:1 E5:1 D5:1",
               bar=16, velocity=80)
    # The flute answers the clarinet's phrases with a held note an octave down.
    piece.part(flute, "r:3 | r:2 A4:1 | r:3 | B4:3 | r:3 | r:2 F#4:1 | r:3 | A4:3", bar=16, velocity=58)
    celesta = piece.track("celesta", 8, 2, volume=83, pan=90, reverb=65)
    double(flute, celesta, 72, piece.beats, 0, 28)
    harp = piece.track("harp", 46, 3, volume=115, pan=44, reverb=50)
    waltz_bars = [b for b in range(32) if not 16 <= b < 24]
    for bar, changes in enumerate(progression(chords)):
        name = changes[0][1]
        if bar in waltz_bars:
            for beat in (1, 2):
                for p in voicing(name, 55, 3):
                    harp.note(bar * 3 + beat, 0.9, p, 50 + piece.rng.randint(-5, 5))
    arpeggio(piece, harp, chords, [0, 1, 2, 3, 4, 2], 0.5, low=55, size=5, velocity=50, bars=range(16, 24))
    strings = piece.track("strings", 48, 4, volume=92, pan=64, reverb=70)
    pad(piece, strings, " | ".join(chords.split("|")[16:24]), low=52, size=4, velocity=42)
    _shift(strings, 16 * 3)
    pizz = piece.track("pizzicato bass", 45, 5, volume=90, pan=64, reverb=35)
    bassline(piece, pizz, chords, [(0, 1, 0)], low=36, velocity=88)
    kit = piece.track("percussion", 0, DRUMS, volume=104, reverb=40)
    drums(piece, kit, range(0, 32, 4), {TRIANGLE: "o....."})
    drums(piece, kit, range(16, 24), {SHAKER: "..o.o."})
    return piece


def _shift(track, beats):
    track.notes = [(t + beats, b, p, v) for t, b, p, v in track.notes]


PIECES = {
    "main screen.mp3": main_screen,
    "dj music.mp3": dj_music,
    "level  music.mp3": level_music,
}


def render(piece):
    """Renders three repeats and keeps the middle one as the loop, its first SEAM frames blended in from the render
    that followed it."""
    with tempfile.TemporaryDirectory() as tmp:
        mid, raw = os.path.join(tmp, "piece.mid"), os.path.join(tmp, "piece.raw")
        with open(mid, "wb") as f:
            f.write(piece.midi(repeats=3))
        run(["fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.5", "-r", str(RATE), "-T", "raw", "-O",
             "float", "-F", raw, SOUNDFONT, mid], stdin=subprocess.DEVNULL)
        with open(raw, "rb") as f:
            rendered = array.array("f", f.read())
    loop = round(piece.seconds * RATE)
    if loop % 64:
        raise ValueError("a loop must be whole synth blocks long, not %d frames" % loop)
    ch = 2
    body = rendered[loop * ch:2 * loop * ch]
    after = rendered[2 * loop * ch:(2 * loop + SEAM) * ch]
    for i in range(SEAM):
        w = i / SEAM
        for c in range(ch):
            body[i * ch + c] = w * body[i * ch + c] + (1 - w) * after[i * ch + c]
    return Sound(body, ch)
