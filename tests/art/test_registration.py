"""Emma's layers register where the scenes place them, and the mechanism pictures are what the game relies on.

Each check samples baked pictures at the scene points where the game puts their sprites, so a drawing that slips
off its landmark, or an export framed at the wrong centre, fails here.
"""
import json
import sys
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art" / "pipeline"))
import posed  # noqa: E402


ASSETS = Path(__file__).resolve().parents[2] / "assets"


def picture(name):
    return Image.open(ASSETS / name).convert("RGBA")


def alpha_at(name, centre, point, scale=(1.0, 1.0)):
    """Alpha of the picture placed with its centre at `centre` (scene units, y up) at a scene point."""
    image = picture(name)
    x = (point[0] - centre[0]) / scale[0] + image.width / 2
    y = (centre[1] - point[1]) / scale[1] + image.height / 2
    if not (0 <= x < image.width and 0 <= y < image.height):
        return 0
    return image.getpixel((int(x), int(y)))[3]


def pixel_at(name, centre, point):
    image = picture(name)
    return image.getpixel((int(point[0] - centre[0] + image.width / 2), int(centre[1] - point[1] + image.height / 2)))


# Where the scenes put Emma's layers.
MAKEUP = {"body": ("charecter---Extended.png", (325, 421)), "whites": ("makeup_white_part.png", (322, 619)),
          "eyeball": ("M_EyeBallUsed0.png", (321, 615)), "lashes": ("M_EyeLashUsed0.png", (320, 623)),
          "brows": ("M_EyebrowUsed0.png", (321, 683)), "lips": ("M_LipsUsed0.png", (320, 486))}
DRESSUP = {"body": ("dressup_charecter.png", (384, 512)), "whites": ("dressup_white_part.png", (389, 882)),
           "eyeball": ("Dv_EyeBallused0.png", (389, 881)), "lashes": ("dressup_Eye_Lash.png", (390, 882)),
           "brows": ("dressup_eye_brow.png", (389, 900))}
EYES = {"makeup": [(233, 615), (408, 615)], "dressup": [(366, 880), (413, 880)]}


