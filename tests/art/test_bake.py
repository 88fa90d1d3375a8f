"""The baker: same sources give the same bytes, a bad source leaves assets/ alone, and tables expand as documented."""
import io
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art" / "pipeline"))
import posed  # noqa: E402


ROOT = Path(__file__).resolve().parents[2]
BAKE = ROOT / "art" / "pipeline" / "bake.py"

DRAWING = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 -128 768 1280">
  <defs><radialGradient id="g"><stop offset="0" stop-color="#ff8fbb"/><stop offset="1" stop-color="#b82d6f"/></radialGradient></defs>
  <g id="dot"><circle cx="100" cy="924" r="40" fill="url(#g)"/></g>
  <g id="pair"><use xlink:href="#dot"/><use xlink:href="parts.svg#square"/></g>
  <g id="body"><rect x="90" y="700" width="20" height="200" fill="#84dfc0"/></g>
  <g id="arm"><rect x="110" y="720" width="60" height="16" fill="#ffc943"/></g>
</svg>"""
PARTS = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 768 1024">
  <defs><linearGradient id="g"><stop offset="0" stop-color="#2f69ad"/></linearGradient></defs>
  <g id="square"><rect x="150" y="900" width="30" height="30" fill="url(#g)"/></g>
</svg>"""
EXPORTS = """
# output        source        element  centre     size     options
dot{n}.png      drawing.svg   dot      100,100    96x96    n=1..3 swap=colours.tsv:{n}
pair.png        drawing.svg   pair     130,100    160x96
none.png        -             -        0,0        20x20    blank
fit.png         drawing.svg   dot      0,0        64x64    fit=0.1
"""
COLOURS = """
1
2   rose-base=#00ff00
3   #b82d6f=#0000ff  rose-base=#0000ff
"""
RIG = """
source drawing.svg
origin 100,100
[bones]
root  -     100,100
arm   root  110,296
[slots]
body  root  body   body   100,224   24x204
arm   arm   arm    arm    140,296   64x20
[animation Wave]
arm   rotate  0    0   ease
arm   rotate  0.5  30
"""
PARTICLE = """
texture ../bits.svg spark 16x16
maxParticles 20
startColor 1 0.5 0.25 1
"""
BITS = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><g id="spark"><circle cx="8" cy="8" r="6" fill="#fff"/></g></svg>"""


class Fixture:
    """A throw-away art tree with one scene, baked into its own assets folder."""

    def __init__(self):
        self.dir = Path(tempfile.mkdtemp(prefix="art-test-"))
        self.art = self.dir / "art"
        (self.art / "pipeline").mkdir(parents=True)
        for f in (ROOT / "art" / "pipeline").glob("*.py"):
            shutil.copy(f, self.art / "pipeline" / f.name)
        shutil.copy(ROOT / "art" / "palette.gpl", self.art / "palette.gpl")
        scene = self.art / "demo"
        (scene / "particles").mkdir(parents=True)
        (scene / "drawing.svg").write_text(DRAWING)
        (scene / "parts.svg").write_text(PARTS)
        (scene / "exports.tsv").write_text(EXPORTS)
        (scene / "colours.tsv").write_text(COLOURS)
        (scene / "demo.rig").write_text(RIG)
        (scene / "bits.svg").write_text(BITS)
        (scene / "particles" / "Spark.particle").write_text(PARTICLE)
        self.assets = self.dir / "assets"
        self.assets.mkdir()

    def bake(self, *args):
        return subprocess.run([sys.executable, str(self.art / "pipeline" / "bake.py"), "--assets", str(self.assets),
                               *args], capture_output=True, text=True)

    def files(self):
        return {f.name: f.read_bytes() for f in sorted(self.assets.iterdir())}

    def close(self):
        shutil.rmtree(self.dir)


class BakeTest(unittest.TestCase):
    def assertColour(self, pixel, expected):
        self.assertLessEqual(max(abs(a - b) for a, b in zip(pixel[:3], expected)), 4, (pixel, expected))

    def setUp(self):
        self.fx = Fixture()

    def tearDown(self):
        self.fx.close()

    def test_same_sources_give_the_same_bytes(self):
        self.assertEqual(self.fx.bake().returncode, 0)
        first = self.fx.files()
        for f in self.fx.assets.iterdir():
            f.unlink()
        self.assertEqual(self.fx.bake("demo").returncode, 0)
        self.assertEqual(self.fx.files(), first)
        self.assertEqual(set(first), {"dot1.png", "dot2.png", "dot3.png", "pair.png", "none.png", "demo.png",
                                      "demo.atlas", "demo.json", "Spark.plist", "Spark.png", "fit.png"})

    def test_a_bad_source_names_itself_and_leaves_assets_as_they_were(self):
        (self.fx.assets / "keep.png").write_bytes(b"old")
        cases = {
            "broken drawing": ("drawing.svg", DRAWING.replace("</svg>", "")),
            "missing element": ("exports.tsv", EXPORTS + "x.png drawing.svg nothing 0,0 10x10\n"),
            "unknown option": ("exports.tsv", EXPORTS + "x.png drawing.svg dot 0,0 10x10 sparkly\n"),
            "missing part": ("parts.svg", PARTS.replace('id="square"', 'id="round"')),
            "one id twice": ("drawing.svg", DRAWING.replace('id="body"', 'id="g"')),
            "unknown particle key": ("particles/Spark.particle", PARTICLE + "wobble 3\n"),
            "rig with an unknown bone": ("demo.rig", RIG + "elbow rotate 0 1\n"),
        }
        for label, (name, text) in cases.items():
            with self.subTest(label):
                path = self.fx.art / "demo" / name
                good = path.read_text()
                path.write_text(text)
                run = self.fx.bake()
                path.write_text(good)
                self.assertEqual(run.returncode, 1)
                self.assertIn("demo", run.stderr)
                self.assertEqual(self.fx.files(), {"keep.png": b"old"})

    def test_series_rows_swap_colours_and_blanks_are_empty(self):
        self.assertEqual(self.fx.bake().returncode, 0)
        centre = [Image.open(self.fx.assets / f"dot{n}.png").convert("RGBA").getpixel((48, 48)) for n in (1, 2, 3)]
        self.assertColour(centre[0], (0xff, 0x8f, 0xbb))
        self.assertColour(centre[1], (0x00, 0xff, 0x00))
        self.assertColour(centre[2], (0x00, 0x00, 0xff))
        self.assertIsNone(Image.open(self.fx.assets / "none.png").getbbox())
        # A fitted thumbnail finds its drawing wherever it lies and fills the picture but for the margin.
        left, top, right, bottom = Image.open(self.fx.assets / "fit.png").getchannel("A").getbbox()
        self.assertLessEqual(abs((left + right) / 2 - 32), 1.5)
        self.assertLessEqual(abs((right - left) - 64 * 0.8), 3)
        # The part from parts.svg comes along with its own gradient, whose id clashes with the drawing's.
        pair = Image.open(self.fx.assets / "pair.png").convert("RGBA")
        self.assertColour(pair.getpixel((80 + 165 - 130, 48 + 915 - 924)), (0x2f, 0x69, 0xad))
        self.assertColour(pair.getpixel((80 - 30, 48)), (0xff, 0x8f, 0xbb))

    def test_a_rig_bakes_into_a_set_up_pose_that_is_the_drawing(self):
        self.assertEqual(self.fx.bake().returncode, 0)
        skel = json.loads((self.fx.assets / "demo.json").read_text())
        self.assertEqual([b["name"] for b in skel["bones"]], ["root", "arm"])
        self.assertEqual((skel["bones"][0]["x"], skel["bones"][0]["y"]), (0, 0))
        self.assertEqual((skel["bones"][1]["x"], skel["bones"][1]["y"]), (10, 196))
        wave = skel["animations"]["Wave"]["bones"]["arm"]["rotate"]
        self.assertEqual([k["time"] for k in wave], [0, 0.5])
        self.assertIn("curve", wave[0])
        pose = posed.pose(self.fx.assets / "demo.json", size=(300, 400), origin=(150, 350))
        # The arm's yellow bar starts at drawing x 110, scene y 296: 10 right of and 196 above the origin.
        self.assertEqual(pose.getpixel((150 + 40, 350 - 296 + 100))[:3], (0xff, 0xc9, 0x43))
        self.assertEqual(pose.getpixel((150, 350 - 124))[:3], (0x84, 0xdf, 0xc0))

    def test_a_particle_file_becomes_a_plist_with_its_picture(self):
        self.assertEqual(self.fx.bake().returncode, 0)
        plist = (self.fx.assets / "Spark.plist").read_text()
        for line in ("<key>maxParticles</key>\n\t<integer>20</integer>", "<key>startColorGreen</key>\n\t<real>0.5</real>",
                     "<key>textureFileName</key>\n\t<string>Spark.png</string>", "<key>textureImageData</key>"):
            self.assertIn(line, plist)
        self.assertEqual(Image.open(io.BytesIO((self.fx.assets / "Spark.png").read_bytes())).size, (16, 16))

    def test_sample_bakes_outside_assets(self):
        run = subprocess.run([sys.executable, str(self.fx.art / "pipeline" / "bake.py"), "--sample"],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        sample = self.fx.dir / "build" / "art-sample"
        self.assertIn("dot1.png", {f.name for f in sample.iterdir()})
        self.assertNotIn("dot2.png", {f.name for f in sample.iterdir()})


if __name__ == "__main__":
    unittest.main()
