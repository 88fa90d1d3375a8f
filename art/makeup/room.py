"""Writes room.svg: the makeup table's backdrop, a dressing room with a lit vanity mirror behind Emma.

Drawn at true proportion (768 x 1280, as the tall phone shows it) and baked squeezed to 768 x 1024. Emma's head
stands in the mirror (her face about (320, 660) here); the tray covers y 945 down, the side panel x 596 right.
Kept paler and calmer than what stands before it.
"""
import math
import random

import draw
from draw import blur, lin, rad, star


def bulbs(cx, cy, rx, ry, a0, a1, count):
    out = []
    for i in range(count):
        a = math.radians(a0 + (a1 - a0) * i / (count - 1))
        x, y = cx + rx * math.cos(a), cy - ry * math.sin(a)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="26" fill="url(#glow)"/>'
                   f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="url(#bulb)" stroke="#e8c27a" stroke-width="1.6"/>'
                   f'<circle cx="{x - 3.5:.1f}" cy="{y - 3.5:.1f}" r="3.2" fill="#ffffff"/>')
    return "".join(out)


def room():
    rng = random.Random(61)
    g = []
    # the wall: soft stripes with little hearts
    g.append('<rect x="0" y="0" width="768" height="1280" fill="url(#wall)"/>')
    for i in range(0, 768, 64):
        g.append(f'<rect x="{i}" y="0" width="30" height="1280" fill="#ffffff" opacity="0.28"/>')
    for row in range(0, 1280, 90):
        for i in range(0, 768, 64):
            x, y = i + 47, row + (45 if (i // 64) % 2 else 0)
            g.append(f'<path d="{heart_path(x, y, 0.55)}" fill="#f5c6dc" opacity="0.55"/>')
    # a dado rail and the lower wall panel
    g.append('<rect x="0" y="860" width="768" height="420" fill="url(#dado)"/>')
    g.append('<rect x="0" y="852" width="768" height="14" fill="url(#railGold)"/>')
    for x in range(30, 768, 190):
        g.append(f'<rect x="{x}" y="896" width="150" height="300" rx="14" fill="none" stroke="#e3c9dd" stroke-width="4"/>')
    # curtains swagged at the top corners
    g.append('<path d="M 0,0 L 200,0 C 180,60 120,120 60,150 C 40,260 30,420 44,560 L 0,580 Z" fill="url(#curtain)"/>')
    g.append('<path d="M 40,0 C 70,80 60,140 50,160 M 110,0 C 120,60 100,110 80,140" fill="none" stroke="#e69cbc" '
             'stroke-width="5" opacity="0.6" stroke-linecap="round"/>')
    g.append('<path d="M 768,0 L 568,0 C 588,60 648,120 708,150 C 728,260 738,420 724,560 L 768,580 Z" '
             'fill="url(#curtainR)"/>')
    g.append('<path d="M 728,0 C 698,80 708,140 718,160 M 658,0 C 648,60 668,110 688,140" fill="none" '
             'stroke="#e69cbc" stroke-width="5" opacity="0.6" stroke-linecap="round"/>')
    g.append('<path d="M 0,0 L 768,0 L 768,46 C 700,70 640,46 576,62 C 512,78 448,50 384,64 C 320,78 256,50 192,62 '
             'C 128,74 64,48 0,66 Z" fill="url(#valance)"/>')
    g.append('<path d="M 0,66 C 64,48 128,74 192,62 C 256,50 320,78 384,64 C 448,50 512,78 576,62 C 640,46 700,70 768,46" '
             'fill="none" stroke="#ffe58a" stroke-width="5" opacity="0.8"/>')
    g.append('<circle cx="56" cy="160" r="12" fill="url(#knob)"/><circle cx="712" cy="160" r="12" fill="url(#knob)"/>')
    # the vanity mirror behind her, lit by bulbs
    mirror = "M 74,920 L 74,400 C 74,250 190,150 320,150 C 450,150 566,250 566,400 L 566,920 Z"
    g.append(f'<path d="{mirror}" fill="#381440" opacity="0.12" transform="translate(8 12)" filter="url(#soft8)"/>')
    g.append(f'<path d="{mirror}" fill="url(#frame)" stroke="#d9a441" stroke-width="3"/>')
    glass = "M 100,920 L 100,404 C 100,270 200,178 320,178 C 440,178 540,270 540,404 L 540,920 Z"
    g.append(f'<path d="{glass}" fill="url(#glass)"/>')
    g.append('<path d="M 140,520 L 300,200 L 350,200 L 190,560 Z M 220,560 L 380,200 L 400,200 L 240,560 Z" '
             'fill="#ffffff" opacity="0.22"/>')
    g.append('<path d="M 470,700 L 536,560 L 536,620 L 496,700 Z" fill="#ffffff" opacity="0.18"/>')
    # the room's window, seen faintly in the glass
    g.append('<g opacity="0.35"><path d="M 404,430 L 404,290 C 404,250 432,226 462,226 C 492,226 520,250 520,290 '
             'L 520,430 Z" fill="#dff0ff" stroke="#ffffff" stroke-width="6"/>'
             '<path d="M 462,228 L 462,430 M 404,330 L 520,330" stroke="#ffffff" stroke-width="6"/>'
             '<path d="M 396,436 L 528,436" stroke="#f7c6dc" stroke-width="8" stroke-linecap="round"/></g>')
    g.append(f'<path d="{glass}" fill="none" stroke="#fff8d1" stroke-width="4" opacity="0.8"/>')
    g.append(bulbs(320, 404, 233, 240, 180, 0, 9))
    # a satin bow on top of the mirror
    g.append('<path d="M 320,150 C 290,118 250,110 246,134 C 242,160 286,164 320,150 Z M 320,150 C 350,118 390,110 394,134 '
             'C 398,160 354,164 320,150 Z" fill="url(#ribbon)" stroke="#e07aa8" stroke-width="2.4"/>'
             '<path d="M 312,154 L 292,196 L 304,192 L 310,204 L 320,158 Z M 328,154 L 348,196 L 336,192 L 330,204 L 320,158 Z" '
             'fill="url(#ribbon)" stroke="#e07aa8" stroke-width="2"/>'
             '<ellipse cx="320" cy="150" rx="12" ry="10" fill="#f7a6c8" stroke="#e07aa8" stroke-width="2.4"/>'
             '<path d="M 258,132 C 266,124 280,124 292,132 M 348,132 C 360,124 374,124 382,132" fill="none" '
             'stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    for y in (520, 640, 760, 880):
        g.append(bulbs(87, y, 0, 0, 0, 0, 2).replace('r="26"', 'r="24"'))
        g.append(bulbs(553, y, 0, 0, 0, 0, 2).replace('r="26"', 'r="24"'))
    # a shelf on the right with perfume, a jar and flowers
    g.append('<rect x="590" y="640" width="178" height="16" rx="6" fill="url(#shelf)" stroke="#d9b38a" stroke-width="2"/>')
    g.append('<path d="M 604,656 L 616,690 L 628,656 Z M 740,656 L 752,690 L 764,656 Z" fill="#e6c9a8"/>')
    g.append('<rect x="604" y="586" width="40" height="54" rx="12" fill="url(#bottleLilac)" stroke="#b89ade" stroke-width="2"/>'
             '<rect x="616" y="568" width="16" height="20" rx="4" fill="url(#capGold)"/>'
             '<path d="M 612,596 L 612,628" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    g.append('<path d="M 664,640 C 656,640 652,620 660,604 L 672,584 L 684,604 C 692,620 688,640 680,640 Z" '
             'fill="url(#bottleMint)" stroke="#8fd4b8" stroke-width="2"/>'
             '<circle cx="672" cy="578" r="8" fill="url(#capGold)"/>')
    g.append('<path d="M 710,640 L 706,600 C 706,592 746,592 746,600 L 742,640 Z" fill="url(#vase)" stroke="#e0a8c4" '
             'stroke-width="2"/>')
    for x, y, c in ((716, 566, "#ffb0cc"), (736, 558, "#ffd08a"), (726, 540, "#ffc0dc"), (746, 578, "#d8c0ff"),
                    (704, 584, "#ffd4e4")):
        g.append(f'<path d="M {x + 2},{y + 8} L 726,598" stroke="#9ccf8a" stroke-width="3"/>')
        for k in range(5):
            a = math.radians(k * 72)
            g.append(f'<circle cx="{x + 7 * math.cos(a):.1f}" cy="{y + 7 * math.sin(a):.1f}" r="6" fill="{c}"/>')
        g.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffe58a"/>')
    # a little round window light at the top right
    # the vanity table's top, just showing over the tray
    g.append('<path d="M 0,930 L 768,930 L 768,1280 L 0,1280 Z" fill="url(#table)"/>')
    g.append('<path d="M 0,918 L 768,918 L 768,940 L 0,940 Z" fill="url(#tableTop)" stroke="#e3c08e" stroke-width="2"/>')
    g.append('<path d="M 0,922 L 768,922" stroke="#ffffff" stroke-width="4" opacity="0.7"/>')
    # a jar of cotton pads and a round perfume at the table's ends
    g.append('<rect x="18" y="846" width="56" height="74" rx="14" fill="url(#glassJar)" stroke="#c4b4dc" stroke-width="2"/>'
             '<ellipse cx="46" cy="850" rx="28" ry="7" fill="url(#capGold)"/>'
             '<circle cx="36" cy="884" r="10" fill="#ffffff" opacity="0.9"/><circle cx="54" cy="896" r="10" fill="#ffffff" '
             'opacity="0.9"/><circle cx="42" cy="904" r="9" fill="#ffffff" opacity="0.85"/>'
             '<path d="M 26,858 L 26,908" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    g.append('<circle cx="716" cy="884" r="32" fill="url(#bottleRose)" stroke="#e0a0c0" stroke-width="2"/>'
             '<rect x="706" y="836" width="20" height="20" rx="4" fill="url(#capGold)"/>'
             '<path d="M 698,870 C 702,860 710,856 718,856" fill="none" stroke="#ffffff" stroke-width="4" '
             'stroke-linecap="round" opacity="0.8"/>')
    # a few soft sparkles in the air
    for _ in range(10):
        x, y = rng.uniform(110, 530), rng.uniform(190, 420)
        g.append(star(x, y, rng.uniform(4, 8), "#ffffff", 0.55))
    return "".join(g)


def heart_path(x, y, s):
    from tools import heart
    return heart(x, y, s * 1.0)


def main():
    defs = [
        lin("wall", 0, 0, 0, 1, (0, "#fbeef8"), (0.6, "#fdf0f4"), (1, "#fbe6ee")),
        lin("dado", 0, 0, 0, 1, (0, "#f6e4f2"), (1, "#efd6ea")),
        lin("railGold", 0, 0, 0, 1, (0, "#fff8d1"), (0.5, "#ffe58a"), (1, "#e8c27a")),
        lin("curtain", 0, 0, 1, 0, (0, "#f4a6c6"), (0.6, "#f9c4da"), (1, "#fbd6e6")),
        lin("curtainR", 1, 0, 0, 0, (0, "#f4a6c6"), (0.6, "#f9c4da"), (1, "#fbd6e6")),
        lin("valance", 0, 0, 0, 1, (0, "#f7b3cf"), (1, "#f9c8dc")),
        rad("knob", 0.35, 0.3, 0.7, (0, "#fff8d1"), (0.5, "#ffe58a"), (1, "#d9a441")),
        lin("frame", 0, 0, 1, 1, (0, "#fff4cc"), (0.4, "#ffe08a"), (0.8, "#f3c562"), (1, "#e3ad4a")),
        lin("glass", 0, 0, 0.3, 1, (0, "#eef6ff"), (0.5, "#f3ecfb"), (1, "#f8e8f2")),
        rad("glow", 0.5, 0.5, 0.5, (0, "#fff8d1", 0.9), (0.5, "#fff4c0", 0.35), (1, "#fff4c0", 0)),
        rad("bulb", 0.35, 0.3, 0.7, (0, "#ffffff"), (0.6, "#fffbe8"), (1, "#ffe9a8")),
        lin("shelf", 0, 0, 0, 1, (0, "#fbeedd"), (1, "#f0d6b6")),
        lin("bottleLilac", 0, 0, 1, 0, (0, "#f4ecff"), (0.5, "#e4d4fa"), (1, "#cbb4ee")),
        lin("bottleMint", 0, 0, 1, 0, (0, "#eefcf6"), (0.5, "#d4f4e6"), (1, "#b4e6d2")),
        lin("bottleRose", 0, 0, 1, 1, (0, "#fff0f6"), (0.5, "#fcd6e6"), (1, "#f2b4ce")),
        lin("vase", 0, 0, 1, 0, (0, "#fff0f6"), (1, "#f6c6dc")),
        lin("capGold", 0, 0, 1, 0, (0, "#fff8d1"), (0.5, "#ffe08a"), (1, "#e8c27a")),
        lin("glassJar", 0, 0, 1, 0, (0, "#fbf8ff", 0.9), (1, "#e4dcf2", 0.9)),
        lin("table", 0, 0, 0, 1, (0, "#fbefe2"), (1, "#f3dcc6")),
        lin("tableTop", 0, 0, 0, 1, (0, "#fffaf2"), (1, "#f6e2c8")),
        blur("soft8", 8),
        lin("ribbon", 0, 0, 0, 1, (0, "#ffd6e8"), (1, "#f7a6c8")),
    ]
    text = draw.HEAD.format(w=768, h=1280, vb="0 0 768 1280")
    text += "<!-- The dressing room behind the makeup table, at true proportion. -->\n<defs>\n" + "\n".join(defs)
    text += f'\n</defs>\n<g id="room">{room()}</g>\n</svg>\n'
    (draw.HERE / "room.svg").write_text(text)