class FaceRegistration(unittest.TestCase):
    def test_eye_holes_show_whites_and_irises_at_the_eye_centres(self):
        for scene, layers in (("makeup", MAKEUP), ("dressup", DRESSUP)):
            for eye in EYES[scene]:
                with self.subTest(scene=scene, eye=eye):
                    self.assertEqual(alpha_at(*layers["body"], eye), 0, "the body must be open over the eye")
                    self.assertEqual(alpha_at(*layers["whites"], eye), 255)
                    self.assertEqual(alpha_at(*layers["eyeball"], eye), 255)
                    # The eye follows the finger by a few units; the iris must stay under the opening.
                    for dx in (-3, 3):
                        self.assertEqual(alpha_at(*layers["whites"], (eye[0] + dx, eye[1])), 255)

    def test_skin_closes_around_the_eyes(self):
        for scene, layers, above in (("makeup", MAKEUP, 70), ("dressup", DRESSUP, 19)):
            for eye in EYES[scene]:
                with self.subTest(scene=scene, eye=eye):
                    self.assertEqual(alpha_at(*layers["body"], (eye[0], eye[1] + above)), 255, "forehead over the eye")
                    self.assertEqual(alpha_at(*layers["body"], (eye[0], eye[1] - above)), 255, "cheek under the eye")

    def test_lashes_brows_and_lips_lie_on_their_landmarks(self):
        for eye in EYES["makeup"]:
            upper_lid = (eye[0], eye[1] + 48)
            self.assertGreater(max(alpha_at(*MAKEUP["lashes"], (upper_lid[0], upper_lid[1] - d)) for d in range(0, 10)), 200)
            self.assertGreater(alpha_at(*MAKEUP["brows"], (eye[0], 683)), 200)
        r, g, b, a = pixel_at(*MAKEUP["lips"], (320, 486 + 6))
        self.assertEqual(a, 255)
        self.assertGreater(r, g + 40, "natural lips are rosy")
        # The body keeps the same natural lips under the lips layer.
        r2, g2, _b2, a2 = pixel_at(*MAKEUP["body"], (320, 486 + 6))
        self.assertEqual(a2, 255)
        self.assertGreater(r2, g2 + 40)

    def test_spa_face_is_the_makeup_face_moved_by_58_20_with_eyes_and_brows_painted_in(self):
        for eye in EYES["makeup"]:
            spa_eye = (eye[0] + 58, eye[1] + 20)
            r, g, b, a = pixel_at("Spa_Face_With_Body_1.png", (384, 512), spa_eye)
            self.assertEqual(a, 255)
            self.assertLess(r + g + b, 200, "the spa face has its pupils painted in")
            self.assertGreater(alpha_at("Spa_Face_With_Body_1.png", (384, 512), (spa_eye[0], 703)), 200, "brows")
            self.assertGreater(alpha_at("M_EyeLashUsed0.png", (378, 643), (spa_eye[0], spa_eye[1] + 46)), 200)
        self.assertEqual(picture("Spa_OpenEye_1.png").size, picture("M_EyeLashUsed0.png").size,
                         "one sprite shows open and closed eyes")
        self.assertEqual(alpha_at("Spa_OpenEye_1.png", (378, 645), (291, 635)), 255, "closed lids cover the eyes")

    def test_she_is_always_dressed(self):
        # Her chest and hips, where the vest and shorts are: lilac or mint, never skin.
        for name, centre, point in (("charecter---Extended.png", (325, 421), (320, 80)),
                                    ("dressup_charecter.png", (384, 512), (390, 680)),
                                    ("dressup_charecter.png", (384, 512), (390, 540)),
                                    ("Spa_Face_With_Body_1.png", (384, 512), (378, 60))):
            with self.subTest(picture=name, point=point):
                r, g, b, a = pixel_at(name, centre, point)
                self.assertEqual(a, 255)
                self.assertGreater(max(g, b), r - 10, (r, g, b))

    def test_every_hairstyle_covers_her_skull(self):
        # Scene points of the crown and both temples in the makeup layer, and the same through the dress-up mapping.
        crown = [(320, 874), (200, 764), (440, 764)]
        for n in range(11):
            with self.subTest(hair=n):
                for point in crown:
                    self.assertGreater(alpha_at(f"M_HairUsed{n}.png", (258.2, 359.25), point), 200)
                    dx, dy = 407 + (point[0] - 384) * 0.27, 853 + (point[1] - 512) * 0.26
                    self.assertGreater(alpha_at(f"dressup_hair{n}.png", (378, 815), (dx, dy)), 150)
                self.assertEqual(alpha_at(f"M_HairUsed{n}.png", (258.2, 359.25), (320, 560)), 0, "the face stays free")


class SeriesShapes(unittest.TestCase):
    SERIES = [("M_HairUsed{}.png", range(11)), ("dressup_hair{}.png", range(11)), ("M_BowUsed{}.png", range(11)),
              ("dressup_bow{}.png", range(1, 11)), ("M_EaringUsed{}.png", range(13)), ("dressup_earing{}.png", range(1, 13)),
              ("M_NecklaceUsed{}.png", range(13)), ("Dressup_neckless_{}.png", range(1, 13)),
              ("M_EyeBallUsed{}.png", range(11)), ("Dv_EyeBallused{}.png", range(11)), ("M_HairThumb{}.png", range(1, 11)),
              ("M_EyeLanceThumb{}.png", range(1, 11)), ("M_BowThumb{}.png", range(1, 11)),
              ("M_EaringThumb{}.png", range(1, 13)), ("M_NeckThumb{}.png", range(1, 13))]

    def test_a_series_shares_one_size(self):
        for pattern, numbers in self.SERIES:
            with self.subTest(series=pattern):
                sizes = {picture(pattern.format(n)).size for n in numbers}
                self.assertEqual(len(sizes), 1, sizes)

    def test_accessory_zero_is_fully_transparent_and_the_others_are_not(self):
        for pattern, last in (("M_BowUsed{}.png", 10), ("M_EaringUsed{}.png", 12), ("M_NecklaceUsed{}.png", 12)):
            with self.subTest(series=pattern):
                self.assertIsNone(picture(pattern.format(0)).getbbox())
                for n in range(1, last + 1):
                    self.assertIsNotNone(picture(pattern.format(n)).getbbox())

    def test_items_of_a_series_differ(self):
        for pattern, numbers in self.SERIES:
            with self.subTest(series=pattern):
                images = [picture(pattern.format(n)).tobytes() for n in numbers]
                self.assertEqual(len(set(images)), len(images))


