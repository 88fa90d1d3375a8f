"""Checks of the baked sounds and of the parts of the baker that a wrong number would silently break.

python3 -m unittest discover -s art/sound -p 'test_*.py'
"""
import array
import math
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import RATE, Sound, decode_mp3, encode_mp3  # noqa: E402
from bake import all_names, looping  # noqa: E402
from check import seam  # noqa: E402
from music import PIECES  # noqa: E402
from score import Piece  # noqa: E402
from voices import LINES  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")


def goertzel(samples, freq):
    w = 2 * math.pi * freq / RATE
    c = 2 * math.cos(w)
    s1 = s2 = 0.0
    for x in samples:
        s1, s2 = x + c * s1 - s2, s1
    return s1 * s1 + s2 * s2 - c * s1 * s2


# The telephone keypad's low and high tones.
KEYPAD = {0: (941, 1336), 4: (770, 1209), 7: (852, 1209), 8: (852, 1336)}


class BakedSounds(unittest.TestCase):
    def test_the_assets_hold_exactly_the_baked_sounds(self):
        baked = {n for n in os.listdir(ASSETS) if n.endswith(".mp3")}
        self.assertEqual(baked, set(all_names()))

    def test_each_digit_dials_its_own_telephone_tone_pair(self):
        tones = (697, 770, 852, 941, 1209, 1336, 1477)
        for digit, pair in KEYPAD.items():
            with self.subTest(digit=digit):
                sound = decode_mp3(os.path.join(ASSETS, "Number Dial %d.mp3" % digit))
                energy = {f: goertzel(sound.samples, f) for f in tones}
                self.assertEqual(set(sorted(energy, key=energy.get)[-2:]), set(pair))

    def test_loops_decode_to_their_exact_length_and_wrap_without_a_click(self):
        for name in filter(looping, all_names()):
            with self.subTest(name=name):
                sound = decode_mp3(os.path.join(ASSETS, name))
                if name in PIECES:
                    self.assertEqual(sound.frames, round(PIECES[name]().seconds * sound.rate))
                    self.assertGreaterEqual(sound.seconds, 30)
                self.assertLess(seam(sound), 1.0)

    def test_lines_the_game_times_end_before_it_cuts_them_or_lets_the_next_one_speak(self):
        for name, (_, fit) in LINES.items():
            if fit is None:
                continue
            with self.subTest(name=name):
                self.assertLessEqual(decode_mp3(os.path.join(ASSETS, name)).seconds, fit)


class LoopEncoding(unittest.TestCase):
    def test_a_loop_comes_back_sample_for_sample_in_length_and_close_in_value(self):
        # 441 Hz fits a second of samples exactly, so the tone itself is a perfect loop.
        tone = array.array("f", (0.5 * math.sin(2 * math.pi * 441 * i / RATE) for i in range(RATE)))
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "loop.mp3")
            encode_mp3(Sound(tone, 1), path, 2, loop=True)
            back = decode_mp3(path).samples
        self.assertEqual(len(back), len(tone))
        for part in (slice(0, 200), slice(-200, None)):
            self.assertLess(max(abs(a - b) for a, b in zip(back[part], tone[part])), 0.02)


class ScoreWriting(unittest.TestCase):
    def test_a_bar_that_does_not_add_up_names_its_track_and_bar(self):
        piece = Piece(tempo=120, beats_per_bar=4, bars=2)
        track = piece.track("flute", 73, 0)
        with self.assertRaisesRegex(ValueError, "flute: bar 2 of a part has 3.5 beats"):
            piece.part(track, "C5:4 | D5:2 E5:1.5")

    def test_every_piece_fills_whole_synth_blocks_and_milliseconds(self):
        for name, make in PIECES.items():
            with self.subTest(name=name):
                piece = make()
                self.assertEqual(round(piece.seconds * RATE) % 64, 0)
                self.assertAlmostEqual(piece.seconds * 1000 % 1, 0, places=6)


if __name__ == "__main__":
    unittest.main()
