#!/usr/bin/env python3
"""Writes polish.svg and its three colourway tables: cream colour, pearly glow and glitter.

Each finish is one drawing in the nail frame (240 x 657.5 phone units about (0, 0), baked squeezed to 240 x 526),
drawn in stand-in colours that the tables swap. Polish pictures are opaque and keep every pixel's channels between
12 and 248, so Apply-all (which skips near-black and near-white) copies every painted pixel.
"""
import colorsys
import math
import random

from draw_hand import TIPS, BASE
from svgkit import HERE, blur, lin, mix, rad, sparkle_path, write_svg

COLOURS = [
    "#d8203a", "#b0102e", "#ff6f9f", "#ff9cc8", "#f2b8a8", "#ff7a5c", "#ffab7a", "#ff8a1f", "#ffd93b", "#f2e06a",
    "#84dfc0", "#5fbf5a", "#1f9a6a", "#1fa3a8", "#5fd3e6", "#8ccdf5", "#5a8ff0", "#2f4fc0", "#23306e", "#c7a8f0",
    "#a77be8", "#8a4fd8", "#733d72", "#e0309a", "#ff4fc8", "#9a1f5a", "#c98aa8", "#8a5a44", "#c98c5c", "#f5ead0",
    "#ece8f2", "#b8b6c8", "#4a4658", "#2a2430", "#ffc9de",
]
GLITTERS = [
    "#ff5a8a", "#d8203a", "#ff9cc8", "#ffc943", "#e89a1f", "#bf9cf0", "#8a4fd8", "#54a3e6", "#2f4fc0", "#42bb9c",
    "#84dfc0", "#5fbf5a", "#ff7a5c", "#e0309a", "#733d72", "#c4c2d4", "#f2b8a8", "#1fa3a8", "#9a1f5a", "#ffd93b",
    "#3a3448", "#c98c5c", "#ff4fc8", "#5fd3e6", "#a77be8", "#f5ead0", "#b0102e", "#23306e", "#1f9a6a", "#ffab7a",
]
STAND_IN = {
    "colour": ["#0a1b01", "#0a1b02", "#0a1b03", "#0a1b04"],
    "glow": ["#0b1c01", "#0b1c02", "#0b1c03", "#0b1c04", "#0b1c05"],
    "glitter": ["#0c1d01", "#0c1d02", "#0c1d03", "#0c1d04", "#0c1d05"],
}


def clamp(hexc, lo=14, hi=246):
    c = [min(hi, max(lo, int(hexc[i:i + 2], 16))) for i in (1, 3, 5)]
    return "#" + "".join(f"{v:02x}" for v in c)


