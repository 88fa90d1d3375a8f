"""Every sound effect, synthesised. A child hears these hundreds of times, so they are soft-edged, short and low in
harsh highs: noise is always band-limited, and bells keep their fundamentals below about 2.5 kHz.

EFFECTS maps each file name to (recipe, loops). A looping recipe returns a buffer whose end runs on into its start.
"""
import math
import random

from dsp import (RATE, add, band, bell, blank, envelope, frames, glide, harmonic, noise, note, one_pole, sine, svf,
                 swell, times)


def _notes(*names):
    return [note(n) for n in names]


# --- taps and panels -----------------------------------------------------------------------------------------------

def tap_button():
    """A small wooden tock."""
    n = frames(0.09)
    body = times(sine(glide(760, 660, 0.02, n), n), envelope(n, 0.001, 0.018))
    overtone = times(sine(glide(1750, 1550, 0.02, n), n), envelope(n, 0.0005, 0.007))
    click = times(band(noise(n, 11), 2500, 1.0), envelope(n, 0.0003, 0.002))
    return [b + 0.3 * o + 0.25 * c for b, o, c in zip(body, overtone, click)]


def other_button():
    """A round bubble of a blip, rising: the arrows and smaller buttons."""
    n = frames(0.13)
    f = glide(480, 860, 0.06, n)
    tone = sine(f, n)
    octave = sine([2 * v for v in f], n)
    env = envelope(n, 0.004, 0.035)
    return [e * (a + 0.12 * b) for a, b, e in zip(tone, octave, env)]


def _whoosh(seconds, sweep, seed, q=1.2, rise=0.4):
    n = frames(seconds)
    path = []
    for i in range(n):
        t = i / (n - 1)
        # Piecewise exponential through the sweep's points.
        pos = t * (len(sweep) - 1)
        k = min(int(pos), len(sweep) - 2)
        path.append(sweep[k] * (sweep[k + 1] / sweep[k]) ** (pos - k))
    air = band(noise(n, seed), path, q)
    return times(air, swell(n, seconds * rise, seconds * (1 - rise)))


def panel_entry():
    """A soft whoosh as a panel slides in, with two glints on its arrival."""
    out = _whoosh(0.5, [380, 1900, 800], 21)
    add(out, bell(note("E6"), 0.3, 0.2, 0.12), at=0.17, gain=0.12)
    add(out, bell(note("A6"), 0.28, 0.2, 0.1), at=0.24, gain=0.09)
    return out


TOOL_PAGES = {
    1: ([420, 1700], ("C6",)),
    2: ([1600, 450], ("A5",)),
    3: ([500, 2000, 1100], ("D6", "G6")),
    4: ([1500, 600, 900], ("G6", "D6")),
}


def tool_page(k):
    """The spa's four page-turn swishes, each with its own direction and glint."""
    sweep, glints = TOOL_PAGES[k]
    out = _whoosh(0.42, sweep, 30 + k, 1.0, 0.35)
    for i, g in enumerate(glints):
        add(out, bell(note(g), 0.25, 0.2, 0.09), at=0.12 + 0.08 * i, gain=0.14)
    return out


# --- rewards -------------------------------------------------------------------------------------------------------

def tool_complete_burst():
    """A quick rising arpeggio of soft bells: one tool's work is done."""
    out = blank(1.0)
    for i, f in enumerate(_notes("G5", "B5", "D6", "G6")):
        add(out, bell(f, 0.8 - 0.06 * i, 0.3, 0.28), at=0.055 * i, gain=0.5 - 0.05 * i)
    return out


def phase_complete_burst():
    """A pentatonic run up into a shimmering chord: a whole treatment is done."""
    out = blank(1.7)
    run = _notes("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6")
    for i, f in enumerate(run):
        add(out, bell(f, 0.5, 0.25, 0.18), at=0.045 * i, gain=0.32)
    at = 0.045 * len(run)
    for f in _notes("C5", "E5", "G5", "C6"):
        add(out, harmonic(f, 1.7 - at, (1.0, 0.25, 0.12, 0.05), 0.02, 0.45, vibrato=0.002, rate_hz=5.5), at=at,
            gain=0.2)
    return out


