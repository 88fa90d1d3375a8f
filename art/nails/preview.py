#!/usr/bin/env python3
"""Composes the nail salon from the baked pictures the way the game does, to judge registration.

Fingers are turned and scaled inside the hand layer, polish, patterns and stickers are cut to the nail where its
alpha is above 0.95, the hand layer zooms and turns onto a finger, and the result is shown on the tall phone
(the design space 1.25 times as tall). Writes build/art-sheets/nails-view-*.png.

    python3 art/nails/preview.py [ASSETS_DIR]
"""
import math
import sys
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
from geometry import FINGERS  # noqa: E402

ASSETS = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets"
OUT = ROOT / "build" / "art-sheets"
W, H = 768, 1280          # the phone, in design widths
C = (384, 512)
_cache = {}
MISSING = set()


def pic(name):
    if name not in _cache:
        path = ASSETS / name
        if not path.exists():
            MISSING.add(name)
            _cache[name] = Image.new("RGBA", (2, 2))
        else:
            _cache[name] = Image.open(path).convert("RGBA")
    return _cache[name]


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def node(pos, sx=1.0, sy=None, rot=0.0, pivot=(0, 0)):
    """A node's own transform in its parent's space (y up), turning clockwise about pivot."""
    sy = sx if sy is None else sy
    r = math.radians(rot)
    rs = (math.cos(r) * sx, -math.sin(r) * sx, math.sin(r) * sy, math.cos(r) * sy)
    px, py = pivot
    # parent = pos + pivot + R S (q - pivot)
    e = pos[0] + px - (rs[0] * px + rs[2] * py)
    f = pos[1] + py - (rs[1] * px + rs[3] * py)
    return (rs[0], rs[1], rs[2], rs[3], e, f)


def layer(pos, s=1.0, rot=0.0):
    return node(pos, s, s, rot, C)


PHONE = (1, 0, 0, -1.25, 0, 1280)   # design (y up) to phone pixels (y down)


def draw(canvas, image, m, opacity=1.0):
    """Draws a picture whose centre is at the origin of m's space (y up)."""
    w, h = image.size
    local = (1, 0, 0, -1, -w / 2, h / 2)          # picture pixels to centred, y up
    full = mul(PHONE, mul(m, local))
    a, b, c, d, e, f = full
    det = a * d - b * c
    inv = (d / det, -c / det, (c * f - d * e) / det, -b / det, a / det, (b * e - a * f) / det)
    im = image
    if opacity < 1:
        im = image.copy()
        im.putalpha(im.getchannel("A").point(lambda v: round(v * opacity)))
    out = im.transform(canvas.size, Image.AFFINE, inv, resample=Image.BICUBIC)
    canvas.alpha_composite(out)


def finger_picture(decor, i):
    """One nail in its picture's box: the nail, then what is cut to it."""
    shape = decor.get("shape")
    nail = pic(f"nailview_nailShape_1_{shape}.png" if shape else "nailview_nailShape_default.png")
    w, h = nail.size
    pad = 60
    box = Image.new("RGBA", (w + 2 * pad, h + 2 * pad))
    box.alpha_composite(nail, (pad, pad))
    inner = Image.new("RGBA", box.size)
    f = decor.get("fingers", {}).get(i, decor.get("all", {}))
    if f.get("pattern"):
        inner.alpha_composite(pic(f"NailView_pattern{f['pattern']}.png"), (pad, pad))
    if f.get("polish"):
        inner.alpha_composite(pic(f["polish"]), (pad, pad))
    for name, (dx, dy), rot, sc in f.get("stickers", []):
        s = pic(name)
        s2 = s.resize((round(s.width * sc), round(s.height * sc)), Image.LANCZOS).rotate(-rot, expand=True,
                                                                                        resample=Image.BICUBIC)
        cx, cy = pad + w / 2 + dx, pad + h / 2 - dy
        inner.alpha_composite(s2, (round(cx - s2.width / 2), round(cy - s2.height / 2)))
    stencil = box.getchannel("A").point(lambda v: 255 if v > 0.95 * 255 else 0)
    alpha = Image.composite(inner.getchannel("A"), Image.new("L", box.size, 0), stencil)
    inner.putalpha(alpha)
    box.alpha_composite(inner)
    return box


