"""Sound buffers, the sox and lame calls around them, and loudness.

A Sound is float samples in [-1, 1], interleaved, at RATE. Everything the game plays is baked at one rate so that the
mixer never resamples. Heavy filtering is left to sox; Python does the synthesis and the bookkeeping.
"""
import array
import math
import os
import subprocess
import tempfile

RATE = 44100


class Sound:
    def __init__(self, samples=None, channels=1, rate=RATE):
        self.samples = samples if samples is not None else array.array("f")
        self.channels = channels
        self.rate = rate

    @property
    def frames(self):
        return len(self.samples) // self.channels

    @property
    def seconds(self):
        return self.frames / self.rate

    def peak(self):
        return max((abs(v) for v in self.samples), default=0.0)

    def faded(self, fade_in, fade_out):
        """Raised-cosine fades at both ends, so that the sound neither starts nor stops on a click."""
        out = array.array("f", self.samples)
        n, ch = self.frames, self.channels
        for length, ramp in ((round(fade_in * self.rate), range(n)), (round(fade_out * self.rate), range(n - 1, -1, -1))):
            for k, i in zip(range(length), ramp):
                g = 0.5 - 0.5 * math.cos(math.pi * k / length)
                for c in range(ch):
                    out[i * ch + c] *= g
        return Sound(out, ch, self.rate)

    def scaled(self, gain):
        return Sound(array.array("f", (v * gain for v in self.samples)), self.channels, self.rate)


def run(cmd, **kw):
    """Runs a tool and fails loudly with its own message."""
    done = subprocess.run(cmd, capture_output=True, **kw)
    if done.returncode != 0:
        raise RuntimeError("%s failed: %s" % (cmd[0], done.stderr.decode(errors="replace")[-800:]))
    return done


def _raw_args(channels, rate):
    return ["-t", "f32", "-r", str(rate), "-c", str(channels)]


def sox(sound, *effects, channels=None, rate=None):
    """Passes a Sound through a chain of sox effects and returns the result."""
    out_channels = channels or sound.channels
    out_rate = rate or sound.rate
    cmd = ["sox", "-R", "-V1", *_raw_args(sound.channels, sound.rate), "-",
           *_raw_args(out_channels, out_rate), "-", *map(str, effects)]
    out = run(cmd, input=sound.samples.tobytes()).stdout
    return Sound(array.array("f", out), out_channels, out_rate)


def load(path, channels=1):
    """Reads any file sox understands, converted to RATE and the channel count asked for."""
    out = run(["sox", "-R", "-V1", path, *_raw_args(channels, RATE), "-"]).stdout
    return Sound(array.array("f", out), channels)


# --- loudness (ITU-R BS.1770 K-weighting, 400 ms gated blocks) -------------------------------------------------

