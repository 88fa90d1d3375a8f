"""The few synthesis parts the effects are built from: oscillators, envelopes, noise, a sweepable filter.

Signals are plain lists of floats at audio.RATE. Every random choice comes from a seeded generator, so a bake is
repeatable to the sample.
"""
import math
import random

from audio import RATE

TAU = 2 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def blank(seconds):
    return [0.0] * frames(seconds)


def add(into, signal, at=0.0, gain=1.0, wrap=False):
    """Adds a signal into a buffer from a time on. With wrap, what runs past the end comes round to the start, which
    is how a loop gets events that straddle its seam."""
    start = frames(at)
    n = len(into)
    for i, v in enumerate(signal):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        into[j] += v * gain
    return into


def envelope(n, attack, decay, hold=0.0, release=0.006):
    """An attack ramp, an optional hold, an exponential decay with time constant `decay`, and a short raised-cosine
    release into the last sample so that nothing ends in a click."""
    a, h, r = frames(attack), frames(hold), frames(release)
    out = []
    for i in range(n):
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        elif i < a + h:
            g = 1.0
        else:
            g = math.exp(-(i - a - h) / (decay * RATE)) if decay else 1.0
        if i >= n - r:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / max(r, 1))
        out.append(g)
    return out


def swell(n, rise, fall):
    """Raised-cosine rise and fall over the whole length: the shape of a whoosh or a stroke."""
    r, f = max(frames(rise), 1), max(frames(fall), 1)
    out = []
    for i in range(n):
        g = 1.0
        if i < r:
            g = 0.5 - 0.5 * math.cos(math.pi * i / r)
        if i >= n - f:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / f)
        out.append(g)
    return out


def glide(f0, f1, seconds, n):
    """An exponential frequency path from f0 to f1 over `seconds`, then held at f1, for n samples."""
    k = frames(seconds)
    return [f0 * (f1 / f0) ** min(i / max(k, 1), 1.0) for i in range(n)]


def sine(freq, n, phase=0.0):
    """A sine of a fixed frequency, or following a list of frequencies sample by sample."""
    if isinstance(freq, (int, float)):
        w = TAU * freq / RATE
        return [math.sin(phase + w * i) for i in range(n)]
    out, p = [], phase
    for f in freq[:n]:
        out.append(math.sin(p))
        p += TAU * f / RATE
    return out


def noise(n, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def times(*signals):
    return [math.prod(v) for v in zip(*signals)]


def svf(signal, cutoff, q=0.7, mode="band", passes=1):
    """A state-variable filter whose cutoff may be a number or a per-sample list, so that sweeps cost nothing extra.
    With passes=2 the signal is run through twice and the second pass kept: on a looping signal that starts the
    filter in the state it would have after the loop's own end, so the output loops without a seam too."""
    n = len(signal)
    fixed = isinstance(cutoff, (int, float))
    damp = 1.0 / q
    low = band = 0.0
    out = [0.0] * n
    for _ in range(passes):
        for i in range(n):
            fc = cutoff if fixed else cutoff[i]
            f = 2 * math.sin(math.pi * min(fc, RATE / 6) / RATE)
            low += f * band
            high = signal[i] - low - damp * band
            band += f * high
            out[i] = band if mode == "band" else low if mode == "low" else high
    return out


def band(signal, centre, q=0.7, passes=1):
    """Two state-variable band-passes in a row: a band with skirts steep enough that filtered noise keeps no hiss."""
    return svf(svf(signal, centre, q, passes=passes), centre, q, passes=passes)


def soften(signal, cutoff=7000):
    """The last stage of every effect: a low-pass that takes the edge off anything above the ear's comfort. It runs
    twice round, so a loop stays seamless; a one-shot ends in silence, so its start is untouched."""
    return svf(signal, cutoff, 0.7, "low", passes=2)


def one_pole(signal, cutoff, mode="low", passes=1):
    """A gentle 6 dB/octave low or high cut; passes=2 as for svf."""
    a = math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(signal)
    for _ in range(passes):
        for i, x in enumerate(signal):
            y = (1 - a) * x + a * y
            out[i] = y if mode == "low" else x - y
    return out


def bell(freq, seconds, brightness=0.35, decay=0.35):
    """A soft struck bar: a fundamental and three quiet inharmonic partials that die away faster than it does."""
    n = frames(seconds)
    partials = ((1.0, 1.0, 1.0), (2.76, brightness, 0.45), (5.40, brightness * 0.35, 0.25), (2.0, 0.15, 0.7))
    out = [0.0] * n
    for ratio, amp, life in partials:
        f = freq * ratio
        if f > 9000:
            continue
        w = TAU * f / RATE
        tau = decay * life * RATE
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-i / tau)
    attack = frames(0.002)
    for i in range(min(attack, n)):
        out[i] *= i / attack
    return times(out, envelope(n, 0.0, 0, release=0.01))


def harmonic(freq, seconds, weights, attack, decay, vibrato=0.0, rate_hz=5.0):
    """A tone of harmonics with the given weights, for the warmer notes of the jingles."""
    n = frames(seconds)
    out = [0.0] * n
    for k, amp in enumerate(weights, start=1):
        if freq * k > 9000:
            break
        w = TAU * freq * k / RATE
        depth = vibrato * k
        for i in range(n):
            out[i] += amp * math.sin(w * i + depth * math.sin(TAU * rate_hz * i / RATE))
    return times(out, envelope(n, attack, decay, release=0.02))


def note(name):
    """Frequency of a note name such as A4, C#6 or Bb5."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    s = steps[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        s += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((s + 12 * (int(rest) - 4)) / 12)
