"""Wardrobe colours: the previews turn a hue as the game does, and no garment turns muddy on the hue slider.

The slider turns a colour about the grey axis and keeps its brightness and strength, so a garment drawn dark or weak
comes out mustard, brown or khaki where the slider makes it yellow. Every garment the wardrobe recolours must keep
its coloured pixels light at its yellowest.
"""
import math
import re
import sys
import unittest
from pathlib import Path

from PIL import Image, ImageCms, ImageStat

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art" / "pipeline"))
import hue  # noqa: E402


ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The garments the wardrobe recolours with the slider, by their series of pictures.
GARMENTS = re.compile(r"(dressup_dress_|dressup_top|dressup_pent|dressup_shoes)\d+\.png")
SLIDER = (0.2, 6.5)       # what the player's thumb reaches
YELLOW = 95               # CIELAB hue angle of a warm yellow, where mustard and khaki sit
LIGHTEST_MUD = 75         # mean CIELAB lightness below which a yellow reads as mustard
SAMPLE, SEARCH = 240, 48  # picture sizes for the measure and for finding the yellowest hue

_LAB = ImageCms.buildTransform(ImageCms.createProfile("sRGB"), ImageCms.createProfile("LAB"), "RGB", "LAB")


def _samples(image, size):
    """Every few pixels of the picture's colour, and a mask of its solid ones (unscaled pixels, none blended)."""
    image = image.convert("RGBA")
    small = image.copy()
    small.thumbnail((size, size), Image.NEAREST)
    solid = small.getchannel("A").point(lambda a: 255 if a > 204 else 0)
    return small.convert("RGB"), solid


def _hue_angle(colour, solid, radians):
    _l, a, b = ImageStat.Stat(ImageCms.applyTransform(colour.convert("RGB", hue.colour_matrix(radians)), _LAB),
                              solid).mean
    angle = math.degrees(math.atan2(b - 128, a - 128))
    return abs((angle - YELLOW + 180) % 360 - 180)


def yellowest(image):
    """The slider value that turns the garment nearest to yellow, to a fiftieth of a radian."""
    colour, solid = _samples(image, SEARCH)
    low, high = SLIDER
    coarse = [low + k * 0.1 for k in range(round((high - low) / 0.1) + 1)]
    best = min(coarse, key=lambda r: _hue_angle(colour, solid, r))
    fine = [min(high, max(low, best + k * 0.02)) for k in range(-5, 6)]
    return min(fine, key=lambda r: _hue_angle(colour, solid, r))


def lightness(image, radians):
    """Mean CIELAB lightness of the garment's solid, coloured pixels at a hue; None when it has none.

    Grey stays grey at any hue, so only the pixels the slider colours are judged."""
    colour, solid = _samples(image, SAMPLE)
    lab = ImageCms.applyTransform(colour.convert("RGB", hue.colour_matrix(radians)), _LAB)
    lights = [l for (l, a, b), s in zip(lab.getdata(), solid.getdata())
              if s and (a - 128) ** 2 + (b - 128) ** 2 > 144]
    return sum(lights) / len(lights) * 100 / 255 if lights else None


def muddy(folder):
    """(name, slider value, lightness) of every recoloured garment in the folder that turns mustard at its
    yellowest, and how many garments there were."""
    names = sorted(p.name for p in Path(folder).glob("*.png") if GARMENTS.fullmatch(p.name))
    found = []
    for name in names:
        image = Image.open(Path(folder) / name)
        radians = yellowest(image)
        light = lightness(image, radians)
        if light is not None and light < LIGHTEST_MUD:
            found.append((name, round(radians, 2), round(light)))
    return found, names


class HueTurn(unittest.TestCase):
    def test_colours_come_out_as_in_a_game_frame(self):
        # Texels of the teal mermaid dress and the pixels the game drew of them with the slider at 4.914852.
        frame = {(72, 188, 178): (137, 214, 87), (93, 225, 210): (168, 252, 108),
                 (107, 239, 223): (182, 255, 122), (154, 240, 230): (203, 255, 164),
                 (179, 250, 241): (220, 255, 187)}
        picture = Image.new("RGBA", (len(frame), 1))
        picture.putdata([c + (255,) for c in frame])
        turned = hue.hue_rotate(picture, 4.914852)
        self.assertEqual([p[:3] for p in turned.getdata()], list(frame.values()))

    def test_grey_and_see_through_pixels_keep_their_look(self):
        picture = Image.new("RGBA", (3, 1))
        picture.putdata([(0, 0, 0, 255), (128, 128, 128, 255), (255, 255, 255, 255)])
        self.assertEqual(list(hue.hue_rotate(picture, 2.0).getdata()), list(picture.getdata()))
        half = Image.new("RGBA", (1, 1), (200, 60, 90, 128))
        self.assertEqual(hue.hue_rotate(half, 2.0).getpixel((0, 0))[3], 128)


class WardrobeColours(unittest.TestCase):
    maxDiff = None

    def test_every_recoloured_garment_stays_light_at_its_yellowest(self):
        found, names = muddy(ASSETS)
        for series in ("dressup_dress_", "dressup_top", "dressup_pent", "dressup_shoes"):
            self.assertTrue(any(n.startswith(series) for n in names), f"no {series} pictures baked")
        self.assertEqual(found, [], "(garment, slider value, lightness) that turn mustard; draw them lighter "
                                    "or stronger")

    def test_a_dark_or_weak_garment_is_caught(self):
        # Lightness is judged after the game's turn: a bright teal passes, a dark or a greyish teal does not; a grey
        # garment has nothing the slider colours.
        def garment(colour):
            image = Image.new("RGBA", (40, 80), (0, 0, 0, 0))
            image.paste(colour + (255,), (5, 5, 35, 75))
            return image

        for colour, passes in (((112, 232, 219), True), ((40, 110, 104), False), ((120, 160, 156), False)):
            with self.subTest(colour=colour):
                image = garment(colour)
                self.assertEqual(lightness(image, yellowest(image)) >= LIGHTEST_MUD, passes)
        self.assertIsNone(lightness(garment((150, 150, 150)), 1.0))