def _k_weighting(rate):
    """The two biquads of the K filter, designed for any rate, as sox `biquad` arguments."""
    gain_db, q, fc = 3.99984385397, 0.7071752369554193, 1681.9744509555319
    a = 10 ** (gain_db / 40)
    w = 2 * math.pi * fc / rate
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    shelf = (a * ((a + 1) + (a - 1) * c + 2 * math.sqrt(a) * alpha), -2 * a * ((a - 1) + (a + 1) * c),
             a * ((a + 1) + (a - 1) * c - 2 * math.sqrt(a) * alpha), (a + 1) - (a - 1) * c + 2 * math.sqrt(a) * alpha,
             2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - 2 * math.sqrt(a) * alpha)
    q, fc = 0.5003270373253953, 38.13547087613982
    w = 2 * math.pi * fc / rate
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    highpass = ((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)
    return ["biquad", *("%.12g" % v for v in shelf), "biquad", *("%.12g" % v for v in highpass)]


def loudness(sound):
    """Integrated loudness in LUFS. A sound shorter than one block is measured as one block of its own length."""
    weighted = sox(sound, *_k_weighting(sound.rate))
    ch, x = weighted.channels, weighted.samples
    frames = weighted.frames
    block, hop = int(0.4 * sound.rate), int(0.1 * sound.rate)
    energies = []
    if frames <= block:
        energies.append(sum(v * v for v in x) / max(frames, 1))
    else:
        # Running sums of squares per 100 ms hop make each 400 ms block four lookups.
        hops = []
        for start in range(0, frames - hop + 1, hop):
            seg = x[start * ch:(start + hop) * ch]
            hops.append(sum(v * v for v in seg))
        for i in range(len(hops) - 3):
            energies.append(sum(hops[i:i + 4]) / block)
    lufs = [(-0.691 + 10 * math.log10(e)) if e > 0 else -200.0 for e in energies]
    gated = [e for e, l in zip(energies, lufs) if l > -70]
    if not gated:
        return -200.0
    relative = -0.691 + 10 * math.log10(sum(gated) / len(gated)) - 10
    gated = [e for e in gated if -0.691 + 10 * math.log10(e) > relative]
    return -0.691 + 10 * math.log10(sum(gated) / len(gated))


def normalised(sound, target_lufs, ceiling_db):
    """Brings a sound to the target loudness, or as close as the peak ceiling allows."""
    level = loudness(sound)
    gain = 10 ** ((target_lufs - level) / 20)
    peak = sound.peak()
    ceiling = 10 ** (ceiling_db / 20)
    if peak * gain > ceiling:
        gain = ceiling / peak
    return sound.scaled(gain)


# --- files ------------------------------------------------------------------------------------------------------

# A loop is encoded with its own end before it and its own start after it, so that the encoder never sees it begin
# or stop; the Info tag's delay and padding then tell a gapless decoder to drop exactly those extra frames.
LOOP_LEAD, LOOP_TRAIL = 2048, 1152


def encode_mp3(sound, path, quality, loop=False):
    """Writes the sound as MP3. lame's Info tag records its delay and padding, so a gapless decoder gets back
    exactly the frames it was given."""
    ch = sound.channels
    samples = sound.samples
    if loop:
        samples = samples[-LOOP_LEAD * ch:] + samples + samples[:LOOP_TRAIL * ch]
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        run(["sox", "-R", "-V1", *_raw_args(ch, sound.rate), "-", "-b", "16", wav], input=samples.tobytes())
        mode = "m" if ch == 1 else "j"
        run(["lame", "--quiet", "--noreplaygain", "-m", mode, "-V", str(quality), wav, path])
    if loop:
        _widen_gapless_trim(path, LOOP_LEAD, LOOP_TRAIL)


def _widen_gapless_trim(path, lead, trail):
    """Adds frames to the delay and padding that lame's Info tag declares, and reseals the tag's checksum."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    xing = max(data.find(b"Xing", 0, 64), data.find(b"Info", 0, 64))
    tag = xing + 120
    if xing < 0 or data[xing + 7] != 0x0F or data[tag:tag + 4] != b"LAME":
        raise RuntimeError("%s: no LAME tag where expected" % path)
    packed = int.from_bytes(data[tag + 21:tag + 24], "big")
    delay, padding = (packed >> 12) + lead, (packed & 0xFFF) + trail
    if delay > 0xFFF or padding > 0xFFF:
        raise RuntimeError("%s: delay %d or padding %d does not fit the tag" % (path, delay, padding))
    data[tag + 21:tag + 24] = ((delay << 12) | padding).to_bytes(3, "big")
    data[tag + 34:tag + 36] = _crc16(data[:tag + 34]).to_bytes(2, "big")
    with open(path, "wb") as f:
        f.write(data)


def _crc16(data):
    crc = 0
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def decode_mp3(path):
    """Decodes an MP3 the way the game does (libmpg123, gapless) into a float Sound."""
    info = run(["soxi", path]).stdout.decode()
    channels = int(next(l for l in info.splitlines() if l.startswith("Channels")).split(":")[1])
    rate = int(next(l for l in info.splitlines() if l.startswith("Sample Rate")).split(":")[1])
    out = run(["mpg123", "-q", "-e", "f32", "-s", path]).stdout
    return Sound(array.array("f", out), channels, rate)