def spa_complete():
    """Ta-da: a pickup note and a warm major chord with a sparkle on top."""
    out = blank(1.6)
    warm = (1.0, 0.35, 0.18, 0.08, 0.04)
    add(out, harmonic(note("G4"), 0.16, warm, 0.008, 0.08), gain=0.35)
    add(out, harmonic(note("G5"), 0.16, warm, 0.008, 0.08), gain=0.2)
    for f in _notes("C4", "G4", "C5", "E5", "G5"):
        add(out, harmonic(f, 1.42, warm, 0.012, 0.5, vibrato=0.003, rate_hz=5.0), at=0.18, gain=0.2)
    for i, f in enumerate(_notes("E6", "G6", "C7")):
        add(out, bell(f, 0.6, 0.15, 0.14), at=0.26 + 0.07 * i, gain=0.07)
    return out


SPARKLES = {
    1: ("C6", "D6", "E6", "G6", "A6"),
    2: ("A6", "G6", "E6", "D6", "C6"),
    3: ("E6", "C6", "G6", "D6", "A6", "E6"),
    4: ("D6", "A6", "F#6", "D6", "A6"),
}


def sparkle(k):
    """A twinkle of small bells, a different figure for each of the four."""
    out = blank(0.75)
    rng = random.Random(40 + k)
    at = 0.0
    for i, f in enumerate(_notes(*SPARKLES[k])):
        add(out, bell(f, 0.4, 0.2, 0.1), at=at, gain=0.3 * 0.85 ** i)
        at += rng.uniform(0.045, 0.08)
    return out


# --- tools at work -------------------------------------------------------------------------------------------------

def camera_click():
    """A shutter: the blade opens and closes, two soft clicks with a little body."""
    out = blank(0.26)
    for at, f, g in ((0.0, 2600, 1.0), (0.085, 2100, 0.8)):
        n = frames(0.05)
        click = times(band(noise(n, int(f)), f, 1.5), envelope(n, 0.0005, 0.006))
        thump = times(sine(glide(190, 120, 0.03, n), n), envelope(n, 0.001, 0.012))
        add(out, [c + 0.7 * t for c, t in zip(click, thump)], at=at, gain=g)
    return out


def _stroke(seconds, centre, q, seed, rise, fall, strokes=1, depth=0.0):
    """Band-limited noise shaped as one or more strokes: brushes, cotton and cloth."""
    n = frames(seconds)
    x = band(noise(n, seed), centre, q)
    shape = swell(n, rise, fall)
    if strokes > 1:
        shape = [s * (1 - depth + depth * abs(math.sin(math.pi * strokes * i / n))) for i, s in enumerate(shape)]
    return times(x, shape)


def color_paint():
    """A wet brush laying polish on a nail."""
    n = frames(0.78)
    wobble = [1400 + 250 * math.sin(2 * math.pi * 2.2 * i / RATE) for i in range(n)]
    brush = times(band(noise(n, 51), wobble, 0.9), swell(n, 0.12, 0.3))
    body = _stroke(0.78, 500, 0.8, 52, 0.15, 0.3)
    return [a + 0.5 * b for a, b in zip(brush, body)]


def eraser():
    """Cotton rubbing polish off: three short strokes."""
    return one_pole(_stroke(0.66, 800, 0.7, 61, 0.05, 0.12, strokes=3, depth=0.8), 3000)


def towel_rub():
    """A towel rubbed across the face: one stroke there and one back, with the roughness of cloth."""
    n = frames(0.68)
    rough = one_pole(noise(n, 72), 45)
    rough = [1 + 3.0 * r for r in rough]
    cloth = _stroke(0.68, 1100, 0.6, 71, 0.06, 0.14, strokes=2, depth=0.85)
    return one_pole(times(cloth, rough), 250, "high")


def cream_apply():
    """Cream spread by a brush: two soft squelches."""
    out = blank(0.62)
    for k, at in enumerate((0.0, 0.3)):
        n = frames(0.3)
        path = glide(300, 950, 0.12, n)
        path = [p if i < frames(0.12) else 950 * (420 / 950) ** ((i - frames(0.12)) / (n - frames(0.12)))
                for i, p in enumerate(path)]
        squelch = svf(noise(n, 80 + k), path, 4.0)
        add(out, times(squelch, swell(n, 0.04, 0.2)), at=at, gain=0.9)
    return one_pole(out, 3500)


