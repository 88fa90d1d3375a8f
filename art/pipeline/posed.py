"""Draws a baked rig's set-up pose from its JSON and atlas, the way the game's runtime places the regions."""
import json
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
        if ":" in line and (line.startswith(" ") or region is None and line.split(":")[0] in
                            ("size", "format", "filter", "repeat")):
            key, value = (p.strip() for p in line.split(":", 1))
            if region is not None:
                regions[region][key] = value
            continue
        region = line.strip()
        regions[region] = {"page": page}
    return pages, regions


def pose(json_path, size=(800, 1024), origin=(400, 976)):
    """The set-up pose on a transparent canvas, the skeleton origin at `origin` (image pixels, y down)."""
    skel = json.loads(Path(json_path).read_text(encoding="utf-8"))
    pages, regions = read_atlas(Path(json_path).with_suffix(".atlas"))
    world = {}
    for bone in skel["bones"]:
        px, py = world.get(bone.get("parent"), (0.0, 0.0))
        world[bone["name"]] = (px + bone.get("x", 0), py + bone.get("y", 0))
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    attachments = skel["skins"][0]["attachments"]
    for slot in skel["slots"]:
        name = slot.get("attachment")
        if not name:
            continue
        att = attachments[slot["name"]][name]
        reg = regions[att.get("path", name)]
        x, y = (int(v) for v in reg["xy"].split(","))
        w, h = (int(v) for v in reg["size"].split(","))
        ow, oh = (int(v) for v in reg.get("orig", reg["size"]).split(","))
        offx, offy = (int(v) for v in reg.get("offset", "0,0").split(","))
        part = pages[reg["page"]].crop((x, y, x + w, y + h))
        bx, by = world[slot["bone"]]
        cx, cy = bx + att.get("x", 0), by + att.get("y", 0)
        left = origin[0] + cx - ow / 2 + offx
        top = origin[1] - (cy - oh / 2 + offy) - h
        canvas.alpha_composite(part, (round(left), round(top)))
    return canvas
