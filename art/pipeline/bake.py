"""art/bake: turns every scene folder under art/ into the files the game loads from assets/.

A scene folder is any folder of art/ holding an exports.tsv, a *.rig, a particles/ or a files/ folder. Everything is
baked into a temporary folder first and moved into assets/ only when the whole run succeeded, so a bad source leaves
assets/ as it was.
"""
import argparse
import io
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from PIL import Image  # noqa: E402

import particles  # noqa: E402
import rig  # noqa: E402
import sheet  # noqa: E402
import svg  # noqa: E402
from tables import ArtError, expand, parse_pair, parse_range, read_palette, read_rows, read_swaps  # noqa: E402

ART = Path(__file__).resolve().parent.parent
ROOT = ART.parent
OPTIONS = {"scale", "swap", "svg", "flat", "blank", "mirror", "sheetonly", "opaque", "card", "fit"}


class Export:
    """One picture to write: where its drawing is, which part of it, and how large."""

    def __init__(self, scene, output, source, element, centre, size, scale=(1.0, 1.0), swaps=(), flat=False,
                 blank=False, mirror=False, sheet_only=False, opaque=False, card=None, fit=None, where=""):
        self.scene, self.output, self.source, self.element = scene, output, source, element
        self.centre, self.size, self.scale, self.swaps = centre, size, scale, swaps
        self.flat, self.blank, self.mirror, self.sheet_only, self.opaque = flat, blank, mirror, sheet_only, opaque
        self.card, self.fit, self.where = card, fit, where

    def bake(self):
        """Returns the finished PNG bytes."""
        w, h = self.size
        if self.blank:
            image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        else:
            text = svg.isolate(self.source, self.element, self.swaps)
            centre, scale = (self.centre, self.scale) if self.fit is None else self.fitted(text)
            png = svg.render(svg.frame(text, centre, self.size, scale), self.size, self.where)
            image = Image.open(io.BytesIO(png)).convert("RGBA")
            if self.mirror:
                image = image.transpose(Image.FLIP_LEFT_RIGHT)
            if self.card:
                card_source, card_element = self.card
                card_text = svg.isolate(card_source, card_element)
                card_png = svg.render(svg.frame(card_text, (w / 2, h / 2), self.size, (1.0, 1.0)), self.size,
                                      self.where)
                image = Image.alpha_composite(Image.open(io.BytesIO(card_png)).convert("RGBA"), image)
            if self.opaque:
                background = Image.new("RGBA", image.size, (255, 255, 255, 255))
                image = Image.alpha_composite(background, image)
        return encode(image, self.flat)


    FIT_AREA = (1200, 1200)

    def fitted(self, text):
        """Centre and scale that fit the drawing's own box into the picture, leaving a margin on every side."""
        big = svg.render(svg.frame(text, self.centre, self.FIT_AREA, (1.0, 1.0)), self.FIT_AREA, self.where)
        box = Image.open(io.BytesIO(big)).getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
        if box is None:
            raise ArtError(f"{self.where}: {self.element} draws nothing to fit")
        left, top, right, bottom = box
        cx = self.centre[0] - self.FIT_AREA[0] / 2 + (left + right) / 2
        cy = self.centre[1] - self.FIT_AREA[1] / 2 + (top + bottom) / 2
        room = 1 - 2 * self.fit
        s = min(self.size[0] * room / (right - left), self.size[1] * room / (bottom - top), self.scale[0] * 4)
        return (cx, cy), (s, s)


def encode(image, flat=False):
    """PNG bytes, the same for the same pixels; flat pictures go through an 8-bit palette."""
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    data = out.getvalue()
    if flat and shutil.which("pngquant"):
        run = subprocess.run(["pngquant", "--speed", "1", "--strip", "--quality", "80-100", "256", "-"],
                             input=data, capture_output=True)
        if run.returncode == 0 and run.stdout and len(run.stdout) < len(data):
            data = run.stdout
    return data


def scenes_under(art):
    found = {}
    for folder in sorted(p for p in art.iterdir() if p.is_dir()):
        if folder.name in ("pipeline", "sound") or folder.name.startswith((".", "_")):
            continue
        if (folder / "exports.tsv").exists() or list(folder.glob("*.rig")) or (folder / "particles").is_dir() \
                or (folder / "files").is_dir():
            found[folder.name] = folder
    if (art / "sound" / "bake.py").exists():
        found["sound"] = art / "sound"
    return found