def cucumber_put():
    """A cool cucumber slice laid on an eye: a soft, juicy plop."""
    n = frames(0.28)
    plop = times(sine(glide(320, 140, 0.05, n), n), envelope(n, 0.002, 0.06))
    wet = times(one_pole(noise(n, 90), 1800), envelope(n, 0.001, 0.015))
    return [p + 0.35 * w for p, w in zip(plop, wet)]


def pimple_pop():
    """A bubble's pop, up and gone."""
    n = frames(0.15)
    pop = times(sine(glide(480, 1350, 0.025, n), n), envelope(n, 0.001, 0.025))
    click = times(band(noise(n, 95), 1800, 1.0), envelope(n, 0.0003, 0.003))
    return [p + 0.2 * c for p, c in zip(pop, click)]


def tweezer():
    """The tweezer's tiny tink, and the hair's pluck."""
    n = frames(0.18)
    tink = times(sine(2200, n), envelope(n, 0.0005, 0.02))
    pluck = times(sine(glide(700, 1500, 0.03, n), n), envelope(n, 0.002, 0.03))
    return [0.35 * a + b for a, b in zip(tink, pluck)]


def soap():
    """Soap lathering on a wet face: a soft squish with foam bubbles popping through it."""
    seconds = 1.5
    n = frames(seconds)
    squish = band(noise(n, 101), [700 + 300 * math.sin(2 * math.pi * 3 * i / RATE) for i in range(n)], 1.5)
    out = times(squish, [0.5 * s for s in swell(n, 0.1, 0.4)])
    rng = random.Random(102)
    for _ in range(45):
        at = rng.uniform(0.02, seconds - 0.1)
        m = frames(0.03)
        f0 = rng.uniform(900, 2200)
        bubble = times(sine(glide(f0, f0 * 1.8, 0.012, m), m), envelope(m, 0.001, 0.007))
        add(out, bubble, at=at, gain=rng.uniform(0.06, 0.16) * (1.1 - at / seconds))
    return out


def shower_loop():
    """Water spraying from the shower head, four seconds that loop without a seam: a band of water noise whose
    level drifts slowly, and droplets splashing through it."""
    seconds = 4.0
    n = frames(seconds)
    rng = random.Random(110)
    spray = svf(svf(noise(n, 111), 2200, 0.6, "low", passes=2), 3000, 0.6, "low", passes=2)
    spray = svf(spray, 300, 0.7, "high", passes=2)
    # The drift is made of whole cycles of the loop, so it comes round to where it began.
    drift = [1 + 0.12 * math.sin(2 * math.pi * 3 * i / n) + 0.08 * math.sin(2 * math.pi * 7 * i / n + 1.3)
             for i in range(n)]
    out = [0.55 * s * d for s, d in zip(spray, drift)]
    for _ in range(240):
        m = frames(0.025)
        f0 = rng.uniform(700, 2400)
        drop = times(sine(glide(f0, f0 * 1.5, 0.01, m), m), envelope(m, 0.0008, 0.006))
        add(out, drop, at=rng.uniform(0, seconds), gain=rng.uniform(0.03, 0.09), wrap=True)
    return out


def shiner_loop():
    """The shiner bottle's magic: soft bells twinkling over a breath of air, three seconds that loop without a
    seam."""
    seconds = 3.0
    n = frames(seconds)
    air = band(noise(n, 121), 3000, 0.8, passes=2)
    breath = [0.07 * (1 + 0.5 * math.sin(2 * math.pi * 2 * i / n)) for i in range(n)]
    out = [a * b for a, b in zip(air, breath)]
    rng = random.Random(122)
    scale = _notes("C6", "D6", "E6", "G6", "A6", "C7")
    for k in range(18):
        at = seconds * k / 18 + rng.uniform(-0.04, 0.04)
        add(out, bell(rng.choice(scale), 0.55, 0.2, 0.13), at=at % seconds, gain=rng.uniform(0.1, 0.18), wrap=True)
    return out


# --- the telephone -------------------------------------------------------------------------------------------------

DTMF = {0: (941, 1336), 4: (770, 1209), 7: (852, 1209), 8: (852, 1336)}


def dial_digit(d):
    """The standard tone pair of a telephone key, short enough for digits dialled 0.3 s apart."""
    low, high = DTMF[d]
    n = frames(0.16)
    env = envelope(n, 0.005, 0, release=0.008)
    return [e * (0.45 * a + 0.5 * b) for a, b, e in zip(sine(low, n), sine(high, n), env)]


