"""Particle effects: a NAME.particle file of 'key value' lines becomes NAME.plist in the particle-designer layout.

Colours may be given as one line, 'startColor 1 0.8 0.2 1', and are spread into startColorRed..Alpha. A line
'texture SOURCE ELEMENT WxH' draws the particle's picture from an SVG element; it is written as NAME.png beside the
plist and also embedded, so the effect needs no other file.
"""
import base64
import gzip
import io
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image

import svg
from tables import ArtError, parse_pair, read_rows

DEFAULTS = {
    "maxParticles": 100, "duration": -1, "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "angle": 90, "angleVariance": 0, "speed": 100, "speedVariance": 0, "gravityx": 0, "gravityy": 0,
    "emitterType": 0, "radialAcceleration": 0, "radialAccelVariance": 0, "tangentialAcceleration": 0,
    "tangentialAccelVariance": 0, "startParticleSize": 32, "startParticleSizeVariance": 0,
    "finishParticleSize": 32, "finishParticleSizeVariance": 0, "rotationStart": 0, "rotationStartVariance": 0,
    "rotationEnd": 0, "rotationEndVariance": 0, "sourcePositionx": 0, "sourcePositiony": 0,
    "sourcePositionVariancex": 0, "sourcePositionVariancey": 0, "maxRadius": 100, "maxRadiusVariance": 0,
    "minRadius": 0, "minRadiusVariance": 0, "rotatePerSecond": 0, "rotatePerSecondVariance": 0,
    "blendFuncSource": 770, "blendFuncDestination": 771, "configName": "",
}
COLOURS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
for _c in COLOURS:
    for _i, _ch in enumerate(("Red", "Green", "Blue", "Alpha")):
        DEFAULTS[_c + _ch] = 1.0 if _c in ("startColor", "finishColor") else 0.0


def read(path):
    values, texture = dict(DEFAULTS), None
    values["configName"] = path.stem
    for number, fields in read_rows(path):
        where = f"{path}:{number}"
        key, rest = fields[0], fields[1:]
        if key == "texture":
            if len(rest) != 3:
                raise ArtError(f"{where}: texture takes SOURCE ELEMENT WxH")
            texture = (path.parent / rest[0], rest[1], parse_pair(rest[2], where, int, "x"))
        elif key in COLOURS:
            if len(rest) != 4:
                raise ArtError(f"{where}: {key} takes red green blue alpha")
            for ch, v in zip(("Red", "Green", "Blue", "Alpha"), rest):
                values[key + ch] = float(v)
        elif key in DEFAULTS:
            if len(rest) != 1:
                raise ArtError(f"{where}: {key} takes one value")
            values[key] = rest[0] if key == "configName" else float(rest[0])
        else:
            raise ArtError(f"{where}: unknown key {key!r}")
    if texture is None:
        raise ArtError(f"{path}: no texture line")
    return values, texture


def plist(values):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(values):
        v = values[key]
        lines.append(f"\t<key>{escape(key)}</key>")
        if isinstance(v, str):
            lines.append(f"\t<string>{escape(v)}</string>")
        elif key in ("emitterType", "maxParticles", "blendFuncSource", "blendFuncDestination"):
            lines.append(f"\t<integer>{int(v)}</integer>")
        else:
            lines.append(f"\t<real>{v:g}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def bake_folder(folder, out, palette, sample):
    if not folder.is_dir():
        return []
    made = []
    for path in sorted(Path(folder).glob("*.particle")):
        values, (source, element, size) = read(path)
        text = svg.isolate(source, element)
        w, h = size
        # The particle picture is drawn centred on its element's own box in a w x h page at the origin.
        png = svg.render(svg.frame(text, (w / 2, h / 2), size, (1.0, 1.0)), size, str(path))
        image = Image.open(io.BytesIO(png)).convert("RGBA")
        buf = io.BytesIO()
        image.save(buf, "PNG", optimize=True)
        texture_name = path.stem + ".png"
        (out / texture_name).write_bytes(buf.getvalue())
        values["textureFileName"] = texture_name
        values["textureImageData"] = base64.b64encode(gzip.compress(buf.getvalue(), mtime=0)).decode()
        (out / (path.stem + ".plist")).write_text(plist(values), encoding="utf-8")
        made += [path.stem + ".plist", texture_name]
    return made