def scene(view, decor, category=None, page=1, main_page=1, bg=1):
    canvas = Image.new("RGBA", (W, H), (255, 255, 255, 255))
    draw(canvas, pic(f"NailView_bg{bg}.png"), node((384, 512)))
    if view == "hand":
        hand = layer((0, 0), 0.48)
    else:
        rot, pos = {1: (10, (1163, -1190)), 2: (-5, (589, -1595)), 3: (-10, (79, -1754)),
                    4: (-15, (-480, -1505)), 5: (-30, (-1178, -357))}[view]
        hand = layer(pos, 2.2, rot)
    draw(canvas, pic("NailView_hand.png"), mul(hand, node((333, 506))))
    for i, ((x, y), s, turn) in FINGERS.items():
        finger = mul(hand, layer((x - 384, y - 512), s, turn))
        draw(canvas, finger_picture(decor, i), mul(finger, node((384, 512))))
    shape = decor.get("shape")
    over = f"nailview_whiteTransBG{shape}.png" if shape else "nailview_whiteTransBGdefault.png"
    draw(canvas, pic(over), mul(hand, node((384, 759), 2.08)), 100 / 255)
    draw(canvas, pic("_0000_White-Transparent-Layer.png"), mul(hand, node((384, -876), 2.08)), 100 / 255)
    draw(canvas, pic("_0000_White-Transparent-Layer.png"), mul(hand, node((-1213, 759), 2.08)), 100 / 255)
    if view == "hand" and decor.get("ring"):
        draw(canvas, pic(f"NailVIew_ring{decor['ring']}.png"), node((376, 589)))
    btn = (1, 0.8)
    if view != "hand":
        draw(canvas, pic("nailview_removerbottel.png"), node((52, 473)))
        draw(canvas, pic("nailview_removerCotn.png"), node((85, 416)))
    # the sub panel, open on a category page
    if category:
        sub = node((0, 0))
        draw(canvas, pic("NailView_panel2.png"), mul(sub, node((377, 259))))
        if category != 2:
            pages = {1: 3, 2: 1, 3: 3, 4: 7, 5: 7, 6: 6, 7: 4, 8: 3, 9: 3}[category]
            draw(canvas, pic("NailView_Next.png"), mul(sub, node((728, 261), *btn)), 1 if page < pages else 150 / 255)
            draw(canvas, pic("NailView_Previous.png"), mul(sub, node((39, 261), *btn)), 1 if page > 1 else 150 / 255)
        count = {1: 9, 2: 5, 3: 12, 4: 35, 5: 35, 6: 30, 7: 20, 8: 12, 9: 11}[category]
        k = 3 if category == 1 else 5
        ring_slots = [(137, 270), (265, 270), (384, 260), (506, 260), (633, 270), (137, 260), (265, 245),
                      (384, 270), (506, 270), (633, 260), (137, 270), (265, 270)]
        for j in range((page - 1) * k + 1, min(page * k, count) + 1):
            if category == 1:
                slot = [(200, 260), (384, 263), (568, 263)][(j - 1) % 3]
            elif category == 2:
                slot = [(137, 261), (265, 261), (384, 261), (506, 261), (633, 261)][j - 1]
            elif category == 3:
                slot = ring_slots[j - 1]
            else:
                slot = [(137, 270), (265, 270), (384, 270), (506, 270), (633, 270)][(j - 1) % 5]
            draw(canvas, pic(f"NailView_thumb_{category}_{j}.png"), mul(sub, node(slot, *btn)))
    draw(canvas, pic("NailView_panel1.png"), node((377, 84)))
    thumbs = {1: (149, 85), 2: (373, 85), 3: (622, 84), 4: (155, 51), 5: (384, 51), 6: (629, 65), 7: (384, 85),
              8: (218, 84), 9: (539, 83)}
    shown = [1, 2, 3] if view == "hand" else {1: [4, 5, 6], 2: [7], 3: [8, 9]}[main_page]
    for n in shown:
        draw(canvas, pic(f"NailView_mainthumb{n}.png"), node(thumbs[n], *btn))
    if view != "hand":
        draw(canvas, pic("NailView_Next.png"), node((728, 81), *btn), 1 if main_page < 3 else 150 / 255)
        draw(canvas, pic("NailView_Previous.png"), node((39, 81), *btn), 1 if main_page > 1 else 150 / 255)
        draw(canvas, pic("nailview_Apply-all.png"), node((706, 805), *btn))
        draw(canvas, pic("nailview_done.png"), node((706, 960), *btn))
    else:
        draw(canvas, pic("nallView_Camera.png"), node((706, 960), *btn))
        for p in decor.get("hints", []):
            draw(canvas, pic("NailView_taphint.png"), node(p))
    draw(canvas, pic("Menu.png"), node((80, 960), *btn))
    return canvas


HINTS = [(92, 773), (290, 919), (433, 931), (571, 841), (656, 505)]
DECORATED = {
    "shape": 3, "ring": 1,
    "fingers": {
        1: {"polish": "NailView_color3.png", "stickers": [("NailView_diamond1.png", (0, -40), 0, 0.9)]},
        2: {"polish": "NailView_glitter5.png"},
        3: {"pattern": 4, "stickers": [("NailVIew_clipart2.png", (0, 30), 15, 1.0)]},
        4: {"polish": "NailView_glow8.png"},
        5: {"pattern": 11},
    },
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    jobs = {
        "hand-bare": ("hand", {"hints": HINTS}, {}),
        "hand-decorated": ("hand", DECORATED, {"bg": 3}),
    }
    for i in range(1, 6):
        jobs[f"finger{i}"] = (i, DECORATED, {"category": 4 + (i % 3), "bg": i + 1})
    for shape in range(1, 6):
        d = {"shape": shape, "all": {"polish": f"NailView_color{shape * 6}.png"}}
        jobs[f"shape{shape}"] = ("hand", d, {"category": 2})
        jobs[f"shape{shape}-finger"] = (3, d, {})
    for name, (view, decor, kw) in jobs.items():
        try:
            scene(view, decor, **kw).convert("RGB").save(OUT / f"nails-view-{name}.png")
        except FileNotFoundError as err:
            print(f"{name}: {err.filename} not baked yet")
    if MISSING:
        print("not baked yet:", " ".join(sorted(MISSING)[:12]), "..." if len(MISSING) > 12 else "")
    print(f"views in {OUT}")


if __name__ == "__main__":
    main()