def read_exports(scene, folder, palette, sample):
    table = folder / "exports.tsv"
    if not table.exists():
        return []
    exports = []
    for number, fields in read_rows(table):
        where = f"{table}:{number}"
        if len(fields) < 5:
            raise ArtError(f"{where}: a row needs output, source, element, centre and size")
        head, opts = fields[:5], fields[5:]
        loops, flags = {}, {}
        for opt in opts:
            key, _, value = opt.partition("=")
            if key in OPTIONS:
                flags[key] = value
            elif value:
                loops[key] = parse_range(value)
            else:
                raise ArtError(f"{where}: unknown option {opt!r}")
        combos = list(expand(head + [flags.get("swap", "")], loops))
        if sample:
            combos = combos[:1]
        for _env, (output, source, element, centre, size, swap) in combos:
            swaps = ()
            if swap:
                swap_file, _, key = swap.partition(":")
                swap_table = read_swaps(folder / swap_file, palette)
                if key not in swap_table:
                    raise ArtError(f"{where}: {swap_file} has no row {key!r}")
                swaps = swap_table[key]
            width, height = parse_pair(size, where, int, "x")
            cx, cy = parse_pair(centre, where)
            if "svg" not in flags:
                cy = svg.SCENE_HEIGHT - cy
            scale = parse_pair(flags["scale"], where) if flags.get("scale") else (1.0, 1.0)
            src = None if source == "-" else (folder / source)
            if src is not None and not src.exists():
                raise ArtError(f"{where}: no source {source!r}")
            card = None
            if flags.get("card"):
                card_file, _, card_element = flags["card"].partition("#")
                if not (folder / card_file).exists() or not card_element:
                    raise ArtError(f"{where}: card=FILE#ELEMENT, and {card_file!r} must exist")
                card = (folder / card_file, card_element)
            fit = float(flags["fit"]) if flags.get("fit") else None
            exports.append(Export(scene, output, src, element, (cx, cy), (width, height), scale, swaps,
                                  "flat" in flags, "blank" in flags or src is None, "mirror" in flags,
                                  "sheetonly" in flags, "opaque" in flags, card, fit, where))
    return exports


def bake_sound(folder, out, sample):
    cmd = [sys.executable, str(folder / "bake.py"), "--out", str(out)]
    if sample:
        cmd += ["--only", "tap button.mp3"]
    run = subprocess.run(cmd, capture_output=True, text=True)
    if run.returncode != 0:
        raise ArtError(f"{folder / 'bake.py'}: failed: {run.stderr.strip()[-800:]}")


def main(argv=None):
    parser = argparse.ArgumentParser(prog="art/bake", description="Bakes art/ into assets/.")
    parser.add_argument("scenes", nargs="*", help="scene folders to bake (default: all)")
    parser.add_argument("--sample", action="store_true", help="bake the first item of every row into build/")
    parser.add_argument("--sheet", action="store_true", help="also write a contact sheet per scene under build/")
    parser.add_argument("--assets", default=str(ROOT / "assets"), help=argparse.SUPPRESS)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help=argparse.SUPPRESS)
    args = parser.parse_args(argv)

    try:
        palette = read_palette(ART / "palette.gpl")
        available = scenes_under(ART)
        wanted = args.scenes or [s for s in available if not (args.sample and s == "sound")]
        for name in wanted:
            if name not in available:
                raise ArtError(f"no scene folder art/{name} (scenes: {', '.join(available)})")
        # A sample proves the pipeline still works without touching the committed assets.
        assets = ROOT / "build" / "art-sample" if args.sample else Path(args.assets)
        assets.mkdir(parents=True, exist_ok=True)
        (ROOT / "build").mkdir(exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="bake-", dir=ROOT / "build") as tmp:
            tmp = Path(tmp)
            written = bake_all(wanted, available, palette, tmp, args)
            for name in sorted(written):
                if (tmp / name).is_file():
                    os.replace(tmp / name, assets / name)
            if args.sheet:
                for scene in wanted:
                    if scene != "sound":
                        made = sheet.write(scene, available[scene], [n for n, s in written.items() if s == scene],
                                           assets, tmp / "_sheetonly", ROOT / "build" / "art-sheets")
                        print(f"sheet {made}")
    except ArtError as err:
        print(f"art/bake: error: {err}", file=sys.stderr)
        print("art/bake: assets/ left as it was", file=sys.stderr)
        return 1
    print(f"art/bake: {len(written)} files into {assets}")
    return 0


def bake_all(wanted, available, palette, tmp, args):
    """Bakes every wanted scene into tmp; returns {file name: scene}. Raises ArtError on the first bad source."""
    written, exports = {}, []
    for scene in wanted:
        folder = available[scene]
        if scene == "sound":
            bake_sound(folder, tmp, args.sample)
            for f in tmp.glob("*.mp3"):
                written.setdefault(f.name, "sound")
            continue
        exports += read_exports(scene, folder, palette, args.sample)
    seen = {}
    for e in exports:
        if e.output in seen and not e.sheet_only:
            raise ArtError(f"{e.where}: {e.output} is also written by {seen[e.output]}")
        seen[e.output] = e.where

    (tmp / "_sheetonly").mkdir()

    def one(e):
        data = e.bake()
        target = (tmp / "_sheetonly" if e.sheet_only else tmp) / e.output
        target.write_bytes(data)
        return e

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for e in pool.map(one, exports):
            if not e.sheet_only:
                written[e.output] = e.scene
    for scene in wanted:
        if scene == "sound":
            continue
        folder = available[scene]
        for made in particles.bake_folder(folder / "particles", tmp, palette, args.sample):
            written[made] = scene
        for rig_file in sorted(folder.glob("*.rig")):
            for made in rig.bake(rig_file, tmp, args.jobs):
                written[made] = scene
        files = folder / "files"
        if files.is_dir():
            for f in sorted(files.iterdir()):
                if f.is_file():
                    shutil.copyfile(f, tmp / f.name)
                    written[f.name] = scene
    return written


if __name__ == "__main__":
    sys.exit(main())
