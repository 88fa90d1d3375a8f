"""Poses a baked rig at given times and draws it where a scene puts it, to judge animation by eye.

    python3 art/menus/draw/preview.py "View 2" Entry 0,0.5,1 --at 400,-5 --scale 1,0.8 --out build/view2.png
(it needs Pillow, as the baker does)
Positions are the scene's (y up); the picture is drawn at true proportion (y scaled by 1.25 about 512 when
--tall is given, as the game's tall window shows an unsqueezed scene).
"""
import argparse
import json
import math
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[3]


def bezier_y(c, t):
    c1, c2, c3, c4 = c
    lo, hi = 0.0, 1.0
    for _ in range(30):
        m = (lo + hi) / 2
        x = 3 * (1 - m) ** 2 * m * c1 + 3 * (1 - m) * m * m * c3 + m ** 3
        lo, hi = (m, hi) if x < t else (lo, m)
    m = (lo + hi) / 2
    return 3 * (1 - m) ** 2 * m * c2 + 3 * (1 - m) * m * m * c4 + m ** 3


def sample(keys, t, fields, defaults):
    if not keys or t < keys[0]["time"]:
        return None
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"])
            c = a.get("curve")
            if c == "stepped":
                u = 0
            elif isinstance(c, (int, float)):
                u = bezier_y((c, a.get("c2", 0), a.get("c3", 1), a.get("c4", 1)), u)
            return [a.get(k, d) + (b.get(k, d) - a.get(k, d)) * u for k, d in zip(fields, defaults)]
    last = keys[-1]
    return [last.get(k, d) for k, d in zip(fields, defaults)]


def mul(m, n):
    a, b, c, d, e, f = m
    g, h, i, j, k, l = n
    return (a * g + b * j, a * h + b * k, a * i + b * l + c, d * g + e * j, d * h + e * k, d * i + e * l + f)


def pose(name, anim, t, assets):
    sk = json.loads((assets / f"{name}.json").read_text())
    regions, page = {}, None
    lines = (assets / f"{name}.atlas").read_text().splitlines()
    cur = None
    for ln in lines:
        if not ln.strip():
            continue
        if not ln.startswith(" ") and ":" not in ln:
            if ln.endswith(".png") and page is None:
                page = Image.open(assets / ln).convert("RGBA")
            else:
                cur = regions.setdefault(ln, {})
        elif cur is not None and ":" in ln:
            k, v = ln.strip().split(":", 1)
            cur[k] = [int(x) for x in v.split(",")] if k in ("xy", "size", "orig", "offset") else v.strip()
    a = sk["animations"].get(anim, {}) if anim else {}
    world = {}
    for b in sk["bones"]:
        x, y, rot = b.get("x", 0), b.get("y", 0), b.get("rotation", 0)
        sx, sy = b.get("scaleX", 1), b.get("scaleY", 1)
        tl = a.get("bones", {}).get(b["name"], {})
        v = sample(tl.get("rotate"), t, ["angle"], [0])
        if v:
            rot += v[0]
        v = sample(tl.get("translate"), t, ["x", "y"], [0, 0])
        if v:
            x, y = x + v[0], y + v[1]
        v = sample(tl.get("scale"), t, ["x", "y"], [1, 1])
        if v:
            sx, sy = sx * v[0], sy * v[1]
        r = math.radians(rot)
        local = (math.cos(r) * sx, -math.sin(r) * sy, x, math.sin(r) * sx, math.cos(r) * sy, y)
        world[b["name"]] = mul(world[b["parent"]], local) if "parent" in b else local
    skin = sk["skins"][0]["attachments"]
    draws = []
    for s in sk["slots"]:
        att = s.get("attachment")
        keys = a.get("slots", {}).get(s["name"], {}).get("attachment")
        if keys and t >= keys[0]["time"]:
            att = [k for k in keys if k["time"] <= t][-1]["name"]
        if att:
            draws.append((world[s["bone"]], skin[s["name"]][att], regions[att]))
    return draws, page


def render(canvas, draws, page, at, scale, tall):
    W, H = canvas.size
    for m, att, reg in draws:
        x0, y0 = reg["xy"]
        w, h = reg["size"]
        ow, oh = reg.get("orig", [w, h])
        ox, oy = reg.get("offset", [0, 0])
        pic = page.crop((x0, y0, x0 + w, y0 + h))
        # packed pixel (u, v) -> attachment space
        ax = att["x"] - ow / 2 + ox
        ay = att["y"] - oh / 2 + oy + h
        to_att = (1, 0, ax, 0, -1, ay)
        node = (scale[0], 0, at[0], 0, scale[1], at[1])
        full = mul(node, mul(m, to_att))
        # scene -> stage pixels
        k = 1.25 if tall else 1.0
        stage = (1, 0, 0, 0, -k, H / 2 + 512 * k)
        full = mul(stage, full)
        a, b, c, d, e, f = full
        det = a * e - b * d
        if abs(det) < 1e-9:
            continue
        inv = (e / det, -b / det, (b * f - e * c) / det, -d / det, a / det, (d * c - a * f) / det)
        layer = pic.transform((W, H), Image.AFFINE, inv, Image.BILINEAR)
        canvas.alpha_composite(layer)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("rig")
    p.add_argument("anim")
    p.add_argument("times")
    p.add_argument("--at", default="384,512")
    p.add_argument("--scale", default="1,1")
    p.add_argument("--tall", action="store_true")
    p.add_argument("--under", help="a stage picture to draw on")
    p.add_argument("--out", required=True)
    args = p.parse_args()
    assets = ROOT / "assets"
    at = [float(v) for v in args.at.split(",")]
    sc = [float(v) for v in args.scale.split(",")]
    frames = []
    for t in [float(v) for v in args.times.split(",")]:
        base = Image.open(args.under).convert("RGBA") if args.under else Image.new("RGBA", (768, 1280), (236, 230, 240, 255))
        draws, page = pose(args.rig, args.anim if args.anim != "-" else None, t, assets)
        render(base, draws, page, at, sc, args.tall)
        frames.append(base)
    w = frames[0].width // 2
    strip = Image.new("RGBA", (w * len(frames), frames[0].height // 2), (255, 255, 255, 255))
    for i, fr in enumerate(frames):
        strip.paste(fr.resize((w, fr.height // 2), Image.LANCZOS), (i * w, 0))
    strip.convert("RGB").save(args.out)


if __name__ == "__main__":
    main()