def shift_hue(hexc, turn, light=0.0):
    r, g, b = (int(hexc[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb((h + turn) % 1, min(0.95, l + light), s)
    return "#" + "".join(f"{round(v * 255):02x}" for v in (r, g, b))


def tones(base):
    return [clamp(mix(base, "#ffffff", 0.5)), clamp(base), clamp(mix(base, "#000000", 0.22)),
            clamp(mix(base, "#000000", 0.42))]


def glow_tones(base):
    return [clamp(mix(base, "#ffffff", 0.72)), clamp(base), clamp(mix(shift_hue(base, 0.09), "#ffffff", 0.15)),
            clamp(mix(base, "#000000", 0.25)), clamp(mix(shift_hue(base, -0.07), "#ffffff", 0.4))]


def glitter_tones(base):
    return [clamp(mix(base, "#ffffff", 0.55)), clamp(base), clamp(mix(base, "#000000", 0.3)),
            clamp(mix(base, "#000000", 0.5)), clamp(shift_hue(mix(base, "#ffffff", 0.25), 0.06))]


def write_table(name, keys_tones, stand_in, note):
    lines = [f"# {note}", "# key  stand-in=colour ..."]
    for k, t in keys_tones:
        lines.append(f"{k}  " + "  ".join(f"{a}={b}" for a, b in zip(stand_in, t)))
    (HERE / name).write_text("\n".join(lines) + "\n")


def colour_group():
    L, B, S, D = STAND_IN["colour"]
    defs = [lin("cAcross", -120, 0, 120, 0, (0, L), (0.28, B), (0.72, B), (1, S), user=True),
            lin("cAlong", 0, -330, 0, 330, (0, L, 0.35), (0.3, L, 0), (0.72, D, 0), (1, D, 0.55), user=True)]
    body = ('<g id="colour"><rect x="-140" y="-350" width="280" height="700" fill="url(#cAcross)"/>'
            '<rect x="-140" y="-350" width="280" height="700" fill="url(#cAlong)"/>'
            f'<path d="M -52,190 C -64,80 -64,-60 -46,-260" fill="none" stroke="{L}" stroke-width="30" '
            'stroke-linecap="round" opacity="0.85" filter="url(#pb12)"/>'
            f'<path d="M 82,200 C 96,80 96,-80 84,-240" fill="none" stroke="{D}" stroke-width="26" opacity="0.35" '
            'filter="url(#pb12)"/></g>')
    return defs, body


def glow_group():
    L, B, P, S, Q = STAND_IN["glow"]
    defs = [lin("gDiag", -120, -330, 120, 330, (0, Q), (0.3, B), (0.6, P), (1, S), user=True),
            rad("gHeart", -10, -20, 210, (0, L, 0.95), (0.5, L, 0.35), (1, L, 0), user=True)]
    rnd = random.Random(7)
    flecks = "".join(
        f'<circle cx="{rnd.uniform(-120, 120):.1f}" cy="{rnd.uniform(-330, 330):.1f}" r="{rnd.uniform(1.2, 3.2):.1f}" '
        f'opacity="{rnd.uniform(0.35, 0.8):.2f}"/>' for _ in range(260))
    body = ('<g id="glow"><rect x="-140" y="-350" width="280" height="700" fill="url(#gDiag)"/>'
            '<rect x="-140" y="-350" width="280" height="700" fill="url(#gHeart)"/>'
            # bands of pearl light that shift across the nail
            f'<path d="M -140,-120 C -40,-180 40,-60 140,-140 L 140,-70 C 40,10 -40,-110 -140,-40 Z" fill="{Q}" '
            'opacity="0.3" filter="url(#pb12)"/>'
            f'<path d="M -140,130 C -40,60 40,190 140,110 L 140,170 C 40,250 -40,120 -140,190 Z" fill="{P}" '
            'opacity="0.3" filter="url(#pb12)"/>'
            f'<g fill="{L}">{flecks}</g>'
            f'<path d="M -50,200 C -66,80 -66,-60 -46,-270" fill="none" stroke="{L}" stroke-width="34" '
            'stroke-linecap="round" opacity="0.9" filter="url(#pb12)"/></g>')
    return defs, body


def glitter_group():
    L, B, S, D, X = STAND_IN["glitter"]
    defs = [lin("tBase", -120, -330, 120, 330, (0, B), (0.55, S), (1, D), user=True)]
    rnd = random.Random(11)
    flakes = []
    palette = [L, L, B, S, X, X, "#f2eef8", "#ffe9a8"]
    for _ in range(900):
        x, y = rnd.uniform(-125, 125), rnd.uniform(-335, 335)
        r = rnd.choice([2.5, 3, 3.5, 4, 5, 6, 7.5])
        c = rnd.choice(palette)
        a = rnd.uniform(0, 60)
        pts = " ".join(f"{x + r * math.cos(math.radians(a + 60 * k)):.1f},{y + r * math.sin(math.radians(a + 60 * k)):.1f}"
                       for k in range(6))
        flakes.append(f'<polygon points="{pts}" fill="{c}" opacity="{rnd.uniform(0.6, 1):.2f}"/>')
    twinkles = "".join(f'<path d="{sparkle_path(rnd.uniform(-100, 100), rnd.uniform(-300, 300), rnd.uniform(9, 16))}"/>'
                       for _ in range(16))
    body = ('<g id="glitter"><rect x="-140" y="-350" width="280" height="700" fill="url(#tBase)"/>'
            + "".join(flakes) +
            f'<g fill="#f4f0fa">{twinkles}</g>'
            f'<path d="M -50,200 C -64,80 -64,-60 -46,-260" fill="none" stroke="{L}" stroke-width="26" '
            'stroke-linecap="round" opacity="0.45" filter="url(#pb12)"/></g>')
    return defs, body


def thumb(finish):
    """A fingertip with a polished almond nail, for the item thumbnails."""
    d = BASE + TIPS["3"]
    halo = ""
    if finish == "glow":
        L = STAND_IN["glow"][0]
        halo = f'<path d="{d}" fill="{L}" opacity="0.9" transform="scale(1.12)" filter="url(#pb12)"/>'
    return (f'<g id="thumb_{finish}">'
            '<path d="M -124,470 L -124,40 C -124,-40 -80,-70 0,-72 C 80,-70 124,-40 124,40 L 124,470 Z" '
            'fill="url(#tSkin)" stroke="#c8806c" stroke-width="8"/>'
            + halo +
            f'<g clip-path="url(#thumbNail)"><use xlink:href="#{finish}Art"/></g>'
            f'<path d="{d}" fill="none" stroke="#381440" stroke-opacity="0.35" stroke-width="7"/>'
            '<path d="M -52,170 C -64,80 -64,-40 -44,-150" fill="none" stroke="#ffffff" stroke-width="18" '
            'stroke-linecap="round" opacity="0.7" filter="url(#pb6)"/>'
            '</g>')


def main():
    defs = [blur("pb12", 12), blur("pb6", 6),
            lin("tSkin", -124, 0, 124, 0, (0, "#ffe6d6"), (0.55, "#fcd3bc"), (1, "#eeb197"), user=True),
            f'<clipPath id="thumbNail"><path d="{BASE + TIPS["3"]}"/></clipPath>']
    body = []
    for name, fn in (("colour", colour_group), ("glow", glow_group), ("glitter", glitter_group)):
        d, b = fn()
        defs += d
        defs.append(b.replace(f'<g id="{name}">', f'<g id="{name}Art">', 1))
        body.append(f'<g id="{name}"><use xlink:href="#{name}Art"/></g>')
    for finish in ("colour", "glow", "glitter"):
        body.append(thumb(finish))
    write_svg("polish.svg", defs, body, viewbox="-120 -330 240 660", size=(240, 660),
              note="Written by draw_polish.py. The finishes in stand-in colours; colour.tsv, glow.tsv and "
                   "glitter.tsv give the colourways.")
    write_table("colour.tsv", [(n, tones(c)) for n, c in enumerate(COLOURS, 1)], STAND_IN["colour"],
                "Cream polish colourways: light, base, shade, deep. Written by draw_polish.py.")
    write_table("glow.tsv", [(n, glow_tones(c)) for n, c in enumerate(COLOURS, 1)], STAND_IN["glow"],
                "Pearly glow colourways: glow light, base, pearl shift, shade, second shift. Written by draw_polish.py.")
    write_table("glitter.tsv", [(n, glitter_tones(c)) for n, c in enumerate(GLITTERS, 1)], STAND_IN["glitter"],
                "Glitter colourways: flake light, base, shade, deep, sparkle. Written by draw_polish.py.")


if __name__ == "__main__":
    main()
