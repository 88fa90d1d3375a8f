"""Draws a baked rig from its JSON and atlas, in its set-up pose or at a moment of an animation.

It places regions the way the game's runtime does (bones parent to child, angles counter-clockwise, y up), so a
contact sheet can show a rig, and a test can check that its joints hold together while it moves. Curves are read
as linear: close enough to judge a pose.
"""
import json
import math
from pathlib import Path

from PIL import Image


def read_atlas(path):
    pages, regions, page, region = {}, {}, None, None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            page = region = None
            continue
        if page is None:
            page = line.strip()
            pages[page] = Image.open(Path(path).parent / page).convert("RGBA")
            continue
        if ":" in line and (line.startswith(" ") or region is None):
            key, value = (p.strip() for p in line.split(":", 1))
            if region is not None:
                regions[region][key] = value
            continue
        region = line.strip()
        regions[region] = {"page": page}
    return pages, regions


def _sample(keys, time, fields, default):
    """The keyed value at time: the set-up default before the first key, the last after the last."""
    if not keys or time < keys[0].get("time", 0):
        return default
    for a, b in zip(keys, keys[1:]):
        ta, tb = a.get("time", 0), b.get("time", 0)
        if ta <= time < tb:
            if a.get("curve") == "stepped" or tb == ta:
                return tuple(a.get(f, d) for f, d in zip(fields, default))
            u = (time - ta) / (tb - ta)
            return tuple(a.get(f, d) + (b.get(f, d) - a.get(f, d)) * u for f, d in zip(fields, default))
    return tuple(keys[-1].get(f, d) for f, d in zip(fields, default))


def bone_transforms(skel, animation=None, time=0.0):
    """World (x, y, angle, scale x, scale y) of every bone."""
    timelines = skel.get("animations", {}).get(animation, {}).get("bones", {}) if animation else {}
    world = {}
    for bone in skel["bones"]:
        tl = timelines.get(bone["name"], {})
        (angle,) = _sample(tl.get("rotate", []), time, ("angle",), (0.0,))
        dx, dy = _sample(tl.get("translate", []), time, ("x", "y"), (0.0, 0.0))
        sx, sy = _sample(tl.get("scale", []), time, ("x", "y"), (1.0, 1.0))
        x, y = bone.get("x", 0) + dx, bone.get("y", 0) + dy
        rot = bone.get("rotation", 0) + angle
        sx, sy = sx * bone.get("scaleX", 1), sy * bone.get("scaleY", 1)
        parent = bone.get("parent")
        if parent:
            px, py, prot, psx, psy = world[parent]
            c, s = math.cos(math.radians(prot)), math.sin(math.radians(prot))
            x, y = px + (x * psx) * c - (y * psy) * s, py + (x * psx) * s + (y * psy) * c
            rot, sx, sy = prot + rot, psx * sx, psy * sy
        world[bone["name"]] = (x, y, rot, sx, sy)
    return world


def pose(json_path, size=(800, 1024), origin=(400, 976), animation=None, time=0.0):
    """The rig on a transparent canvas, the skeleton origin at `origin` (image pixels, y down)."""
    skel = json.loads(Path(json_path).read_text(encoding="utf-8"))
    pages, regions = read_atlas(Path(json_path).with_suffix(".atlas"))
    world = bone_transforms(skel, animation, time)
    slot_keys = skel.get("animations", {}).get(animation, {}).get("slots", {}) if animation else {}
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    attachments = skel["skins"][0]["attachments"]
    for slot in skel["slots"]:
        name = slot.get("attachment")
        keys = [k for k in slot_keys.get(slot["name"], {}).get("attachment", []) if k.get("time", 0) <= time]
        if keys:
            name = keys[-1].get("name")
        if not name:
            continue
        att = attachments[slot["name"]][name]
        reg = regions[att.get("path", name)]
        x, y = (int(v) for v in reg["xy"].split(","))
        w, h = (int(v) for v in reg["size"].split(","))
        ow, oh = (int(v) for v in reg.get("orig", reg["size"]).split(","))
        offx, offy = (int(v) for v in reg.get("offset", "0,0").split(","))
        whole = Image.new("RGBA", (ow, oh), (0, 0, 0, 0))
        whole.paste(pages[reg["page"]].crop((x, y, x + w, y + h)), (offx, oh - offy - h))
        bx, by, rot, sx, sy = world[slot["bone"]]
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        ax, ay = att.get("x", 0) * sx, att.get("y", 0) * sy
        cx, cy = bx + ax * c - ay * s, by + ax * s + ay * c
        turn = rot + att.get("rotation", 0)
        if abs(sx - 1) > 1e-3 or abs(sy - 1) > 1e-3:
            whole = whole.resize((max(1, round(ow * sx)), max(1, round(oh * sy))), Image.BILINEAR)
        if abs(turn) > 1e-3:
            whole = whole.rotate(turn, resample=Image.BICUBIC, expand=True)
        left = origin[0] + cx - whole.width / 2
        top = origin[1] - cy - whole.height / 2
        canvas.alpha_composite(whole, (round(left), round(top)))
    return canvas