class SidePanelBoxes(unittest.TestCase):
    # Thumbnail set, its slots in the makeup side panel (x and the y of each slot), shown at scale (1, 0.8).
    ROWS = [("M_EyeLanceThumb{}.png", range(1, 11), 711, (888, 764, 641, 527)),
            ("M_HairThumb{}.png", range(1, 11), 720, (815, 617)),
            ("M_EaringThumb{}.png", range(1, 13), 720, (815, 617)),
            ("M_BowThumb{}.png", range(1, 11), 715, (890, 782, 670, 548)),
            ("M_NeckThumb{}.png", range(1, 13), 707, (837, 703, 557)),
            ("M_sidenone.png", [None], 720, (815, 617))]

    def test_thumbnails_stay_on_screen_and_clear_of_their_neighbours(self):
        for pattern, numbers, x, slots in self.ROWS:
            gap = min(a - b for a, b in zip(slots, slots[1:]))
            for n in numbers:
                with self.subTest(picture=pattern.format(n)):
                    w, h = picture(pattern.format(n)).size
                    self.assertLessEqual(x + w / 2, 768)
                    self.assertLess(h * 0.8, gap)


class Mechanisms(unittest.TestCase):
    def test_the_page_arrow_is_a_round_opaque_button(self):
        image = picture("common_next.png")
        self.assertLessEqual(abs(image.width - 90), 10)
        self.assertEqual(image.getpixel((image.width // 2, image.height // 2))[3], 255)
        self.assertEqual(image.getpixel((image.width // 2 + 30, image.height // 2 - 20))[3], 255)
        self.assertEqual(image.getpixel((0, 0))[3], 0)

    def test_the_round_fade_is_opaque_but_for_its_central_hole(self):
        image = picture("TransitionRoundFade.png")
        self.assertGreaterEqual(image.size, (768, 1024))
        cx, cy = image.width // 2, image.height // 2
        self.assertEqual(image.getpixel((cx, cy))[3], 0)
        self.assertLess(image.getpixel((cx + 37, cy))[3], 255)
        for corner in ((0, 0), (image.width - 1, image.height - 1), (cx + 60, cy), (cx, cy - 60)):
            self.assertEqual(image.getpixel(corner)[3], 255)

    def test_sizes_the_scenes_rely_on(self):
        self.assertEqual(picture("M_Bottompanel.png").size, (768, 268))
        self.assertLessEqual(max(picture("Pencil_Brush.png").size), 100)
        board = picture("Story_StoryBoard.png")
        self.assertLessEqual(abs(board.width - 800), 40)
        box = board.crop((board.width // 2 - 250, board.height // 2 - 100, board.width // 2 + 250, board.height // 2 + 100))
        light = max(sum(box.getpixel((x, y))[:3]) / 3 for x in range(0, 500, 10) for y in range(0, 200, 10))
        self.assertLess(light, 140, "white text must read on the board")

    def test_the_completion_bursts_carry_their_pictures(self):
        for name in ("ToolCompleteParticle", "PhaseCompleteParticle"):
            text = (ASSETS / f"{name}.plist").read_text()
            for key in ("maxParticles", "duration", "particleLifespan", "emitterType", "startColorRed",
                        "finishParticleSize", "sourcePositionVariancex", "blendFuncSource", "textureFileName"):
                self.assertIn(f"<key>{key}</key>", text, f"{name}: {key}")
            self.assertIn(f"<string>{name}.png</string>", text)
            self.assertTrue((ASSETS / f"{name}.png").exists())

    def test_assets_stay_well_under_60_mb(self):
        total = sum(f.stat().st_size for f in ASSETS.iterdir() if f.is_file())
        self.assertLess(total, 60 * 1024 * 1024)


def pieces(mask, threshold=40):
    """How many separate opaque shapes a mask holds (4-connected)."""
    w, h = mask.size
    px = mask.load()
    seen, count = set(), 0
    for start in ((x, y) for y in range(h) for x in range(w)):
        if px[start] < threshold or start in seen:
            continue
        count += 1
        stack = [start]
        seen.add(start)
        while stack:
            x, y = stack.pop()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and px[n] >= threshold:
                    seen.add(n)
                    stack.append(n)
    return count


class BoyRig(unittest.TestCase):
    NAME = "boy-1 body - ani"

    def test_the_boy_has_every_animation_the_studio_plays(self):
        skel = json.loads((ASSETS / f"{self.NAME}.json").read_text())
        wanted = {"Happy_EB", "Idle_EB", "Happy", "Idle", "Idle_Smile_EB", "Idle_Smile", "Laugh_EB", "Laugh", "Left",
                  "Lookaround", "Random", "Right"}
        self.assertLessEqual(wanted, set(skel["animations"]))
        for name in wanted:
            keys = [k["time"] for group in skel["animations"][name].values() for tl in group.values()
                    for channel in tl.values() for k in channel]
            self.assertGreater(max(keys), 0.5, name)

    def test_every_joint_lies_on_both_of_the_parts_it_joins(self):
        skel = json.loads((ASSETS / f"{self.NAME}.json").read_text())
        world = posed.bone_transforms(skel)
        boxes = {}
        for slot in skel["slots"]:
            att = skel["skins"][0]["attachments"][slot["name"]][slot["attachment"]]
            bx, by = world[slot["bone"]][:2]
            boxes.setdefault(slot["bone"], []).append((bx + att["x"], by + att["y"], att["width"], att["height"]))

        def on(bone, point):
            return any(abs(point[0] - x) <= w / 2 and abs(point[1] - y) <= h / 2 for x, y, w, h in boxes.get(bone, []))

        for bone in skel["bones"]:
            parent = bone.get("parent")
            if bone["name"] in boxes and parent in boxes:
                with self.subTest(joint=bone["name"]):
                    pivot = world[bone["name"]][:2]
                    self.assertTrue(on(bone["name"], pivot) and on(parent, pivot), pivot)

    def test_every_animation_keeps_the_boy_in_one_piece(self):
        skel = json.loads((ASSETS / f"{self.NAME}.json").read_text())
        for name, anim in skel["animations"].items():
            times = sorted({k["time"] for group in anim.values() for tl in group.values() for ch in tl.values() for k in ch})
            for t in times[:: max(1, len(times) // 4)] + [(times[0] + times[-1]) / 2]:
                with self.subTest(animation=name, time=t):
                    mask = posed.pose(ASSETS / f"{self.NAME}.json", animation=name, time=t).getchannel("A")
                    self.assertEqual(pieces(mask.resize((200, 256))), 1)

    def test_the_set_up_pose_is_the_whole_boy_standing(self):
        image = posed.pose(ASSETS / f"{self.NAME}.json")
        left, top, right, bottom = image.getbbox()
        self.assertGreater(bottom - top, 750, "from his hair to his soles")
        self.assertLess(abs((left + right) / 2 - 400), 20, "standing on the skeleton's origin")
        # His soles stand a little above the origin, on the studio's shadow: his feet are at the foot of his box.
        feet = [image.getpixel((x, bottom - 10))[3] for x in range(360, 441, 10)]
        self.assertGreater(sum(feet), 0, "his feet")


if __name__ == "__main__":
    unittest.main()
