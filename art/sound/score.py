"""A small score writer: parts written as text, chords by name, and a Standard MIDI File out.

A part is a line of notes, `pitch:beats`, with `r` for a rest, `+` joining the notes of a chord and `@n` setting a
velocity. Bars are separated by `|` and each must add up to the bar's length, so a slip of the pen fails loudly.

    "E5:1 G5:0.5 E5:0.5 C5:1 G4:1 | A4:2 r:1 C5:0.5@70 D5:0.5"
"""
import random
import struct

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
           "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}
DIVISION = 480
DRUMS = 9


def pitch(name):
    """MIDI number of a note name: C4 is 60."""
    p = NOTE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        p += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return p + 12 * (int(rest) + 1)


def chord(name):
    """Root pitch class and intervals of a chord name such as Am, D7, F#m or Bb."""
    root = NOTE[name[0]]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, QUALITY[rest]


def voicing(name, low, size=3):
    """The chord's tones in close position from `low` up, `size` notes."""
    root, intervals = chord(name)
    tones = sorted({(root + i) % 12 for i in intervals})
    out, p = [], low
    while len(out) < size:
        if p % 12 in tones:
            out.append(p)
        p += 1
    return out


def bass_note(name, low=36):
    """The chord's root at or above `low`, within an octave."""
    root, _ = chord(name)
    p = low
    while p % 12 != root:
        p += 1
    return p


def progression(text):
    """Bars of chord names, `C | Am | Dm G`: a bar with two chords splits in halves. Returns per bar a list of
    (beat offset within the bar as a fraction of the bar, chord name)."""
    bars = []
    for bar in text.split("|"):
        names = bar.split()
        bars.append([(i / len(names), n) for i, n in enumerate(names)])
    return bars


class Track:
    def __init__(self, name, program, channel, volume=100, pan=64, reverb=40, legato=0.92):
        self.name, self.program, self.channel = name, program, channel
        self.volume, self.pan, self.reverb, self.legato = volume, pan, reverb, legato
        self.notes = []  # (start beat, length in beats, pitch, velocity)

    def note(self, at, beats, p, velocity):
        self.notes.append((at, beats, p, max(1, min(127, int(velocity)))))


class Piece:
    def __init__(self, tempo, beats_per_bar, bars, swing=0.0, seed=1):
        self.tempo, self.beats_per_bar, self.bars = tempo, beats_per_bar, bars
        self.swing = swing
        self.tracks = []
        self.rng = random.Random(seed)

    @property
    def beats(self):
        return self.beats_per_bar * self.bars

    @property
    def seconds(self):
        return self.beats * 60.0 / self.tempo

    def track(self, *args, **kw):
        t = Track(*args, **kw)
        self.tracks.append(t)
        return t

    def part(self, track, text, bar=0, velocity=80, spread=6, transpose=0):
        """Writes a line of notes into a track from a bar on (bars counted from 0)."""
        at = bar * self.beats_per_bar
        for number, chunk in enumerate(text.split("|")):
            start = at
            for token in chunk.split():
                head, _, vel = token.partition("@")
                names, _, beats = head.partition(":")
                beats = float(beats)
                v = int(vel) if vel else velocity
                if names != "r":
                    for name in names.split("+"):
                        track.note(at, beats, pitch(name) + transpose, v + self.rng.randint(-spread, spread))
                at += beats
            if abs(at - start - self.beats_per_bar) > 1e-6:
                raise ValueError("%s: bar %d of a part has %g beats" % (track.name, bar + number + 1, at - start))

    def _swung(self, beat):
        """Off-beat eighths land late by the swing, the rest of the beat stretches to suit."""
        if not self.swing:
            return beat
        whole = int(beat // 1)
        frac = beat - whole
        mid = 0.5 + self.swing
        return whole + (frac * mid / 0.5 if frac < 0.5 else mid + (frac - 0.5) * (1 - mid) / 0.5)

    def midi(self, repeats=1, tail_beats=8):
        """The piece as a format-1 MIDI file, played `repeats` times end to end."""
        us_per_beat = round(60_000_000 / self.tempo)
        head = [(0, b"\xff\x51\x03" + us_per_beat.to_bytes(3, "big")),
                (0, bytes([0xFF, 0x58, 0x04, self.beats_per_bar, 2, 24, 8]))]
        chunks = [_track_chunk(head, 0)]
        end = (self.beats * repeats + tail_beats) * DIVISION
        for t in self.tracks:
            events = [(0, bytes([0xC0 | t.channel, t.program]))] if t.channel != DRUMS else []
            for cc, value in ((7, t.volume), (10, t.pan), (91, t.reverb), (93, 0)):
                events.append((0, bytes([0xB0 | t.channel, cc, value])))
            for k in range(repeats):
                offset = k * self.beats
                for at, beats, p, v in t.notes:
                    on = self._swung(at) + offset
                    off = self._swung(at + beats * t.legato) + offset
                    events.append((round(on * DIVISION), bytes([0x90 | t.channel, p, v])))
                    events.append((round(off * DIVISION), bytes([0x80 | t.channel, p, 0])))
            chunks.append(_track_chunk(events, end, t.name))
        return b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), DIVISION) + b"".join(chunks)


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track_chunk(events, end, name=None):
    # Note-offs sort before note-ons at the same tick, so a repeated note is released before it is struck again.
    events = sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 == 0x90))
    if name:
        events.insert(0, (0, b"\xff\x03" + _vlq(len(name)) + name.encode()))
    data, now = bytearray(), 0
    for tick, msg in events:
        data += _vlq(tick - now) + msg
        now = tick
    data += _vlq(max(end - now, 0)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)
