"""Cut-out rigs: a NAME.rig table of bones, slots and key tables becomes NAME.json, NAME.atlas and NAME.png.

Layout of a .rig file (fields split like a shell, '#' starts a comment):

    source john.svg                    the default drawing for the slots below
    scale 1                            optional: multiplies every picture and position
    origin X,Y                         optional: the drawing's point that becomes the skeleton's origin

    [bones]
    NAME  PARENT|-  X,Y                the pivot, in the drawing's scene coordinates (y up)

    [slots]                            draw order, back to front
    SLOT  BONE  ATTACHMENT  ELEMENT  X,Y  WxH  [source=FILE]   ATTACHMENT is shown in the set-up pose
    +     SLOT  ATTACHMENT  ELEMENT  X,Y  WxH  [source=FILE]   another picture the slot can switch to

    [animation NAME]
    BONE  rotate     TIME  DEGREES [curve]         counter-clockwise, added to the set-up rotation
    BONE  translate  TIME  DX,DY   [curve]
    BONE  scale      TIME  SX,SY   [curve]
    SLOT  attachment TIME  NAME|-
    SLOT  color      TIME  RRGGBBAA [curve]

curve is linear (default), stepped, ease, in, out, or c1,c2,c3,c4. An animation named NAME_EB gets the eye
blink of 'blink SLOT OPEN CLOSED' (a line of the [bones] section's file header) added to it.
"""
import io
import json
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

import svg
from tables import ArtError, parse_pair, read_rows

CURVES = {"ease": (0.42, 0.0, 0.58, 1.0), "in": (0.42, 0.0, 1.0, 1.0), "out": (0.0, 0.0, 0.58, 1.0)}
PAD = 2


def _curve(text, where):
    if text in (None, "linear"):
        return {}
    if text == "stepped":
        return {"curve": "stepped"}
    if text in CURVES:
        c = CURVES[text]
    else:
        try:
            c = tuple(float(v) for v in text.split(","))
        except ValueError:
            c = ()
        if len(c) != 4:
            raise ArtError(f"{where}: unknown curve {text!r}")
    return {"curve": c[0], "c2": c[1], "c3": c[2], "c4": c[3]}


def parse(path):
    rig = {"source": None, "scale": 1.0, "origin": (0.0, 0.0), "bones": [], "slots": [], "extra": [], "animations": {}, "blink": None}
    section = None
    for number, f in read_rows(path):
        where = f"{path}:{number}"
        if f[0].startswith("["):
            words = " ".join(f).strip("[]").split()
            section = words[0]
            if section == "animation":
                if len(words) != 2:
                    raise ArtError(f"{where}: [animation NAME]")
                section = ("animation", words[1])
                rig["animations"][words[1]] = []
            elif section not in ("bones", "slots"):
                raise ArtError(f"{where}: unknown section {section!r}")
            continue
        if section is None:
            if f[0] == "source" and len(f) == 2:
                rig["source"] = path.parent / f[1]
            elif f[0] == "scale" and len(f) == 2:
                rig["scale"] = float(f[1])
            elif f[0] == "origin" and len(f) == 2:
                rig["origin"] = parse_pair(f[1], where)
            elif f[0] == "blink" and len(f) == 4:
                rig["blink"] = tuple(f[1:])
            else:
                raise ArtError(f"{where}: unknown setting {f[0]!r}")
        elif section == "bones":
            if len(f) != 3:
                raise ArtError(f"{where}: a bone is NAME PARENT X,Y")
            rig["bones"].append((f[0], None if f[1] == "-" else f[1], parse_pair(f[2], where), where))
        elif section == "slots":
            extra = f[0] == "+"
            g = f[1:] if extra else f
            opts = dict(o.split("=", 1) for o in g[5:] if "=" in o)
            if len(g) < 5:
                raise ArtError(f"{where}: a slot is SLOT BONE ATTACHMENT ELEMENT X,Y WxH")
            entry = {"where": where, "element": g[2 if extra else 3],
                     "source": path.parent / opts["source"] if "source" in opts else rig["source"]}
            if extra:
                entry.update(slot=g[0], name=g[1], centre=parse_pair(g[3], where),
                             size=parse_pair(g[4], where, int, "x"))
                rig["extra"].append(entry)
            else:
                if len(g) < 6:
                    raise ArtError(f"{where}: a slot is SLOT BONE ATTACHMENT ELEMENT X,Y WxH")
                entry.update(slot=g[0], bone=g[1], name=g[2], centre=parse_pair(g[4], where),
                             size=parse_pair(g[5], where, int, "x"))
                rig["slots"].append(entry)
        else:
            if len(f) < 4:
                raise ArtError(f"{where}: a key is TARGET CHANNEL TIME VALUE [curve]")
            rig["animations"][section[1]].append((f[0], f[1], float(f[2]), f[3], f[4] if len(f) > 4 else None,
                                                  where))
    if rig["source"] is None and any(s["source"] is None for s in rig["slots"] + rig["extra"]):
        raise ArtError(f"{path}: no source drawing")
    return rig


