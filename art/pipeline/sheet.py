"""Contact sheets: every picture a scene baked, and the scene's stages (layers composed as the game places them).

A scene's stage.tsv composes pictures the way a scene shows them, so that registration can be judged by eye:

    [stage NAME  WxH  squeeze]           squeeze is the layer's vertical scale (0.8 for the girl's scenes)
    FILE  X,Y  [scale=SX,SY] [hue=RADIANS] [y=OFFSET]      scene position of the picture's centre, back to front
    RIG.json  X,Y  [scale=S] [anim=NAME@SECONDS]            a rig, its origin at X,Y, posed at a moment
"""
import math
from pathlib import Path

from PIL import Image, ImageDraw

import posed

from hue import hue_rotate
from tables import ArtError, expand, parse_pair, parse_range, read_rows

TILE = 180


def checker(size, step=12):
    image = Image.new("RGBA", size, (236, 230, 240, 255))
    draw = ImageDraw.Draw(image)
    for y in range(0, size[1], step):
        for x in range((y // step) % 2 * step, size[0], 2 * step):
            draw.rectangle([x, y, x + step - 1, y + step - 1], fill=(250, 246, 250, 255))
    return image


def read_stages(path):
    """Reads the stages; a header may end in NAME=RANGE to repeat the stage with {NAME} filled in."""
    stages = []
    for stage in _read_stage_blocks(path):
        loops = stage.pop("loops")
        if not loops:
            stages.append(stage)
            continue
        for _env, fields in expand([stage["name"]] + [l[0] for l in stage["layers"]], loops):
            copy = dict(stage)
            copy["name"] = fields[0]
            copy["layers"] = [(f,) + l[1:] for f, l in zip(fields[1:], stage["layers"])]
            stages.append(copy)
    return stages


def _read_stage_blocks(path):
    stages, current = [], None
    for number, f in read_rows(path):
        where = f"{path}:{number}"
        if f[0].startswith("[stage"):
            words = " ".join(f).strip("[]").split()
            if len(words) < 3:
                raise ArtError(f"{where}: [stage NAME WxH [squeeze]]")
            loops = {w.split("=")[0]: parse_range(w.split("=")[1]) for w in words[3:] if "=" in w}
            plain = [w for w in words[3:] if "=" not in w]
            current = {"name": words[1], "size": parse_pair(words[2], where, int, "x"),
                       "squeeze": float(plain[0]) if plain else 1.0, "layers": [], "loops": loops}
            stages.append(current)
        elif current is None:
            raise ArtError(f"{where}: a layer before any [stage]")
        else:
            opts = dict(o.split("=", 1) for o in f[2:] if "=" in o)
            anim = opts.get("anim", "")
            current["layers"].append((f[0], parse_pair(f[1], where),
                                      parse_pair(opts.get("scale", "1"), where), float(opts.get("hue", 0)),
                                      float(opts.get("y", 0)), anim, where))
    return stages


def compose(stage, find):
    """Draws a stage: scene y up, the layer squeezed about y 512 as the game does, shown at true proportion."""
    w, h = stage["size"]
    image = checker((w, h))
    for name, (x, y), (sx, sy), hue, dy, anim, where in stage["layers"]:
        path = find(name)
        if path is None:
            raise ArtError(f"{where}: {name} was not baked")
        if name.endswith(".json"):
            # A rig: its set-up pose, the skeleton's origin at the given point.
            animation, _, moment = anim.partition("@")
            posed_image = posed.pose(path, size=(1000, 1200), origin=(500, 1100), animation=animation or None,
                                     time=float(moment or 0))
            pic = posed_image.resize((round(1000 * sx), round(1200 * sy)), Image.LANCZOS)
            left, top = x - 500 * sx, (512 + h / 2 - y) - 1100 * sy
            image.alpha_composite(pic, (round(left), round(top)))
            continue
        pic = hue_rotate(Image.open(path).convert("RGBA"), hue)
        pic = pic.resize((max(1, round(pic.width * sx)), max(1, round(pic.height * sy))), Image.LANCZOS)
        # A squeezed layer shows at true proportion on the tall phone, so the stage draws it unsqueezed,
        # centred on y 512: a 1280-high stage spans scene y 1152 down to -128.
        top = (512 + h / 2 - (y + dy)) - pic.height / 2
        image.alpha_composite(pic, (round(x - pic.width / 2), round(top)))
    return image


def write(scene, folder, names, assets, extra, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)

    def find(name):
        # Pictures of other scenes (a rig in a stage, say) are found among the committed assets.
        for base in (extra, assets, Path(__file__).resolve().parents[2] / "assets"):
            if (Path(base) / name).exists():
                return Path(base) / name
        return None

    tiles = []
    stage_file = folder / "stage.tsv"
    if stage_file.exists():
        for stage in read_stages(stage_file):
            image = compose(stage, find)
            image.save(out_dir / f"{scene}-{stage['name']}.png")
            tiles.append((stage["name"], image))
    if tiles:
        # All stages side by side at 40%, to judge the scene as a whole.
        small = [im.resize((round(im.width * 0.4), round(im.height * 0.4)), Image.LANCZOS) for _n, im in tiles]
        per_row = 6
        rows_of = [small[i:i + per_row] for i in range(0, len(small), per_row)]
        width = max(sum(im.width + 8 for im in row) for row in rows_of)
        height = sum(max(im.height for im in row) + 8 for row in rows_of)
        board = Image.new("RGBA", (width, height), (255, 255, 255, 255))
        y = 0
        for row in rows_of:
            x = 0
            for im in row:
                board.alpha_composite(im, (x, y))
                x += im.width + 8
            y += max(im.height for im in row) + 8
        board.convert("RGB").save(out_dir / f"{scene}-stages.png")
    for name in sorted(n for n in names if n.endswith(".png")):
        path = find(name)
        if path:
            tiles.append((name, Image.open(path).convert("RGBA")))
    cols = 8
    rows = max(1, math.ceil(len(tiles) / cols))
    sheet = Image.new("RGBA", (cols * TILE, rows * (TILE + 16)), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    for i, (name, pic) in enumerate(tiles):
        cx, cy = (i % cols) * TILE, (i // cols) * (TILE + 16)
        bg = checker((TILE - 4, TILE - 4))
        pic = pic.copy()
        pic.thumbnail((TILE - 8, TILE - 8), Image.LANCZOS)
        bg.alpha_composite(pic, ((bg.width - pic.width) // 2, (bg.height - pic.height) // 2))
        sheet.paste(bg, (cx + 2, cy + 2))
        draw.text((cx + 3, cy + TILE), name[:30], fill=(60, 20, 64, 255))
    target = out_dir / f"{scene}.png"
    sheet.convert("RGB").save(target)
    return target