def ring_tone():
    """An incoming call: two soft trilled rings while the phone shakes, which it does for 1.8 s."""
    out = blank(1.8)
    for at in (0.0, 0.95):
        n = frames(0.78)
        f = [note("A5") if (i // frames(0.045)) % 2 == 0 else note("C#6") for i in range(n)]
        # Smooth the trill's steps so that its switches do not buzz.
        f = one_pole(f, 120)
        tone = sine(f, n)
        second = sine([2 * v for v in f], n)
        ring = times([a + 0.15 * b for a, b in zip(tone, second)], envelope(n, 0.02, 0, release=0.08))
        add(out, ring, at=at, gain=0.5)
    return out


# --- John's laugh --------------------------------------------------------------------------------------------------

FORMANTS_AH = ((730, 90, 1.0), (1090, 110, 0.5), (2440, 170, 0.25), (3400, 250, 0.1))


def _formant_gain(f):
    g = 0.0
    for centre, width, amp in FORMANTS_AH:
        g += amp / math.sqrt(1 + ((f - centre) / (width / 2)) ** 2)
    return g


def laugh():
    """A young man's warm "ha-ha-ha-ha", sung by a vocal model: a breathy onset for each "h", then an "ah" of
    harmonics shaped by the vowel's formants. Each syllable falls in pitch and fades, the laugh as a whole runs
    downhill, and a little jitter keeps the voice from sounding like a machine's."""
    out = blank(1.3)
    rng = random.Random(130)
    at = 0.03
    for k, (gap, voiced_s) in enumerate(((0.19, 0.12), (0.18, 0.11), (0.2, 0.11), (0.22, 0.12), (0.0, 0.2))):
        onset = frames(0.04)
        n = onset + frames(voiced_s)
        f0 = 205 - 11 * k + rng.uniform(-4, 4)
        pitch = glide(f0 * 1.08, f0 * 0.86, voiced_s + 0.04, n)
        wobble = one_pole(noise(n, 140 + k), 30)
        phase = 0.0
        voiced = [0.0] * n
        harmonics = int(5500 / f0)
        weights = [_formant_gain(h * f0) / h for h in range(1, harmonics + 1)]
        for i in range(n):
            phase += 2 * math.pi * pitch[i] * (1 + 0.3 * wobble[i]) / RATE
            voiced[i] = sum(w * math.sin(h * phase) for h, w in enumerate(weights, start=1))
        aspiration = band(noise(n, 131 + k), 1400, 0.6)
        body = envelope(n - onset, 0.015, voiced_s * 0.45, hold=voiced_s * 0.25, release=0.03)
        shaped = []
        for i in range(n):
            if i < onset:
                shaped.append(0.6 * aspiration[i] * math.sin(math.pi * i / onset))
            else:
                shaped.append(body[i - onset] * (voiced[i] + 0.25 * aspiration[i]))
        add(out, shaped, at=at, gain=0.88 ** k)
        at += gap
    return out


EFFECTS = {
    "tap button.mp3": (tap_button, False),
    "Other button sound.mp3": (other_button, False),
    "Panel Entry.mp3": (panel_entry, False),
    **{"Tool Entry & Exit %d.mp3" % k: ((lambda k=k: tool_page(k)), False) for k in TOOL_PAGES},
    "particle 1.mp3": (tool_complete_burst, False),
    "particle.mp3": (phase_complete_burst, False),
    "Tool Complete 2.mp3": (spa_complete, False),
    **{"Sparkle %d.mp3" % k: ((lambda k=k: sparkle(k)), False) for k in SPARKLES},
    "camera click.mp3": (camera_click, False),
    "color paint.mp3": (color_paint, False),
    "eraser.mp3": (eraser, False),
    "towel RUB.mp3": (towel_rub, False),
    "cream apply.mp3": (cream_apply, False),
    "Cucumber put.mp3": (cucumber_put, False),
    "pimple remove.mp3": (pimple_pop, False),
    "tweezer.mp3": (tweezer, False),
    "soap.mp3": (soap, False),
    "Shower.mp3": (shower_loop, True),
    "Shiner bottle.mp3": (shiner_loop, True),
    **{"Number Dial %d.mp3" % d: ((lambda d=d: dial_digit(d)), False) for d in DTMF},
    "Dial Ring tone.mp3": (ring_tone, False),
    "laugh.mp3": (laugh, False),
}