def pack(pictures, where):
    """Shelf-packs trimmed pictures; returns page size and {name: (x, y, trimmed image, offset, orig)}."""
    trimmed = []
    for name, image in pictures.items():
        box = image.getbbox() or (0, 0, 1, 1)
        part = image.crop(box)
        # offset: the packed picture's lower-left corner within the original (y up).
        offset = (box[0], image.height - box[3])
        trimmed.append((name, part, offset, image.size))
    trimmed.sort(key=lambda t: (-t[1].height, t[0]))
    for width in (512, 1024, 2048, 4096):
        x = y = shelf = 0
        placed = {}
        fits = True
        for name, part, offset, orig in trimmed:
            if part.width + 2 * PAD > width:
                fits = False
                break
            if x + part.width + PAD > width:
                x, y, shelf = 0, y + shelf + PAD, 0
            placed[name] = (x + PAD, y + PAD, part, offset, orig)
            x += part.width + PAD
            shelf = max(shelf, part.height + PAD)
        height = y + shelf + PAD
        if fits and height <= width:
            page_h = 1
            while page_h < height:
                page_h *= 2
            return (width, page_h), placed
    raise ArtError(f"{where}: the pictures do not fit one 4096 page")


def bake(path, out, jobs=4):
    rig = parse(path)
    name = path.stem
    s = rig["scale"]
    bones = {b[0]: b for b in rig["bones"]}
    for b_name, parent, _pivot, where in rig["bones"]:
        if parent is not None and parent not in bones:
            raise ArtError(f"{where}: unknown parent {parent!r}")
    order = [b[0] for b in rig["bones"]]
    for b_name, parent, _pivot, where in rig["bones"]:
        if parent is not None and order.index(parent) > order.index(b_name):
            raise ArtError(f"{where}: a parent must come before its children")

    entries = rig["slots"] + rig["extra"]

    def draw(e):
        w, h = int(round(e["size"][0] * s)), int(round(e["size"][1] * s))
        text = svg.isolate(e["source"], e["element"])
        centre = (e["centre"][0], svg.SCENE_HEIGHT - e["centre"][1])
        png = svg.render(svg.frame(text, centre, (w, h), (s, s)), (w, h), e["where"])
        return e["name"], Image.open(io.BytesIO(png)).convert("RGBA")

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        pictures = dict(pool.map(draw, entries))
    (page_w, page_h), placed = pack(pictures, str(path))
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    atlas = [f"{name}.png", f"size: {page_w},{page_h}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for region in sorted(placed):
        x, y, part, offset, orig = placed[region]
        page.paste(part, (x, y))
        atlas += [region, "  rotate: false", f"  xy: {x}, {y}", f"  size: {part.width}, {part.height}",
                  f"  orig: {orig[0]}, {orig[1]}", f"  offset: {offset[0]}, {offset[1]}", "  index: -1"]

    def local(b_name):
        _n, parent, pivot, _w = bones[b_name]
        if parent is None:
            return (pivot[0] - rig["origin"][0]) * s, (pivot[1] - rig["origin"][1]) * s
        pp = bones[parent][2]
        return (pivot[0] - pp[0]) * s, (pivot[1] - pp[1]) * s

    skeleton = {"skeleton": {"spine": "3.8", "images": "", "width": page_w, "height": page_h}, "bones": []}
    for b_name, parent, _pivot, _where in rig["bones"]:
        x, y = local(b_name)
        bone = {"name": b_name}
        if parent:
            bone["parent"] = parent
        bone.update(x=round(x, 2), y=round(y, 2))
        skeleton["bones"].append(bone)
    skeleton["slots"] = []
    attachments = {}
    slot_bone = {}
    for e in rig["slots"]:
        if e["bone"] not in bones:
            raise ArtError(f"{e['where']}: unknown bone {e['bone']!r}")
        slot_bone[e["slot"]] = e["bone"]
        skeleton["slots"].append({"name": e["slot"], "bone": e["bone"], "attachment": e["name"]})
    for e in entries:
        if e["slot"] not in slot_bone:
            raise ArtError(f"{e['where']}: unknown slot {e['slot']!r}")
        pivot = bones[slot_bone[e["slot"]]][2]
        w, h = pictures[e["name"]].size
        attachments.setdefault(e["slot"], {})[e["name"]] = {
            "x": round((e["centre"][0] - pivot[0]) * s, 2), "y": round((e["centre"][1] - pivot[1]) * s, 2),
            "width": w, "height": h}
    skeleton["skins"] = [{"name": "default", "attachments": attachments}]
    skeleton["animations"] = animations(rig, bones, slot_bone, attachments, s)

    (out / f"{name}.png").write_bytes(_png(page))
    (out / f"{name}.atlas").write_text("\n" + "\n".join(atlas) + "\n", encoding="utf-8")
    (out / f"{name}.json").write_text(json.dumps(skeleton, indent=1) + "\n", encoding="utf-8")
    return [f"{name}.png", f"{name}.atlas", f"{name}.json"]


def animations(rig, bones, slot_bone, attachments, s):
    result = {}
    keyed = dict(rig["animations"])
    if rig["blink"]:
        slot, open_name, closed_name = rig["blink"]
        for anim in list(keyed):
            if anim.endswith("_EB"):
                continue
            base = keyed[anim]
            end = max((k[2] for k in base), default=1.0)
            blink = [(slot, "attachment", 0.0, open_name, None, "blink"),
                     (slot, "attachment", max(0.0, end * 0.55), closed_name, None, "blink"),
                     (slot, "attachment", max(0.0, end * 0.55) + min(0.12, end * 0.2), open_name, None, "blink")]
            if anim + "_EB" not in keyed:
                keyed[anim + "_EB"] = base + blink
    for anim, keys in keyed.items():
        a = {"bones": {}, "slots": {}}
        for target, channel, time, value, curve, where in keys:
            key = {"time": round(time, 4)}
            if channel in ("rotate", "translate", "scale"):
                if target not in bones:
                    raise ArtError(f"{where}: unknown bone {target!r}")
                if channel == "rotate":
                    key["angle"] = float(value)
                else:
                    x, y = parse_pair(value, where)
                    key.update(x=x * s, y=y * s) if channel == "translate" else key.update(x=x, y=y)
                key.update(_curve(curve, where))
                a["bones"].setdefault(target, {}).setdefault(channel, []).append(key)
            elif channel in ("attachment", "color"):
                if target not in slot_bone:
                    raise ArtError(f"{where}: unknown slot {target!r}")
                if channel == "attachment":
                    if value != "-" and value not in attachments.get(target, {}):
                        raise ArtError(f"{where}: slot {target!r} has no picture {value!r}")
                    key["name"] = None if value == "-" else value
                else:
                    key["color"] = value
                    key.update(_curve(curve, where))
                a["slots"].setdefault(target, {}).setdefault(channel, []).append(key)
            else:
                raise ArtError(f"{where}: unknown channel {channel!r}")
        for group in a.values():
            for timelines in group.values():
                for tl in timelines.values():
                    tl.sort(key=lambda k: k["time"])
        result[anim] = {k: v for k, v in a.items() if v}
    return result


def _png(image):
    buf = io.BytesIO()
    image.save(buf, "PNG", optimize=True)
    return buf.getvalue()
