#!/usr/bin/env python3
"""Writes tools.svg: the spa's tools, each drawn about its own centre (0, 0) in SVG units (y down).

A tool's resting and carried pictures are one sprite, so they share one centre and, but for the shower, one size; the
carried picture's tip, where its effect lands, is drawn at the offset the game uses (x right, y up in the game, so
SVG y = -y).
"""
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent


def stops_of(stops):
    out = []
    for t in stops:
        o, c, a = (tuple(t) + (None,))[:3]
        extra = '' if a is None else f' stop-opacity="{a}"'
        out.append(f'<stop offset="{o}" stop-color="{c}"{extra}/>')
    return ''.join(out)


def lin(gid, x1, y1, x2, y2, *stops):
    s = stops_of(stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" gradientUnits="objectBoundingBox">{s}</linearGradient>'


def rad(gid, cx, cy, r, *stops):
    s = stops_of(stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


DEFS = [
    lin("roseBody", 0, 0, 1, 0, (0, "#ffc9de"), (0.35, "#ff8fbb"), (1, "#f0569a")),
    lin("mintBody", 0, 0, 1, 0, (0, "#bff2de"), (0.35, "#84dfc0"), (1, "#42bb9c")),
    lin("lilacBody", 0, 0, 1, 0, (0, "#dfcafa"), (0.35, "#bf9cf0"), (1, "#9668d8")),
    lin("goldBody", 0, 0, 1, 0, (0, "#fff8d1"), (0.3, "#ffe58a"), (0.65, "#ffc943"), (1, "#e89a1f")),
    lin("skyBody", 0, 0, 1, 0, (0, "#eef9ff"), (0.35, "#8ccdf5"), (1, "#54a3e6")),
    lin("creamBody", 0, 0, 1, 0, (0, "#fffdf7"), (0.4, "#fff5e0"), (1, "#eac998")),
    lin("woodBody", 0, 0, 1, 0, (0, "#f7dcb8"), (0.4, "#e6b687"), (1, "#c98c5c")),
    lin("metal", 0, 0, 1, 0, (0, "#ffffff"), (0.3, "#f6efff"), (0.6, "#c9b8e0"), (1, "#9a86b8")),
    lin("roseGold", 0, 0, 1, 0, (0, "#fff0f5"), (0.3, "#ffd6c8"), (0.7, "#f0a890"), (1, "#c87468")),
    lin("glass", 0, 0, 1, 0, (0, "#ffffff", 0.9), (0.3, "#f6efff", 0.55), (0.8, "#dfcafa", 0.5), (1, "#bf9cf0", 0.7)),
    lin("lidRose", 0, 0, 0, 1, (0, "#ffc9de"), (1, "#f0569a")),
    lin("lidMint", 0, 0, 0, 1, (0, "#bff2de"), (1, "#42bb9c")),
    lin("lidGold", 0, 0, 0, 1, (0, "#fff8d1"), (0.5, "#ffc943"), (1, "#e89a1f")),
    rad("creamMint", 0.4, 0.35, 0.7, (0, "#ecfdf5"), (0.6, "#bff2de"), (1, "#84dfc0")),
    rad("creamRose", 0.4, 0.35, 0.7, (0, "#fff0f5"), (0.6, "#ffc9de"), (1, "#ff8fbb")),
    rad("fluff", 0.4, 0.35, 0.7, (0, "#ffffff"), (0.7, "#fff5e0"), (1, "#eac998")),
    rad("puff", 0.4, 0.3, 0.75, (0, "#fff0f5"), (0.55, "#ffc9de"), (1, "#f0a0c0")),
    rad("puffGold", 0.4, 0.3, 0.75, (0, "#fffdf7"), (0.5, "#fff0c0"), (1, "#ffc943")),
    rad("puffMint", 0.4, 0.3, 0.75, (0, "#ecfdf5"), (0.55, "#bff2de"), (1, "#42bb9c")),
    rad("waterHead", 0.35, 0.3, 0.8, (0, "#ffffff"), (0.5, "#f6efff"), (1, "#bf9cf0")),
    rad("ball", 0.35, 0.3, 0.7, (0, "#ffffff"), (0.5, "#c4e8fc"), (1, "#54a3e6")),
    rad("ballGlow", 0.5, 0.5, 0.5, (0, "#ffffff", 0.9), (0.5, "#c4e8fc", 0.5), (1, "#c4e8fc", 0)),
    rad("plateFill", 0.45, 0.35, 0.7, (0, "#ffffff"), (0.6, "#f6efff"), (1, "#dfcafa")),
    rad("soapRose", 0.35, 0.3, 0.8, (0, "#fff0f5"), (0.45, "#ffc9de"), (1, "#f0569a")),
    rad("soapMint", 0.35, 0.3, 0.8, (0, "#ecfdf5"), (0.45, "#bff2de"), (1, "#42bb9c")),
    rad("soapLilac", 0.35, 0.3, 0.8, (0, "#f6efff"), (0.45, "#dfcafa"), (1, "#9668d8")),
    rad("sparkGold", 0.5, 0.5, 0.5, (0, "#ffffff"), (0.4, "#fff8d1"), (1, "#ffc943", 0)),
]

tools = []


def tool(gid, body):
    tools.append(f'  <g id="{gid}">\n{body}\n  </g>')


def gloss(x, y, rx, ry, rot=-25, op=0.8):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="{op}" transform="rotate({rot} {x} {y})"/>'


def star(x, y, r, fill="#fff8d1", line="#e89a1f"):
    k = r * 0.32
    return (f'<path d="M {x},{y - r} C {x + k * 0.4},{y - k} {x + k},{y - k * 0.4} {x + r},{y} C {x + k},{y + k * 0.4} {x + k * 0.4},{y + k}'
            f' {x},{y + r} C {x - k * 0.4},{y + k} {x - k},{y + k * 0.4} {x - r},{y} C {x - k},{y - k * 0.4} {x - k * 0.4},{y - k} {x},{y - r} Z"'
            f' fill="{fill}" stroke="{line}" stroke-width="{max(0.8, r * 0.08):.1f}" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- soaps (120 x 100): different shapes
tool("soap1", f"""
    <!-- a rose heart of soap -->
    <ellipse cx="2" cy="38" rx="46" ry="8" fill="#b82d6f" opacity="0.18"/>
    <path d="M 0,36 C -20,22 -52,4 -52,-18 C -52,-36 -36,-44 -22,-42 C -12,-40 -4,-34 0,-26 C 4,-34 12,-40 22,-42
             C 36,-44 52,-36 52,-18 C 52,4 20,22 0,36 Z" fill="url(#soapRose)" stroke="#b82d6f" stroke-width="3" stroke-linejoin="round"/>
    <path d="M 0,22 C -14,12 -38,0 -38,-16 C -38,-28 -28,-32 -20,-30 C -12,-28 -6,-22 0,-14 C 6,-22 12,-28 20,-30
             C 28,-32 38,-28 38,-16 C 38,0 14,12 0,22 Z" fill="none" stroke="#ffffff" stroke-width="2.6" opacity="0.7"/>
    {gloss(-30, -26, 10, 5)}
    <circle cx="34" cy="-34" r="6" fill="#ffffff" fill-opacity="0.6" stroke="#f0569a" stroke-width="1.2"/>
    <circle cx="44" cy="-22" r="4" fill="#ffffff" fill-opacity="0.6" stroke="#f0569a" stroke-width="1"/>
""")
tool("soap2", f"""
    <!-- a mint oval bar with a leaf pressed in -->
    <ellipse cx="2" cy="34" rx="50" ry="9" fill="#22806f" opacity="0.18"/>
    <path d="M -52,0 C -52,-26 -30,-36 0,-36 C 30,-36 52,-26 52,0 L 52,8 C 52,26 30,34 0,34 C -30,34 -52,26 -52,8 Z"
          fill="#42bb9c" stroke="#22806f" stroke-width="3"/>
    <ellipse cx="0" cy="0" rx="52" ry="30" fill="url(#soapMint)" stroke="#22806f" stroke-width="3"/>
    <path d="M -22,10 C -14,-14 10,-22 26,-14 C 18,6 -2,16 -22,10 Z M -22,10 C -6,2 8,-6 20,-12" fill="#bff2de"
          stroke="#22806f" stroke-width="2" stroke-linejoin="round" opacity="0.9"/>
    {gloss(-28, -14, 12, 5)}
""")
tool("soap3", f"""
    <!-- a lilac flower of soap -->
    <ellipse cx="2" cy="38" rx="44" ry="8" fill="#6540a3" opacity="0.18"/>
    <path d="M 0,-44 C 14,-44 20,-30 18,-22 C 28,-32 46,-28 46,-14 C 46,-2 34,2 28,4 C 38,10 42,28 30,36
             C 20,42 8,34 4,26 C 2,36 -10,44 -22,38 C -34,32 -34,16 -26,6 C -36,4 -48,-4 -46,-18
             C -44,-32 -26,-34 -18,-24 C -20,-34 -14,-44 0,-44 Z" fill="url(#soapLilac)" stroke="#6540a3" stroke-width="3"
          stroke-linejoin="round"/>
    <circle cx="0" cy="-4" r="11" fill="#f6efff" stroke="#9668d8" stroke-width="2"/>
    {gloss(-26, -20, 9, 4)}
""")

# ---------------------------------------------------------------- mask 1: a jar of mint clay (120 x 130), mask 2: a rose tube
JAR = f"""
    <ellipse cx="0" cy="57" rx="50" ry="6" fill="#22806f" opacity="0.2"/>
    <!-- the open lid leans behind the jar -->
    <g transform="translate(14 -34) rotate(-12) scale(0.82)">
      <path d="M -44,0 L -44,-12 C -44,-22 44,-22 44,-12 L 44,0 C 44,10 -44,10 -44,0 Z" fill="url(#lidMint)" stroke="#22806f" stroke-width="2.6"/>
      <ellipse cx="0" cy="-14" rx="44" ry="10" fill="#bff2de" stroke="#22806f" stroke-width="2.6"/>
      <ellipse cx="-18" cy="-16" rx="12" ry="3" fill="#ffffff" opacity="0.8"/>
    </g>
    <path d="M -50,-14 C -50,-20 50,-20 50,-14 L 46,44 C 44,56 -44,56 -46,44 Z" fill="url(#glass)" stroke="#6540a3" stroke-width="3"/>
    <path d="M -46,4 C -40,10 40,10 46,4 L 44,42 C 42,52 -42,52 -44,42 Z" fill="url(#creamMint)" opacity="0.95"/>
    <ellipse cx="0" cy="-14" rx="50" ry="12" fill="url(#creamMint)" stroke="#22806f" stroke-width="2.6"/>
    <path d="M -26,-16 C -16,-24 -2,-8 10,-16 C 20,-22 30,-12 34,-16" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
    <!-- label: a leaf -->
    <ellipse cx="0" cy="22" rx="24" ry="16" fill="#fffdf7" stroke="#22806f" stroke-width="2"/>
    <path d="M -10,28 C -8,14 4,10 12,14 C 10,24 0,30 -10,28 Z" fill="#84dfc0" stroke="#22806f" stroke-width="1.6"/>
    <path d="M -38,-2 C -40,14 -38,30 -34,42" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
"""
tool("jar1", JAR)
TUBE = f"""
    <ellipse cx="0" cy="58" rx="40" ry="7" fill="#b82d6f" opacity="0.2"/>
    <!-- a rose tube standing on its cap -->
    <path d="M -16,34 L 16,34 L 18,56 C 18,60 -18,60 -18,56 Z" fill="url(#goldBody)" stroke="#a5620f" stroke-width="2.4"/>
    <path d="M -12,34 L -10,56 M 0,34 L 0,58 M 12,34 L 10,56" stroke="#a5620f" stroke-width="1" opacity="0.5"/>
    <path d="M -18,34 L -34,-40 L -38,-58 L 38,-58 L 34,-40 L 18,34 Z" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -40,-58 L 40,-58 L 40,-50 L -40,-50 Z" fill="#ffc9de" stroke="#b82d6f" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M -30,-50 L -30,-58 M -20,-50 L -20,-58 M -10,-50 L -10,-58 M 0,-50 L 0,-58 M 10,-50 L 10,-58 M 20,-50 L 20,-58 M 30,-50 L 30,-58"
          stroke="#f0569a" stroke-width="1.2" opacity="0.6"/>
    <path d="M -26,-34 L -12,26" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.65"/>
    <path d="M 0,8 C -6,2 -16,-4 -16,-14 C -16,-20 -10,-24 -6,-24 C -2,-24 0,-20 0,-18 C 0,-20 2,-24 6,-24
             C 10,-24 16,-20 16,-14 C 16,-4 6,2 0,8 Z" fill="#ffffff" stroke="#b82d6f" stroke-width="2"/>
"""
tool("tube", TUBE)

# ---------------------------------------------------------------- mask brushes (100 x 210); the finger holds (30, 100)
def mask_brush(loaded):
    cream = ('<path d="M -44,-78 C -44,-96 -28,-104 -14,-104 C 2,-104 14,-96 14,-80 C 14,-70 4,-66 -15,-66 C -34,-66 -44,-70 -44,-78 Z"'
             ' fill="url(#creamMint)" stroke="#22806f" stroke-width="2.2"/>'
             '<circle cx="-30" cy="-62" r="5" fill="#bff2de" stroke="#22806f" stroke-width="1.4"/>'
             + gloss(-26, -92, 8, 4)) if loaded else ''
    return f"""
    <!-- a wide mask brush: wooden handle, rose-gold ferrule, soft bristles whose middle is the tip (-15, 80) -->
    <path d="M 36,104 C 42,102 44,96 40,90 L -2,-22 L -14,-18 L 26,96 C 28,102 32,105 36,104 Z" fill="url(#woodBody)"
          stroke="#6a3c2c" stroke-width="2.6" stroke-linejoin="round"/>
    <path d="M 22,80 L -4,-14" stroke="#fff5e0" stroke-width="2.4" stroke-linecap="round" opacity="0.8"/>
    <path d="M -26,-34 L 6,-46 L 2,-20 L -14,-14 Z" fill="url(#roseGold)" stroke="#c87468" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M -22,-30 L 4,-40" stroke="#ffffff" stroke-width="2" opacity="0.8"/>
    <path d="M -30,-36 C -42,-60 -44,-86 -28,-100 C -20,-106 -8,-106 0,-100 C 12,-86 12,-62 6,-46 Z" fill="#fff5e0"
          stroke="#b8905f" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M -20,-40 C -28,-60 -28,-84 -18,-98 M -8,-42 C -10,-62 -8,-84 -4,-98" fill="none" stroke="#eac998" stroke-width="1.6"/>
    {cream}"""


def tube_brush(loaded):
    cream = ('<path d="M -50,-66 C -50,-82 -36,-92 -20,-92 C -4,-92 10,-82 10,-66 C 10,-56 -2,-52 -20,-52 C -38,-52 -50,-56 -50,-66 Z"'
             ' fill="url(#creamRose)" stroke="#b82d6f" stroke-width="2.2"/>'
             '<path d="M -40,-70 C -30,-80 -16,-64 -4,-74" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" opacity="0.8"/>'
             ) if loaded else ''
    return f"""
    <!-- a soft silicone applicator: a round paddle whose middle is the tip (-20, 65) -->
    <path d="M 36,104 C 42,102 44,96 40,90 L -6,-28 L -18,-24 L 26,96 C 28,102 32,105 36,104 Z" fill="url(#lilacBody)"
          stroke="#6540a3" stroke-width="2.6" stroke-linejoin="round"/>
    <path d="M 22,80 L -8,-18" stroke="#f6efff" stroke-width="2.4" stroke-linecap="round" opacity="0.9"/>
    <circle cx="30" cy="88" r="4" fill="#f6efff" stroke="#6540a3" stroke-width="1.4"/>
    <path d="M -20,-98 C -2,-98 8,-84 6,-66 C 4,-46 -8,-30 -12,-24 L -20,-24 C -28,-30 -44,-46 -46,-66
             C -48,-84 -38,-98 -20,-98 Z" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2.6" stroke-linejoin="round"/>
    {gloss(-32, -80, 7, 12, 20, 0.7)}
    {cream}"""


def about_tip(body, tx, ty):
    # drawn a little smaller about its tip, so that the picture stays clear of the page arrow below it
    return f'<g transform="translate({tx} {ty}) scale(0.85) translate({-tx} {-ty})">{body}</g>'


tool("brush1", about_tip(mask_brush(False), -15, -80))
tool("brush1use", about_tip(mask_brush(True), -15, -80))
tool("tubeBrush", about_tip(tube_brush(False), -20, -65))
tool("tubeBrushUse", about_tip(tube_brush(True), -20, -65))

# ---------------------------------------------------------------- towel (156 x 240); the finger holds (0, 100), the towel dries at (17, 67)
TOWEL_REST = f"""
    <!-- a towel folded in three, tied with a ribbon -->
    <ellipse cx="0" cy="62" rx="70" ry="9" fill="#6540a3" opacity="0.18"/>
    <path d="M -68,-10 C -68,-26 -56,-32 -40,-32 L 40,-32 C 56,-32 68,-26 68,-10 L 68,44 C 68,54 60,60 48,60
             L -48,60 C -60,60 -68,54 -68,44 Z" fill="url(#lilacBody)" stroke="#6540a3" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -68,8 C -40,14 40,14 68,8 M -68,30 C -40,36 40,36 68,30" fill="none" stroke="#9668d8" stroke-width="3"/>
    <path d="M -68,-10 C -68,-26 -56,-32 -40,-32 L 40,-32 C 56,-32 68,-26 68,-10 C 40,-4 -40,-4 -68,-10 Z"
          fill="#f6efff" stroke="#6540a3" stroke-width="2.4"/>
    <path d="M -60,-2 C -30,2 30,2 60,-2" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>
    <g fill="#9668d8" opacity="0.35"><circle cx="-46" cy="20" r="1.6"/><circle cx="-20" cy="22" r="1.6"/><circle cx="10" cy="22" r="1.6"/><circle cx="40" cy="20" r="1.6"/>
      <circle cx="-34" cy="44" r="1.6"/><circle cx="0" cy="46" r="1.6"/><circle cx="30" cy="44" r="1.6"/></g>
    <path d="M 18,-32 L 30,-32 L 30,60 L 18,60 Z" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2"/>
    <path d="M 24,-34 C 10,-54 -8,-46 6,-34 Z M 24,-34 C 38,-54 56,-46 42,-34 Z" fill="#ff8fbb" stroke="#b82d6f" stroke-width="2" stroke-linejoin="round"/>
    <circle cx="24" cy="-34" r="5" fill="#ffc9de" stroke="#b82d6f" stroke-width="2"/>
    {gloss(-44, -22, 16, 4, -4, 0.8)}
"""
def towel_moving():
    """The resting towel shaken out and folded once, gathered in the hand at (0, 100); its soft top dries at (17, 67)."""
    body = ("M -54,104 C -60,104 -64,98 -63,90 C -60,50 -66,10 -64,-16 C -68,-44 -58,-64 -34,-72"
            " C -8,-80 30,-84 52,-78 C 68,-74 72,-58 70,-40 C 66,0 72,50 68,90 C 67,98 62,102 56,102"
            " C 30,98 10,110 0,108 C -16,106 -34,100 -54,104 Z")
    # terry loops in staggered rows, kept inside the towel by its clip
    rnd = random.Random(11)
    loops = []
    for row, y in enumerate(range(-70, 112, 7)):
        for x in range(-66 + (row % 2) * 4, 74, 8):
            jx, jy, r = x + rnd.uniform(-1.5, 1.5), y + rnd.uniform(-1.5, 1.5), rnd.uniform(1.5, 2.3)
            loops.append(f'<path d="M {jx - r:.1f},{jy + r * 0.5:.1f} a {r:.1f},{r:.1f} 0 1 1 {2 * r:.1f},0"/>')
    return f"""
    <!-- a soft lilac towel, folded once and gathered in the hand; its top corner dries the drops at (17, 67) -->
    <clipPath id="towelCloth"><path d="{body}"/></clipPath>
    <path d="{body}" fill="url(#lilacBody)" stroke="#6540a3" stroke-width="3" stroke-linejoin="round"/>
    <g clip-path="url(#towelCloth)">
      <!-- the far half of the fold in shade, from the upper left light -->
      <path d="M 8,-90 C 14,-40 10,20 4,120 L 90,120 L 90,-90 Z" fill="#9668d8" opacity="0.22"/>
      <!-- the woven band every towel has, bending with the cloth -->
      <path d="M -70,6 C -30,-2 30,-10 80,-16 L 80,4 C 30,10 -30,18 -70,26 Z" fill="#ffc9de" opacity="0.9"/>
      <path d="M -70,6 C -30,-2 30,-10 80,-16 M -70,26 C -30,18 30,10 80,4" fill="none" stroke="#f0569a"
            stroke-width="2" opacity="0.8"/>
      <path d="M -70,16 C -30,8 30,0 80,-6" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-dasharray="6 5"
            opacity="0.8"/>
      <g fill="none" stroke="#6540a3" stroke-width="1.1" stroke-linecap="round" opacity="0.2">{''.join(loops)}</g>
      <!-- the hem along the top: a folded strip with its stitching -->
      <path d="M -70,-58 C -40,-68 20,-74 80,-66 L 80,-52 C 20,-60 -40,-54 -70,-44 Z" fill="#dfcafa"/>
      <path d="M -70,-44 C -40,-54 20,-60 80,-52" fill="none" stroke="#6540a3" stroke-width="2" opacity="0.55"/>
      <path d="M -66,-52 C -36,-61 20,-67 78,-60" fill="none" stroke="#6540a3" stroke-width="1.4"
            stroke-dasharray="4 4" opacity="0.6"/>
      <!-- the hem along the bottom, and soft folds running down to where the hand holds it -->
      <path d="M -70,90 C -40,86 -20,96 0,96 C 20,96 40,86 80,90 L 80,120 L -70,120 Z" fill="#dfcafa"/>
      <path d="M -70,90 C -40,86 -20,96 0,96 C 20,96 40,86 80,90" fill="none" stroke="#6540a3" stroke-width="2" opacity="0.55"/>
      <path d="M -66,98 C -40,94 -20,104 0,104 C 20,104 40,94 78,98" fill="none" stroke="#6540a3" stroke-width="1.4"
            stroke-dasharray="4 4" opacity="0.6"/>
      <path d="M -30,40 C -24,60 -12,80 -6,100 M 34,36 C 24,60 12,80 6,100" fill="none"
            stroke="#6540a3" stroke-width="2.2" stroke-linecap="round" opacity="0.3"/>
      <path d="M -46,34 C -42,56 -40,70 -40,84" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"
            opacity="0.5"/>
    </g>
    <!-- its upper left corner flopped over, the paler back of the cloth and the hem showing -->
    <path d="M -64,-18 C -68,-44 -58,-64 -34,-72 C -30,-56 -32,-40 -38,-26 C -44,-16 -54,-12 -64,-18 Z" fill="#f6efff"
          stroke="#6540a3" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M -56,-22 C -48,-24 -42,-30 -40,-40" fill="none" stroke="#6540a3" stroke-width="1.3" stroke-dasharray="3 3" opacity="0.55"/>
    <path d="M -38,-26 C -30,-22 -22,-22 -14,-26" fill="none" stroke="#6540a3" stroke-width="2" stroke-linecap="round" opacity="0.3"/>
    <!-- a puff of light on the towel's soft shoulder -->
    <ellipse cx="-20" cy="-4" rx="12" ry="20" fill="#ffffff" opacity="0.28" transform="rotate(18 -20 -4)"/>
    <path d="M -34,-72 C -8,-80 30,-84 52,-78" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
"""


TOWEL_MOVING = towel_moving()
tool("towel", TOWEL_REST)
tool("towelMoving", TOWEL_MOVING)

# ---------------------------------------------------------------- shower: resting 220 x 304 about its home; carried 376 x 1600,
#                                                                  the water leaves at (120, 740), the finger holds (150, 500)
def shower_head(x, y, rot):
    return f"""
    <g transform="translate({x} {y}) rotate({rot})">
      <path d="M -58,-8 C -58,-46 -30,-62 0,-62 C 30,-62 58,-46 58,-8 L 58,0 C 58,8 -58,8 -58,0 Z" fill="url(#lilacBody)"
            stroke="#6540a3" stroke-width="3" stroke-linejoin="round"/>
      <path d="M -46,-22 C -40,-44 -20,-52 0,-52" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
      <ellipse cx="0" cy="2" rx="58" ry="12" fill="url(#metal)" stroke="#6540a3" stroke-width="2.6"/>
      <g fill="#54a3e6" opacity="0.9">
        <circle cx="-36" cy="2" r="2.4"/><circle cx="-24" cy="0" r="2.4"/><circle cx="-12" cy="4" r="2.4"/><circle cx="0" cy="0" r="2.4"/>
        <circle cx="12" cy="4" r="2.4"/><circle cx="24" cy="0" r="2.4"/><circle cx="36" cy="2" r="2.4"/><circle cx="-18" cy="7" r="2"/><circle cx="18" cy="7" r="2"/>
      </g>
    </g>"""


def handle(x1, y1, x2, y2):
    # a rounded lilac handle between two points, drawn as a thick line with a highlight
    return (f'<path d="M {x1},{y1} L {x2},{y2}" stroke="#6540a3" stroke-width="34" stroke-linecap="round"/>'
            f'<path d="M {x1},{y1} L {x2},{y2}" stroke="url(#lilacBody)" stroke-width="28" stroke-linecap="round"/>'
            f'<path d="M {x1 - 6},{y1 + 4} L {x2 - 6},{y2 - 4}" stroke="#f6efff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


def hose(d):
    return (f'<path d="{d}" fill="none" stroke="#6540a3" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#c9b8e0" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="15" stroke-dasharray="3 7" opacity="0.6"/>')


tool("showerRest", f"""
    <!-- resting in the panel: the head up, the handle in a little holder, the hose looped beside it -->
    {hose("M 24,92 C 26,128 62,136 84,116 C 106,96 96,58 70,54 C 50,52 42,76 52,94")}
    {handle(22, 84, 6, -54)}
    <path d="M -22,88 L 40,88 L 36,112 C 34,120 -14,120 -18,112 Z" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2.6" stroke-linejoin="round"/>
    <path d="M -14,94 L 30,94" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
    <g transform="translate(0 -96) scale(0.82) translate(0 96)">{shower_head(0, -96, -12)}</g>
""")
tool("showerMoving", f"""
    <!-- held by its handle, which springs from the back of the head; the head looks down and a little to the
         left, and the water leaves its face at (120, 740) -->
    {hose("M 168,-400 C 176,-300 120,-200 40,-100 C -60,20 -150,140 -140,300 C -130,460 -20,560 -40,800")}
    {handle(168, -430, 160, -690)}
    <path d="M 160,-690 C 158,-716 146,-738 128,-756" fill="none" stroke="#6540a3" stroke-width="30" stroke-linecap="round"/>
    <path d="M 160,-690 C 158,-716 146,-738 128,-756" fill="none" stroke="url(#lilacBody)" stroke-width="24" stroke-linecap="round"/>
    <ellipse cx="168" cy="-420" rx="18" ry="9" fill="url(#metal)" stroke="#6540a3" stroke-width="2.4"/>
    <g transform="translate(118 -736) scale(0.84) translate(-118 742)">{shower_head(114, -752, 18)}</g>
""")

# ---------------------------------------------------------------- pimple remover (110 x 230): finger (0, 100), tip (40, 85)
def remover(active):
    glow = (f'<circle cx="40" cy="-85" r="16" fill="url(#sparkGold)"/>' + star(24, -104, 6)) if active else ''
    return f"""
    <!-- a chunky rose wand with a golden loop at the tip (40, 85) -->
    <path d="M -14,108 C -26,104 -28,92 -24,82 L 8,-18 L 30,-10 L 6,96 C 2,106 -4,111 -14,108 Z" fill="url(#roseBody)"
          stroke="#b82d6f" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -14,92 L 12,-8" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
    <g fill="#ffc9de" stroke="#b82d6f" stroke-width="1.6"><circle cx="-8" cy="66" r="4"/><circle cx="-1" cy="42" r="4"/><circle cx="6" cy="18" r="4"/></g>
    <path d="M 6,-24 L 32,-10 L 30,-20 L 12,-30 Z" fill="url(#goldBody)" stroke="#a5620f" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="M 16,-24 L 33,-70 M 26,-18 L 39,-69" stroke="#a5620f" stroke-width="6" stroke-linecap="round"/>
    <path d="M 16,-24 L 33,-70 M 26,-18 L 39,-69" stroke="url(#goldBody)" stroke-width="3.6" stroke-linecap="round"/>
    <circle cx="38.5" cy="-83" r="11" fill="none" stroke="#a5620f" stroke-width="6"/>
    <circle cx="38.5" cy="-83" r="11" fill="none" stroke="#ffe58a" stroke-width="3.2"/>
    <circle cx="35" cy="-87" r="2.4" fill="#ffffff"/>
    {glow}"""


tool("pimpleRemover", remover(False))
tool("pimpleRemoverMoving", remover(True))

tool("pimpleBottle", f"""
    <!-- a squat pot of clear-skin gel on the shelf's rim, low enough that the cotton bud below keeps its own box -->
    <ellipse cx="0" cy="26" rx="50" ry="4.5" fill="#6540a3" opacity="0.18"/>
    <path d="M -46,-6 L 46,-6 L 46,16 C 46,24 38,28 28,28 L -28,28 C -38,28 -46,24 -46,16 Z" fill="url(#glass)"
          stroke="#6540a3" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -42,2 L 42,2 L 42,15 C 42,21 36,24 28,24 L -28,24 C -36,24 -42,21 -42,15 Z" fill="url(#mintBody)" opacity="0.9"/>
    <path d="M -40,-10 C -40,-20 -30,-26 0,-26 C 30,-26 40,-20 40,-10 L 42,-4 C 42,0 -42,0 -42,-4 Z" fill="url(#roseBody)"
          stroke="#b82d6f" stroke-width="2.6" stroke-linejoin="round"/>
    <path d="M -32,-14 C -24,-20 -10,-21 4,-21" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
    <path d="M -30,-8 L -30,-2 M -18,-8 L -18,-2 M -6,-8 L -6,-2 M 6,-8 L 6,-2 M 18,-8 L 18,-2 M 30,-8 L 30,-2" stroke="#b82d6f"
          stroke-width="1.6" stroke-linecap="round" opacity="0.5"/>
    <ellipse cx="0" cy="12" rx="17" ry="10" fill="#fffdf7" stroke="#22806f" stroke-width="2"/>
    <path d="M 0,4 C 4,9 6,11 6,14 C 6,18 3,19 0,19 C -3,19 -6,18 -6,14 C -6,11 -4,9 0,4 Z" fill="#8ccdf5" stroke="#2f69ad" stroke-width="1.4"/>
    <path d="M -38,6 C -39,12 -38,18 -34,22" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
    {star(44, -18, 7)}
""")

# ---------------------------------------------------------------- cotton bud (80 x 160): finger below (0, 100), tip (35, 70)
def bud(active):
    tint = '#ffc9de' if active else '#ffffff'
    return f"""
    <!-- a cotton bud with a lilac stick; its upper cotton end lies at the tip (35, 70) -->
    <path d="M -24,66 L 17,-50" stroke="#6540a3" stroke-width="11" stroke-linecap="round"/>
    <path d="M -24,66 L 17,-50" stroke="url(#lilacBody)" stroke-width="8" stroke-linecap="round"/>
    <path d="M -26,62 L 13,-46" stroke="#f6efff" stroke-width="2" stroke-linecap="round" opacity="0.8"/>
    <path d="M -26,76 C -36,74 -38,60 -34,52 C -26,46 -14,50 -14,62 C -14,70 -18,77 -26,76 Z" fill="url(#fluff)" stroke="#b8905f" stroke-width="2"/>
    <path d="M 16,-76 C 30,-78 38,-70 38,-58 C 38,-44 28,-38 20,-40 C 8,-42 4,-50 6,-60 C 6,-70 10,-74 16,-76 Z"
          fill="url(#fluff)" stroke="#b8905f" stroke-width="2.2"/>
    <path d="M 14,-70 C 22,-72 30,-68 32,-62" fill="none" stroke="{tint}" stroke-width="5" stroke-linecap="round"/>
    <path d="M 12,-54 C 16,-50 24,-48 30,-50 M 8,-62 C 10,-58 14,-56 18,-56" fill="none" stroke="#eac998" stroke-width="1.6" stroke-linecap="round"/>
"""


tool("bud", bud(False))
tool("budMoving", bud(True))

# ---------------------------------------------------------------- tweezers (124 x 230): finger (0, 100), tips (-60, 65)
def tweezer(open_):
    import math
    # the axis runs from the joint (4, 100) to the tips (-60, -65); the arms are tapered strips along it
    jx, jy, tx, ty = 8.0, 100.0, -55.0, -65.0
    L = math.hypot(tx - jx, ty - jy)
    ux, uy = (tx - jx) / L, (ty - jy) / L
    px, py = -uy, ux  # to the right of the axis, seen from the joint

    def arm(offset_at_tip, side):
        # side +1 lies to the right of the axis, -1 to the left; the arm bends out by offset_at_tip at its tip
        pts = []
        for t, half in ((0.0, 11), (0.35, 10), (0.8, 6.5), (1.0, 2.8)):
            cx = jx + (tx - jx) * t + px * (side * 6 * (1 - t * 0.4) + offset_at_tip * t ** 1.5)
            cy = jy + (ty - jy) * t + py * (side * 6 * (1 - t * 0.4) + offset_at_tip * t ** 1.5)
            pts.append((cx, cy, half))
        left = [(x + px * h, y + py * h) for x, y, h in pts]
        right = [(x - px * h, y - py * h) for x, y, h in reversed(pts)]
        d = "M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in left + right) + " Z"
        gx0, gy0 = pts[1][0], pts[1][1]
        gx1 = jx + (tx - jx) * 0.6 + px * (side * 5 + offset_at_tip * 0.46)
        gy1 = jy + (ty - jy) * 0.6 + py * (side * 5 + offset_at_tip * 0.46)
        return (f'<path d="{d}" fill="url(#roseGold)" stroke="#8e4a46" stroke-width="2.6" stroke-linejoin="round"/>'
                f'<path d="M {gx0:.1f},{gy0:.1f} L {gx1:.1f},{gy1:.1f}" stroke="url(#roseBody)" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M {gx0:.1f},{gy0:.1f} L {gx1:.1f},{gy1:.1f}" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.5" transform="translate(-1.5 -1)"/>')
    spread = 14 if open_ else 0
    return f"""
    <!-- rose-gold tweezers with pink grips; their tips meet at (-60, 65) -->
    {arm(-3.6 + spread, 1)}
    {arm(3.6, -1)}
    <path d="M -4,104 C -4,94 12,94 12,104 C 12,110 -4,110 -4,104 Z" fill="url(#roseGold)" stroke="#b96b5e" stroke-width="2.2"/>
    <circle cx="4" cy="103" r="2.6" fill="#fff0f5"/>
    {star(-40, -88, 7, "#ffffff", "#f0a890") if open_ else ''}"""


tool("tweezerOpen", tweezer(True))
tool("tweezerShut", tweezer(False))

# ---------------------------------------------------------------- eye-circle roller (170 x 180): finger (71, -71), tip (-71, 42) before its turn
def roller(active):
    glow = f'<circle cx="-64" cy="-40" r="20" fill="url(#ballGlow)"/>' + star(-42, -66, 7, "#ffffff", "#54a3e6") if active else ''
    return f"""
    <!-- a cooling eye roller: a sky-blue handle and a glass ball at (-71, 42) -->
    {glow}
    <path d="M 70,62 L -34,-18" stroke="#2f69ad" stroke-width="24" stroke-linecap="round"/>
    <path d="M 70,62 L -34,-18" stroke="url(#skyBody)" stroke-width="19" stroke-linecap="round"/>
    <path d="M 64,52 L -28,-20" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
    <path d="M -28,-8 L -50,-30 L -38,-42 L -16,-20 Z" fill="url(#metal)" stroke="#6540a3" stroke-width="2.2" stroke-linejoin="round"/>
    <circle cx="-66" cy="-40" r="15.5" fill="url(#ball)" stroke="#2f69ad" stroke-width="2.4"/>
    {gloss(-73, -47, 6, 4)}
    {star(40, 32, 7, "#fff0f5", "#f0569a")}"""


tool("roller", roller(False))
tool("rollerMoving", roller(True))
# for the contact sheet: the roller as the game turns it in the hand, 45 degrees clockwise
tool("rollerTurned", '<g transform="rotate(45)"><use xlink:href="#rollerMoving"/></g>')

# ---------------------------------------------------------------- shine and glow: a bottle (90 x 130) and a fluffy brush (100 x 220)
def fluffy_brush(fill, line, handle_fill, sparkle):
    sp = ''.join(star(x, y, r) for x, y, r in [(-22, -52, 7), (18, -30, 6), (-4, -10, 5), (26, -60, 5)]) if sparkle else ''
    return f"""
    <path d="M -8,100 L -12,20 L 12,20 L 8,100 C 8,106 -8,106 -8,100 Z" fill="url(#{handle_fill})" stroke="{line}" stroke-width="2.6"/>
    <path d="M -4,98 L -6,26" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" opacity="0.7"/>
    <path d="M -14,24 L 14,24 L 16,4 L -16,4 Z" fill="url(#goldBody)" stroke="#a5620f" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="M -40,-22 C -48,-56 -30,-86 0,-86 C 30,-86 48,-56 40,-22 C 34,-2 18,6 0,6 C -18,6 -34,-2 -40,-22 Z"
          fill="url(#{fill})" stroke="{line}" stroke-width="2.6"/>
    <path d="M -20,0 C -28,-30 -26,-60 -12,-80 M 0,4 C -2,-30 0,-60 4,-84 M 20,0 C 26,-30 26,-56 18,-78" fill="none"
          stroke="{line}" stroke-width="1.4" opacity="0.35"/>
    {gloss(-20, -62, 10, 6)}
    {sp}"""


tool("shinerBrush", fluffy_brush("puffGold", "#a5620f", "roseBody", False))
tool("shinerBrushUse", fluffy_brush("puffGold", "#a5620f", "roseBody", True))
tool("glowBrush", fluffy_brush("puffMint", "#22806f", "lilacBody", True))


def pot(body, lid, line, sparkle_fill):
    return f"""
    <ellipse cx="0" cy="58" rx="40" ry="6" fill="{line}" opacity="0.2"/>
    <path d="M -36,-10 C -36,-16 36,-16 36,-10 L 34,48 C 34,58 -34,58 -34,48 Z" fill="url(#glass)" stroke="{line}" stroke-width="3"/>
    <path d="M -33,0 C -28,6 28,6 33,0 L 32,46 C 32,54 -32,54 -32,46 Z" fill="url(#{body})"/>
    <g fill="#ffffff">{''.join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in [(-20, 14, 2), (8, 24, 1.6), (18, 10, 2.2), (-6, 36, 1.8), (22, 38, 1.4), (-22, 42, 1.4)])}</g>
    <path d="M -30,-12 L -30,-34 C -30,-44 30,-44 30,-34 L 30,-12 C 30,-6 -30,-6 -30,-12 Z" fill="url(#{lid})" stroke="{line}" stroke-width="2.6"/>
    <ellipse cx="0" cy="-36" rx="30" ry="8" fill="#ffffff" opacity="0.35"/>
    {star(0, -50, 11, sparkle_fill, line)}
    <path d="M -28,4 C -30,20 -30,34 -28,44" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>"""


tool("shinerBottle", pot("goldBody", "lidRose", "#a5620f", "#fff8d1"))
tool("glowBottle", pot("mintBody", "lidMint", "#22806f", "#ecfdf5"))

# ---------------------------------------------------------------- the dish the eye slices stand in (200 x 110)
tool("plate", f"""
    <!-- a little lilac cake stand; its dish lies just under the slices, which stand 59 above the picture's centre -->
    <ellipse cx="0" cy="72" rx="56" ry="7" fill="#6540a3" opacity="0.16"/>
    <path d="M -40,70 C -40,56 -16,50 -10,40 L -8,-30 L 8,-30 L 10,40 C 16,50 40,56 40,70 Z" fill="url(#lilacBody)"
          stroke="#6540a3" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -3,-26 L -3,38" stroke="#f6efff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
    <ellipse cx="0" cy="8" rx="14" ry="6" fill="url(#lilacBody)" stroke="#6540a3" stroke-width="2.4"/>
    <path d="M -84,-44 C -80,-22 -46,-14 0,-14 C 46,-14 80,-22 84,-44 Z" fill="url(#lilacBody)" stroke="#6540a3" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -76,-34 C -60,-24 -30,-20 0,-20" fill="none" stroke="#f6efff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
    <ellipse cx="0" cy="-44" rx="84" ry="17" fill="url(#plateFill)" stroke="#6540a3" stroke-width="3"/>
    <ellipse cx="0" cy="-43" rx="64" ry="10" fill="#ecfdf5" stroke="#bf9cf0" stroke-width="2"/>
    <g fill="#84dfc0" stroke="#22806f" stroke-width="1.4">
      <path d="M -70,-40 C -78,-50 -90,-48 -92,-40 C -84,-34 -76,-34 -70,-40 Z"/><path d="M 70,-40 C 78,-50 90,-48 92,-40 C 84,-34 76,-34 70,-40 Z"/>
    </g>
    {gloss(-50, -50, 16, 4, -4, 0.7)}
    <path d="M -22,-58 C -10,-62 10,-62 22,-58" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.6"/>
""")

svg = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_tools.py: the spa's tools, each drawn about its own centre (0, 0), exported with the option svg. -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="400" height="400" viewBox="-200 -200 400 400">
  <defs>
    {chr(10).join("    " + d for d in DEFS)}
  </defs>
{chr(10).join(tools)}
</svg>
'''
(HERE / "tools.svg").write_text(svg)
