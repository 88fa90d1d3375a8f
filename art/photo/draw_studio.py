#!/usr/bin/env python3
"""Writes the photo studio's sources: sets.svg (the three sets, drawn 1300 tall about y 512 like every squeezed
scene's backdrop, and their ornaments), ui.svg (buttons, panels, thumbnails, the frame and the popup) and
particles/bits.svg (the effects' pictures), then stage.tsv, which composes each set with Emma, John and an effect.

In the studio Emma's soles land near scene (292, 109) and John's near (491, 81): the floor is drawn from SVG y 800.
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
T, B = -138, 1162

COL = {
    "rose": ("#ffc9de", "#ff8fbb", "#f0569a", "#b82d6f"),
    "lilac": ("#dfcafa", "#bf9cf0", "#9668d8", "#6540a3"),
    "mint": ("#bff2de", "#84dfc0", "#42bb9c", "#22806f"),
    "sky": ("#c4e8fc", "#8ccdf5", "#54a3e6", "#2f69ad"),
    "gold": ("#fff8d1", "#ffc943", "#e89a1f", "#a5620f"),
}


def sparkle(x, y, r, fill="#ffffff", opacity=0.9):
    return (f'<path d="M {x},{y - r} Q {x + r * 0.18},{y - r * 0.18} {x + r},{y} Q {x + r * 0.18},{y + r * 0.18} {x},{y + r} '
            f'Q {x - r * 0.18},{y + r * 0.18} {x - r},{y} Q {x - r * 0.18},{y - r * 0.18} {x},{y - r} Z" fill="{fill}" opacity="{opacity}"/>')


def softbox(x, y, flip=1):
    """A studio softbox on a tripod, its glowing face turned towards the middle."""
    s = flip
    return f'''<g transform="translate({x},{y}) scale({s},1)">
      <path d="M 0,0 L -34,300 M 0,0 L 34,300 M 0,0 L 0,306" stroke="#a898b8" stroke-width="4" stroke-linecap="round"/>
      <path d="M 0,-250 L 0,0" stroke="#b3a4c2" stroke-width="6"/>
      <path d="M -40,-330 L 44,-306 L 44,-196 L -40,-172 Z" fill="#d9cce6" stroke="#8e7ea0" stroke-width="2.5" stroke-linejoin="round"/>
      <path d="M -34,-318 L 0,-308 L 0,-186 L -34,-178 Z" fill="#ffffff" opacity="0.35"/>
      <path d="M 44,-306 L 70,-300 L 70,-202 L 44,-196 Z" fill="url(#softLight)" stroke="#eac998" stroke-width="2.5"/>
      <path d="M 70,-300 L 190,-270 L 190,-232 L 70,-202 Z" fill="#fffbe8" opacity="0.3"/>
    </g>'''


def bulb_row(x0, x1, y, n, sag):
    out = [f'<path d="M {x0},{y} Q {(x0 + x1) / 2},{y + sag * 2} {x1},{y}" fill="none" stroke="#9c6040" stroke-width="2"/>']
    for k in range(1, n):
        t = k / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        out.append(f'<circle cx="{x:.0f}" cy="{yy + 10:.0f}" r="13" fill="#fff1b0" opacity="0.5"/>'
                   f'<circle cx="{x:.0f}" cy="{yy + 10:.0f}" r="6" fill="#fff8d1" stroke="#e89a1f" stroke-width="1.4"/>')
    return "".join(out)


def set1():
    """A pink photo studio: a seamless paper backdrop with hearts, softboxes either side, a glossy floor."""
    rnd = random.Random(1)
    hearts = "".join(f'<path d="M {x},{y + 10} c -14,-10 -14,-24 0,-17 c 14,-7 14,7 0,17 z" fill="#ffffff" opacity="{rnd.uniform(0.25, 0.5):.2f}"/>'
                     for x, y in [(rnd.uniform(120, 650), rnd.uniform(-40, 640)) for _ in range(26)])
    return f'''<g id="bg1">
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#wall1)"/>
    {"".join(f'<rect x="{x}" y="{T}" width="34" height="{820 - T}" fill="#ffffff" opacity="0.16"/>' for x in range(0, 768, 96))}
    <!-- the paper roll and its sweep -->
    <rect x="70" y="-110" width="628" height="34" rx="17" fill="url(#rollFill)" stroke="#b82d6f" stroke-width="3"/>
    <path d="M 84,-80 L 684,-80 L 684,700 C 684,800 700,860 768,880 L 0,880 C 68,860 84,800 84,700 Z" fill="url(#paper1)"/>
    {hearts}
    <path d="M 84,-80 L 84,700 C 84,800 68,860 0,880" fill="none" stroke="#f0569a" stroke-width="3" opacity="0.5"/>
    <path d="M 684,-80 L 684,700 C 684,800 700,860 768,880" fill="none" stroke="#f0569a" stroke-width="3" opacity="0.5"/>
    <!-- floor -->
    <path d="M 0,870 C 200,860 568,860 768,870 L 768,{B} L 0,{B} Z" fill="url(#floor1)"/>
    <ellipse cx="390" cy="950" rx="330" ry="70" fill="#ffffff" opacity="0.35"/>
    <ellipse cx="390" cy="950" rx="200" ry="36" fill="#ffffff" opacity="0.35"/>
    {softbox(40, 720)}
    {softbox(728, 720, -1)}
    <!-- a reflector disc and a little stool -->
    <ellipse cx="640" cy="770" rx="44" ry="60" fill="url(#reflector)" stroke="#a5620f" stroke-width="3"/>
    <path d="M 640,830 L 626,880 M 640,830 L 654,880" stroke="#6a5a78" stroke-width="4"/>
    {"".join(sparkle(x, y, r) for x, y, r in [(200, 80, 12), (560, 140, 10), (150, 420, 8), (610, 460, 12), (390, -30, 9)])}
  </g>'''


def set2():
    """A garden set: a flower arch, a picket fence, hedges and a lawn under a soft morning sky."""
    rnd = random.Random(2)
    flowers = []
    for _ in range(70):
        a = rnd.uniform(-math.pi * 0.95, -math.pi * 0.05)
        r = rnd.uniform(200, 232)
        x, y = 390 + r * math.cos(a), 380 + r * 1.2 * math.sin(a)
        c = rnd.choice([COL["rose"], COL["lilac"], COL["gold"]])
        flowers.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(8, 13):.0f}" fill="{c[1]}" stroke="{c[3]}" stroke-width="1.4"/>'
                       f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3.5" fill="#fff8d1"/>')
    for side in (-1, 1):
        for k in range(16):
            x = 390 + side * rnd.uniform(196, 232)
            y = rnd.uniform(380, 860)
            c = rnd.choice([COL["rose"], COL["lilac"], COL["gold"]])
            flowers.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(7, 11):.0f}" fill="{c[1]}" stroke="{c[3]}" stroke-width="1.4"/>'
                           f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3" fill="#fff8d1"/>')
    leaves = "".join(f'<ellipse cx="{390 + 216 * math.cos(a):.0f}" cy="{380 + 259 * math.sin(a):.0f}" rx="22" ry="12" '
                     f'transform="rotate({math.degrees(a) + 90:.0f} {390 + 216 * math.cos(a):.0f} {380 + 259 * math.sin(a):.0f})" fill="#8ccb65" stroke="#2f6b40" stroke-width="1.6"/>'
                     for a in [-math.pi + k * math.pi / 22 for k in range(23)])
    pickets = "".join(f'<path d="M {x},700 L {x},618 L {x + 12},602 L {x + 24},618 L {x + 24},700 Z" fill="#fffdf7" stroke="#b8905f" stroke-width="2"/>'
                      for x in range(-8, 780, 36))
    bushes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#bush)" stroke="#2f6b40" stroke-width="2"/>'
                     for x, y, r in [(20, 700, 80), (110, 730, 70), (690, 710, 80), (760, 690, 70), (600, 750, 50), (180, 760, 46)])
    clouds = "".join(f'<path d="M {x},{y} c 0,-26 40,-30 48,-10 c 14,-20 48,-8 42,14 c 18,2 16,26 -2,26 l -76,0 c -18,0 -22,-26 -12,-30 z" fill="#ffffff" opacity="0.9"/>'
                     for x, y in [(60, 40), (540, -20), (300, 120), (640, 240)])
    return f'''<g id="bg2">
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#sky2)"/>
    <circle cx="620" cy="80" r="70" fill="#fff8d1" opacity="0.9"/><circle cx="620" cy="80" r="110" fill="#fff8d1" opacity="0.3"/>
    {clouds}
    <path d="M 0,640 C 160,560 300,600 420,580 C 560,556 660,600 768,570 L 768,720 L 0,720 Z" fill="#bfe890" opacity="0.8"/>
    {pickets}
    <path d="M 0,640 L 768,640 M 0,680 L 768,680" stroke="#eac998" stroke-width="6"/>
    {bushes}
    <path d="M 0,720 C 200,700 560,700 768,720 L 768,{B} L 0,{B} Z" fill="url(#lawn)"/>
    {"".join(f'<path d="M {x},{y} l -3,-12 M {x},{y} l 4,-12" stroke="#55a14f" stroke-width="2" stroke-linecap="round"/>' for x, y in [(rnd.uniform(0, 768), rnd.uniform(760, 1150)) for _ in range(60)])}
    <!-- the flower arch behind the couple -->
    <path d="M 164,880 L 164,380 C 164,90 616,90 616,380 L 616,880 L 584,880 L 584,380 C 584,130 196,130 196,380 L 196,880 Z" fill="url(#archWood)" stroke="#9c6040" stroke-width="3"/>
    {leaves}
    {"".join(flowers)}
    <path d="M 0,960 C 200,930 560,930 768,960 L 768,1050 C 560,1020 200,1020 0,1050 Z" fill="#f6dcc0" opacity="0.7"/>
    {"".join(sparkle(x, y, r, "#fff8d1") for x, y, r in [(140, 300, 9), (660, 420, 8), (390, 60, 10)])}
  </g>'''


def set3():
    """An evening stage: velvet curtains, a starry backdrop, footlights and a glossy stage floor."""
    rnd = random.Random(3)
    stars = "".join(sparkle(rnd.uniform(100, 668), rnd.uniform(-60, 700), rnd.uniform(4, 10), "#fff8d1", rnd.uniform(0.5, 0.95)) for _ in range(40))
    folds = "".join(f'<path d="M {x},{T} C {x + 10},200 {x - 10},500 {x + 6},860" stroke="#5a1e4a" stroke-width="6" fill="none" opacity="0.45"/>'
                    for x in (24, 60, 96, 672, 708, 744))
    foot = "".join(f'<ellipse cx="{x}" cy="882" rx="18" ry="9" fill="#fff1b0" stroke="#a5620f" stroke-width="2"/>'
                   f'<ellipse cx="{x}" cy="874" rx="34" ry="24" fill="#fff8d1" opacity="0.35"/>' for x in range(40, 768, 86))
    return f'''<g id="bg3">
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#night3)"/>
    <circle cx="390" cy="300" r="300" fill="url(#spot3)"/>
    {stars}
    <path d="M 540,60 C 500,70 480,120 500,160 C 470,130 480,70 540,60 Z" fill="#fff1b0" opacity="0.9"/>
    <!-- curtains -->
    <path d="M 0,{T} L 150,{T} C 130,200 120,500 130,860 L 0,860 Z" fill="url(#velvet)"/>
    <path d="M 768,{T} L 618,{T} C 638,200 648,500 638,860 L 768,860 Z" fill="url(#velvet)"/>
    {folds}
    <path d="M 0,{T} L 768,{T} L 768,-40 C 700,10 620,-30 580,0 C 520,30 460,-20 390,10 C 320,-20 260,30 190,0 C 150,-30 70,10 0,-40 Z" fill="url(#velvet)" stroke="#5a1e4a" stroke-width="3"/>
    {"".join(f'<circle cx="{x}" cy="{-28 + 16 * math.sin(x / 60):.0f}" r="6" fill="#ffc943" stroke="#a5620f" stroke-width="1.4"/>' for x in range(30, 768, 60))}
    {bulb_row(150, 618, 60, 10, 40)}
    <!-- stage floor -->
    <path d="M 0,860 L 768,860 L 768,{B} L 0,{B} Z" fill="url(#stage3)"/>
    {"".join(f'<path d="M {384 + (x - 384) * 0.6:.0f},860 L {x},{B}" stroke="#6a3c2c" stroke-width="2" opacity="0.35"/>' for x in range(-300, 1100, 90))}
    <path d="M 0,860 L 768,860" stroke="#ffc943" stroke-width="6"/>
    {foot}
    <ellipse cx="390" cy="960" rx="300" ry="60" fill="#fff8d1" opacity="0.22"/>
  </g>'''


def ornaments():
    """The circle of set 1 (a wheel of light rays about its centre, 1400 x 1400: the game hangs the glitters on it near
    its centre), a glitter, and the hanging lamp of set 3 (its pivot at the picture's top-left corner)."""
    rays = []
    for k in range(18):
        a0 = math.radians(k * 20)
        a1 = math.radians(k * 20 + 8)
        rays.append(f'<path d="M 700,700 L {700 + 700 * math.cos(a0):.0f},{700 + 700 * math.sin(a0):.0f} '
                    f'L {700 + 700 * math.cos(a1):.0f},{700 + 700 * math.sin(a1):.0f} Z" fill="url(#ray)"/>')
    dots = "".join(f'<circle cx="{700 + r * math.cos(math.radians(a)):.0f}" cy="{700 + r * math.sin(math.radians(a)):.0f}" r="{5 + (k % 3) * 2}" fill="#fff8d1" opacity="0.8"/>'
                   for k, (r, a) in enumerate([(rr, aa) for rr in (260, 420) for aa in range(5, 360, 30)]))
    circle = f'''<g id="circle">
    {"".join(rays)}
    <circle cx="700" cy="700" r="300" fill="none" stroke="#ffffff" stroke-width="10" opacity="0.35"/>
    <circle cx="700" cy="700" r="180" fill="url(#halo)"/>
    {dots}
  </g>'''
    glitter = f'''<g id="glitter" transform="translate(600,1500)">
    <circle r="30" fill="url(#halo)"/>
    {sparkle(0, 0, 26, "#fff8d1", 1)}
    {sparkle(0, 0, 12, "#ffffff", 1)}
    <path d="M -14,-14 L 14,14 M 14,-14 L -14,14" stroke="#ffffff" stroke-width="2" opacity="0.7"/>
  </g>'''
    lamp = f'''<g id="lamp" transform="translate(800,1400)">
    <path d="M 46,0 L 46,150" stroke="#4a3a5a" stroke-width="5"/>
    <rect x="30" y="0" width="32" height="12" rx="4" fill="#6a5a78"/>
    <path d="M 86,250 L 310,470 L 160,520 Z" fill="url(#beam)"/>
    <g transform="rotate(-30 46 180)">
      <path d="M 20,150 L 72,150 L 94,232 L -2,232 Z" fill="url(#lampShade)" stroke="#a5620f" stroke-width="3" stroke-linejoin="round"/>
      <ellipse cx="46" cy="232" rx="48" ry="12" fill="#fff8d1" stroke="#a5620f" stroke-width="3"/>
      <path d="M 30,160 L 18,222" stroke="#ffffff" stroke-width="5" opacity="0.6" stroke-linecap="round"/>
      <circle cx="46" cy="150" r="8" fill="#ffc943" stroke="#a5620f" stroke-width="2"/>
    </g>
  </g>'''
    return circle + glitter + lamp


def thumbs():
    """A thumbnail of each set: the middle of the set itself, in a rounded window with a gold rim."""
    out = []
    for i in range(1, 4):
        x = 2000 + 100 * i
        out.append(f'''<g id="thumb{i}" transform="translate({x},100)">
    <rect x="-43" y="-43" width="86" height="86" rx="20" fill="#ffc943" stroke="#a5620f" stroke-width="2"/>
    <g clip-path="url(#thumbClip)"><use xlink:href="#bg{i}" transform="scale(0.1) translate(-384,-600)"/></g>
    <rect x="-38" y="-38" width="76" height="76" rx="16" fill="none" stroke="#fff8d1" stroke-width="2.5"/>
    <path d="M -30,-26 C -28,-34 28,-34 30,-26 C 16,-30 -16,-30 -30,-26 Z" fill="#ffffff" opacity="0.6"/>
  </g>''')
    return "".join(out)


def sets_svg():
    defs = '''
    <linearGradient id="wall1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6e6ff"/><stop offset="1" stop-color="#ffe6f0"/></linearGradient>
    <linearGradient id="paper1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd9e8"/><stop offset="0.7" stop-color="#ffc2da"/><stop offset="1" stop-color="#ffe3ee"/></linearGradient>
    <linearGradient id="rollFill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe3ee"/><stop offset="1" stop-color="#f0569a"/></linearGradient>
    <linearGradient id="floor1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe9f1"/><stop offset="1" stop-color="#f7c8da"/></linearGradient>
    <linearGradient id="softLight" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#fff1c0"/></linearGradient>
    <radialGradient id="reflector" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff8d1"/><stop offset="0.6" stop-color="#ffe58a"/><stop offset="1" stop-color="#e89a1f"/></radialGradient>
    <linearGradient id="sky2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe6fb"/><stop offset="0.55" stop-color="#eef9ff"/><stop offset="1" stop-color="#fff5e0"/></linearGradient>
    <linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe890"/><stop offset="1" stop-color="#8ccb65"/></linearGradient>
    <radialGradient id="bush" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#bfe890"/><stop offset="1" stop-color="#55a14f"/></radialGradient>
    <linearGradient id="archWood" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fffdf7"/><stop offset="1" stop-color="#eac998"/></linearGradient>
    <linearGradient id="night3" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a2a6a"/><stop offset="0.7" stop-color="#7a4a8e"/><stop offset="1" stop-color="#9a6596"/></linearGradient>
    <radialGradient id="spot3" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd6f0" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd6f0" stop-opacity="0"/></radialGradient>
    <linearGradient id="velvet" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#c23a78"/><stop offset="0.5" stop-color="#e05a92"/><stop offset="1" stop-color="#a82a66"/></linearGradient>
    <linearGradient id="stage3" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c98c5c"/><stop offset="1" stop-color="#9c6040"/></linearGradient>
    <linearGradient id="ray" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>
    <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe0" stop-opacity="0.9"/><stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient>
    <linearGradient id="beam" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff8d1" stop-opacity="0.75"/><stop offset="1" stop-color="#fff8d1" stop-opacity="0"/></linearGradient>
    <linearGradient id="lampShade" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff8d1"/><stop offset="0.5" stop-color="#ffc943"/><stop offset="1" stop-color="#e89a1f"/></linearGradient>
'''
    text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by draw_studio.py: the three sets and their ornaments. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="768" height="1300" viewBox="0 {T} 768 {B - T}">\n'
            f'<defs>{defs}<clipPath id="thumbClip"><rect x="-38" y="-38" width="76" height="76" rx="16"/></clipPath></defs>\n'
            f'{set1()}\n{set2()}\n{set3()}\n{ornaments()}\n{thumbs()}\n</svg>\n')
    (HERE / "sets.svg").write_text(text)


# ------------------------------------------------------------------------------------------ the buttons and panels

def round_button(gid, x, y, body, icon, r=44):
    return f'''<g id="{gid}" transform="translate({x},{y})">
    <circle r="{r + 2}" cy="3" fill="#381440" opacity="0.18"/><circle r="{r + 1}" fill="url(#goldRim)"/>
    <circle r="{r - 5}" fill="url(#{body})" stroke="#381440" stroke-opacity="0.35" stroke-width="2.5"/>
    <path d="M -30,-14 C -28,-34 28,-34 30,-14 C 20,-20 -20,-20 -30,-14 Z" fill="url(#gloss)"/>
    {icon}
  </g>'''


ICON_CAMERA = '''<path d="M -24,-10 L -12,-10 L -6,-18 L 8,-18 L 14,-10 L 24,-10 C 28,-10 30,-8 30,-4 L 30,18 C 30,22 28,24 24,24 L -24,24 C -28,24 -30,22 -30,18 L -30,-4 C -30,-8 -28,-10 -24,-10 Z" fill="#ffffff" stroke="#b82d6f" stroke-width="2.5" stroke-linejoin="round"/>
    <circle cx="0" cy="6" r="12" fill="#8ccdf5" stroke="#2f69ad" stroke-width="3"/><circle cx="-4" cy="2" r="4" fill="#ffffff"/>
    <circle cx="21" cy="-3" r="3" fill="#ff8fbb"/>'''
ICON_GALLERY = '''<rect x="-27" y="-21" width="54" height="42" rx="7" fill="#ffffff" stroke="#22806f" stroke-width="2.5"/>
    <path d="M -22,16 L -8,0 L 2,10 L 10,2 L 22,16 Z" fill="#84dfc0" stroke="#22806f" stroke-width="2" stroke-linejoin="round"/>
    <circle cx="12" cy="-9" r="5" fill="#ffc943"/>'''
ICON_SPARKLE = '''<path d="M -2,-26 Q 1,-5 20,-2 Q 1,1 -2,22 Q -5,1 -24,-2 Q -5,-5 -2,-26 Z" fill="#ffffff" stroke="#6540a3" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="M 18,-22 Q 19,-15 26,-14 Q 19,-13 18,-6 Q 17,-13 10,-14 Q 17,-15 18,-22 Z" fill="#fff8d1" stroke="#6540a3" stroke-width="1.6"/>
    <path d="M 16,10 Q 17,15 22,16 Q 17,17 16,22 Q 15,17 10,16 Q 15,15 16,10 Z" fill="#fff8d1" stroke="#6540a3" stroke-width="1.4"/>'''


def effect_icon(i):
    """A small picture of each effect for its thumbnail, about 60 units across, centred on (0, 0)."""
    if i == 1:  # bubbles
        return ("".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#bubble)" stroke="#54a3e6" stroke-width="2.2"/>'
                        f'<path d="M {x - r * 0.5},{y - r * 0.2} Q {x - r * 0.45},{y - r * 0.6} {x - r * 0.1},{y - r * 0.65}" stroke="#ffffff" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
                        for x, y, r in [(-8, 6, 17), (14, -14, 11), (16, 14, 8), (-16, -18, 7)]))
    if i == 2:  # falling hearts
        return "".join(f'<path d="M {x},{y + s * 0.9} C {x - s * 1.3},{y} {x - s * 0.9},{y - s * 0.9} {x},{y - s * 0.35} C {x + s * 0.9},{y - s * 0.9} {x + s * 1.3},{y} {x},{y + s * 0.9} Z" fill="url(#heartFill)" stroke="#b82d6f" stroke-width="1.8"/>'
                       for x, y, s in [(-6, 4, 17), (16, -16, 9), (18, 18, 7), (-20, -18, 7)])
    if i == 3:  # golden stars
        return "".join(f'<path d="{star(x, y, r)}" fill="url(#starFill)" stroke="#a5620f" stroke-width="1.8" stroke-linejoin="round"/>'
                       for x, y, r in [(-4, 4, 20), (18, -16, 10), (-20, -18, 8), (18, 18, 7)])
    if i == 4:  # balloons
        out = []
        for x, y, c in [(-12, -4, COL["rose"]), (12, -10, COL["sky"]), (2, 4, COL["gold"])]:
            out.append(f'<path d="M {x},{y + 18} Q {x - 4},{y + 30} {x + 2},{y + 34}" stroke="#6a5a78" stroke-width="1.4" fill="none"/>'
                       f'<ellipse cx="{x}" cy="{y}" rx="13" ry="16" fill="{c[1]}" stroke="{c[3]}" stroke-width="1.8"/>'
                       f'<ellipse cx="{x - 5}" cy="{y - 6}" rx="3" ry="5" fill="#ffffff" opacity="0.8"/>')
        return "".join(out)
    if i == 5:  # snowflakes
        out = []
        for x, y, r in [(-4, 2, 22), (20, -20, 9), (-22, -20, 8)]:
            arms = "".join(f'<path d="M {x},{y} L {x + r * math.cos(math.radians(a)):.1f},{y + r * math.sin(math.radians(a)):.1f}" />' for a in range(0, 360, 60))
            out.append(f'<g stroke="#2f69ad" stroke-width="5" stroke-linecap="round">{arms}</g><g stroke="#ffffff" stroke-width="2.6" stroke-linecap="round">{arms}</g>')
        return "".join(out)
    # 6: a firework of four colours
    out = []
    for k, c in enumerate([COL["rose"], COL["gold"], COL["mint"], COL["lilac"]]):
        for a in range(k * 22, 360, 90):
            x1, y1 = 8 * math.cos(math.radians(a)), 8 * math.sin(math.radians(a))
            x2, y2 = 26 * math.cos(math.radians(a)), 26 * math.sin(math.radians(a))
            out.append(f'<path d="M {x1:.1f},{y1:.1f} L {x2:.1f},{y2:.1f}" stroke="{c[2]}" stroke-width="4.5" stroke-linecap="round"/>'
                       f'<circle cx="{x2:.1f}" cy="{y2:.1f}" r="3.5" fill="{c[1]}"/>')
    out.append('<circle r="6" fill="#fff8d1" stroke="#e89a1f" stroke-width="1.6"/>')
    return "".join(out)


def star(x, y, r, inner=0.45):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * inner
        a = math.radians(-90 + k * 36)
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def frame():
    """The photo frame, 640 x 860, its opening 550 x 783 at (48..598, 38..821): the photo lies under it."""
    ox0, oy0, ox1, oy1 = 48, 38, 598, 821
    corners = ""
    for (x, y, sx, sy) in [(0, 0, 1, 1), (640, 0, -1, 1), (0, 860, 1, -1), (640, 860, -1, -1)]:
        corners += (f'<g transform="translate({x},{y}) scale({sx},{sy})">'
                    f'<path d="M 14,70 C 14,30 30,14 70,14 C 60,30 44,34 40,40 C 34,44 30,60 14,70 Z" fill="url(#goldRim)" stroke="#a5620f" stroke-width="2"/>'
                    f'<circle cx="34" cy="34" r="14" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2"/>'
                    f'<circle cx="30" cy="30" r="4" fill="#ffffff" opacity="0.8"/></g>')
    hearts = "".join(f'<path d="M {x},{y + 7} c -10,-7 -10,-17 0,-12 c 10,-5 10,5 0,12 z" fill="#ffffff" opacity="0.9"/>'
                     for x, y in [(x, 12) for x in range(110, 560, 64)] + [(x, 836) for x in range(110, 560, 64)])
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" opacity="0.85"/>'
                   for x, y in [(24, y) for y in range(110, 780, 48)] + [(618, y) for y in range(110, 780, 48)])
    return f'''<g id="frame" transform="translate(0,800)">
    <path fill-rule="evenodd" d="M 22,0 L 618,0 C 630,0 640,10 640,22 L 640,838 C 640,850 630,860 618,860 L 22,860 C 10,860 0,850 0,838 L 0,22 C 0,10 10,0 22,0 Z
      M {ox0 + 14},{oy0} L {ox1 - 14},{oy0} C {ox1 - 4},{oy0} {ox1},{oy0 + 4} {ox1},{oy0 + 14} L {ox1},{oy1 - 14} C {ox1},{oy1 - 4} {ox1 - 4},{oy1} {ox1 - 14},{oy1}
      L {ox0 + 14},{oy1} C {ox0 + 4},{oy1} {ox0},{oy1 - 4} {ox0},{oy1 - 14} L {ox0},{oy0 + 14} C {ox0},{oy0 + 4} {ox0 + 4},{oy0} {ox0 + 14},{oy0} Z"
      fill="url(#frameFill)" stroke="#b82d6f" stroke-width="3"/>
    <rect x="{ox0 - 6}" y="{oy0 - 6}" width="{ox1 - ox0 + 12}" height="{oy1 - oy0 + 12}" rx="18" fill="none" stroke="url(#goldRim)" stroke-width="8"/>
    <rect x="{ox0 - 1}" y="{oy0 - 1}" width="{ox1 - ox0 + 2}" height="{oy1 - oy0 + 2}" rx="14" fill="none" stroke="#a5620f" stroke-width="2"/>
    <path d="M 22,3 L 618,3" stroke="#ffffff" stroke-width="3" opacity="0.6"/>
    {hearts}{dots}{corners}
    <!-- a bow at the top -->
    <g transform="translate(323,22)">
      <path d="M 0,0 C -20,-26 -60,-24 -58,0 C -60,24 -20,26 0,0 Z" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2.5"/>
      <path d="M 0,0 C 20,-26 60,-24 58,0 C 60,24 20,26 0,0 Z" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2.5"/>
      <path d="M -4,4 L -24,40 L -10,36 L 0,8 Z M 4,4 L 24,40 L 10,36 L 0,8 Z" fill="#f0569a" stroke="#b82d6f" stroke-width="2"/>
      <ellipse rx="11" ry="13" fill="#ff8fbb" stroke="#b82d6f" stroke-width="2.5"/>
      <path d="M -44,-6 Q -36,-16 -20,-10" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.8" stroke-linecap="round"/>
    </g>
  </g>'''


def card(gid, w, h, fill, rim="url(#goldRim)"):
    return (f'<g id="{gid}"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="18" fill="url(#{fill})" stroke="{rim}" stroke-width="4"/>'
            f'<rect x="10" y="9" width="{w - 20}" height="{h * 0.25:.0f}" rx="10" fill="#ffffff" opacity="0.5"/></g>')


def ui_svg():
    thumbs = []
    for i in range(1, 7):
        x = 100 * i
        for sel, gid in ((False, f"effect{i}"), (True, f"effectOn{i}")):
            y = 500 if not sel else 620
            halo = ('<circle r="40" fill="url(#selGlow)"/>' if sel else "")
            body = "url(#cardOn)" if sel else "url(#cardFill)"
            rim = "#f0569a" if sel else "url(#goldRim)"
            tick = ('<g transform="translate(26,26)"><circle r="11" fill="#42bb9c" stroke="#ffffff" stroke-width="2.5"/>'
                    '<path d="M -5,0 L -1,4 L 6,-4" stroke="#ffffff" stroke-width="3" fill="none" stroke-linecap="round"/></g>') if sel else ""
            thumbs.append(f'<g id="{gid}" transform="translate({x},{y})">{halo}'
                          f'<rect x="-37" y="-37" width="74" height="74" rx="18" fill="{body}" stroke="{rim}" stroke-width="{5 if sel else 4}"/>'
                          f'<rect x="-31" y="-32" width="62" height="18" rx="9" fill="#ffffff" opacity="0.55"/>'
                          f'<g transform="scale(0.95)">{effect_icon(i)}</g>{tick}</g>')
    defs = '''
    <linearGradient id="goldRim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff8d1"/><stop offset="0.5" stop-color="#ffc943"/><stop offset="1" stop-color="#c97a12"/></linearGradient>
    <radialGradient id="roseBody" cx="0.38" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffc9de"/><stop offset="0.45" stop-color="#ff8fbb"/><stop offset="1" stop-color="#f0569a"/></radialGradient>
    <radialGradient id="mintBody" cx="0.38" cy="0.3" r="0.8"><stop offset="0" stop-color="#bff2de"/><stop offset="0.45" stop-color="#84dfc0"/><stop offset="1" stop-color="#42bb9c"/></radialGradient>
    <radialGradient id="lilacBody" cx="0.38" cy="0.3" r="0.8"><stop offset="0" stop-color="#dfcafa"/><stop offset="0.45" stop-color="#bf9cf0"/><stop offset="1" stop-color="#9668d8"/></radialGradient>
    <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.05"/></linearGradient>
    <linearGradient id="cardFill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffdf7"/><stop offset="1" stop-color="#ffe3ee"/></linearGradient>
    <linearGradient id="cardOn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff8d1"/><stop offset="1" stop-color="#ffd0e4"/></linearGradient>
    <radialGradient id="selGlow" cx="0.5" cy="0.5" r="0.5"><stop offset="0.6" stop-color="#fff1b0" stop-opacity="0.9"/><stop offset="1" stop-color="#fff1b0" stop-opacity="0"/></radialGradient>
    <linearGradient id="panelFill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6fb"/><stop offset="1" stop-color="#ffdcea"/></linearGradient>
    <linearGradient id="panelRim" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffc9de"/><stop offset="0.5" stop-color="#f0569a"/><stop offset="1" stop-color="#ff8fbb"/></linearGradient>
    <linearGradient id="frameFill" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffd6e6"/><stop offset="0.5" stop-color="#ff9fc5"/><stop offset="1" stop-color="#f06aa6"/></linearGradient>
    <radialGradient id="popGlow" cx="0.5" cy="0.45" r="0.6"><stop offset="0" stop-color="#fff1f8" stop-opacity="0.55"/><stop offset="1" stop-color="#381440" stop-opacity="0.72"/></radialGradient>
    <radialGradient id="bubbleFill" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="0.6" stop-color="#c4e8fc" stop-opacity="0.5"/><stop offset="1" stop-color="#8ccdf5" stop-opacity="0.8"/></radialGradient>
    <radialGradient id="heartFill" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffc9de"/><stop offset="1" stop-color="#f0569a"/></radialGradient>
    <radialGradient id="starFill" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff8d1"/><stop offset="1" stop-color="#e89a1f"/></radialGradient>
'''
    confetti = []
    rnd = random.Random(9)
    for _ in range(50):
        x, y = rnd.uniform(0, 768), rnd.uniform(0, 1280)
        if 60 < x < 708 and 170 < y < 1110:
            continue
        c = rnd.choice(list(COL.values()))
        confetti.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="12" height="6" rx="2" fill="{c[1]}" transform="rotate({rnd.uniform(0, 180):.0f} {x:.0f} {y:.0f})" opacity="0.9"/>')
    text = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_studio.py: the studio's buttons, panels, thumbnails, frame and popup, each at its own place
     (exports.tsv gives the centres in these SVG units). -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="2200" height="2200" viewBox="0 0 2200 2200">
  <defs>{defs}</defs>
  {round_button("camera", 100, 100, "roseBody", ICON_CAMERA)}
  {round_button("gallery", 220, 100, "mintBody", ICON_GALLERY)}
  {round_button("particles", 340, 100, "lilacBody", ICON_SPARKLE)}
  {round_button("close", 460, 100, "roseBody", '<path d="M -13,-13 L 13,13 M 13,-13 L -13,13" stroke="#b82d6f" stroke-width="12" stroke-linecap="round"/><path d="M -13,-13 L 13,13 M 13,-13 L -13,13" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>', r=40)}
  <g id="save" transform="translate(700,100)">
    <rect x="-92" y="-36" width="184" height="76" rx="38" fill="#381440" opacity="0.18"/>
    <rect x="-92" y="-40" width="184" height="76" rx="38" fill="url(#goldRim)"/>
    <rect x="-86" y="-34" width="172" height="64" rx="32" fill="url(#mintBody)" stroke="#22806f" stroke-width="2.5"/>
    <path d="M -66,-22 C -60,-32 60,-32 66,-22 C 40,-26 -40,-26 -66,-22 Z" fill="url(#gloss)"/>
    <path d="M 0,-22 L 0,6 M -14,-6 L 0,8 L 14,-6" stroke="#22806f" stroke-width="11" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M 0,-22 L 0,6 M -14,-6 L 0,8 L 14,-6" stroke="#ffffff" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M -24,10 L -24,18 L 24,18 L 24,10" stroke="#22806f" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M -24,10 L -24,18 L 24,18 L 24,10" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M -52,-8 L -46,0 L -52,8 L -58,0 Z M 52,-8 L 58,0 L 52,8 L 46,0 Z" fill="#ffffff"/>
  </g>
  <!-- the background panel, 340 x 110 around three thumbnails; the effect panel, 592 x 110 around six -->
  <g id="galleryPanel" transform="translate(1100,100)">
    <rect x="-168" y="-52" width="336" height="108" rx="44" fill="#381440" opacity="0.15"/>
    <rect x="-168" y="-55" width="336" height="106" rx="44" fill="url(#panelRim)"/>
    <rect x="-161" y="-48" width="322" height="92" rx="38" fill="url(#panelFill)" stroke="#b82d6f" stroke-width="2"/>
    <rect x="-150" y="-42" width="300" height="20" rx="10" fill="#ffffff" opacity="0.5"/>
  </g>
  <g id="particlePanel" transform="translate(1100,300)">
    <rect x="-294" y="-52" width="588" height="108" rx="44" fill="#381440" opacity="0.15"/>
    <rect x="-294" y="-55" width="588" height="106" rx="44" fill="url(#panelRim)"/>
    <rect x="-287" y="-48" width="574" height="92" rx="38" fill="url(#panelFill)" stroke="#b82d6f" stroke-width="2"/>
    <rect x="-276" y="-42" width="552" height="20" rx="10" fill="#ffffff" opacity="0.5"/>
  </g>
  {"".join(thumbs)}
  {card("cardSet", 88, 88, "cardFill")}
  <!-- the characters' hit box (the game draws it at opacity 0) -->
  <g id="hitbox" transform="translate(1700,500)"><rect x="-100" y="-410" width="200" height="820" rx="30" fill="#ffffff" opacity="0.35" stroke="#ff8fbb" stroke-width="4"/></g>
  {frame()}
  <!-- the popup's backdrop: the studio dimmed, a soft light behind the frame, confetti at the edges -->
  <g id="popup" transform="translate(1000,800)">
    <rect x="0" y="0" width="768" height="1280" fill="url(#popGlow)"/>
    {"".join(confetti)}
  </g>
</svg>
'''
    (HERE / "ui.svg").write_text(text)


def bits_svg():
    """The effects' pictures, each in its own W x H box at the origin."""
    text = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_studio.py: the pictures of the studio's particle effects, each in its own box at the origin. -->
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs>
    <radialGradient id="bubbleFill" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/><stop offset="0.55" stop-color="#e4f6ff" stop-opacity="0.25"/><stop offset="0.9" stop-color="#b8e2ff" stop-opacity="0.7"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.9"/></radialGradient>
    <radialGradient id="heartFill" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffe3ee"/><stop offset="0.5" stop-color="#ff8fbb"/><stop offset="1" stop-color="#f0569a"/></radialGradient>
    <radialGradient id="soft" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#ffffff" stop-opacity="0.8"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
    <radialGradient id="starGold" cx="0.4" cy="0.35" r="0.65"><stop offset="0" stop-color="#fff8d1"/><stop offset="0.45" stop-color="#ffc943"/><stop offset="1" stop-color="#e89a1f"/></radialGradient>
    <radialGradient id="goldGlow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffe58a" stop-opacity="0.7"/><stop offset="0.6" stop-color="#ffc943" stop-opacity="0.25"/><stop offset="1" stop-color="#ffc943" stop-opacity="0"/></radialGradient>
    <radialGradient id="balloonFill" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff"/><stop offset="0.3" stop-color="#f4f4f4"/><stop offset="1" stop-color="#c8c8c8"/></radialGradient>
  </defs>
  <g id="bubble"><circle cx="32" cy="32" r="29" fill="url(#bubbleFill)" stroke="#ffffff" stroke-width="1.5" stroke-opacity="0.9"/>
    <path d="M 14,24 Q 16,12 28,10" stroke="#ffffff" stroke-width="4" fill="none" stroke-linecap="round"/>
    <circle cx="44" cy="44" r="3" fill="#ffffff" opacity="0.8"/></g>
  <g id="heart"><path d="M 32,56 C 6,40 4,22 14,14 C 22,8 30,12 32,20 C 34,12 42,8 50,14 C 60,22 58,40 32,56 Z" fill="url(#heartFill)" stroke="#b82d6f" stroke-width="2.5"/>
    <path d="M 14,24 Q 16,16 24,16" stroke="#ffffff" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.9"/></g>
  <g id="star"><circle cx="32" cy="33" r="31" fill="url(#goldGlow)"/>
    <path d="{star(32, 34, 24, 0.45)}" fill="url(#starGold)" stroke="#a5620f" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M 24,26 L 31,19" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.85"/></g>
  <g id="balloon"><path d="M 32,46 Q 28,54 34,62" stroke="#ffffff" stroke-width="1.6" fill="none"/>
    <path d="M 32,4 C 48,4 54,18 52,28 C 50,40 40,46 32,47 C 24,46 14,40 12,28 C 10,18 16,4 32,4 Z" fill="url(#balloonFill)"/>
    <path d="M 28,46 L 36,46 L 34,50 L 30,50 Z" fill="#e0e0e0"/>
    <ellipse cx="23" cy="18" rx="4" ry="7" fill="#ffffff" transform="rotate(20 23 18)"/></g>
  <g id="snow"><g stroke="#ffffff" stroke-width="4" stroke-linecap="round">
    {"".join(f'<path d="M 32,32 L {32 + 26 * math.cos(math.radians(a)):.1f},{32 + 26 * math.sin(math.radians(a)):.1f} M {32 + 15 * math.cos(math.radians(a)):.1f},{32 + 15 * math.sin(math.radians(a)):.1f} L {32 + 22 * math.cos(math.radians(a + 20)):.1f},{32 + 22 * math.sin(math.radians(a + 20)):.1f} M {32 + 15 * math.cos(math.radians(a)):.1f},{32 + 15 * math.sin(math.radians(a)):.1f} L {32 + 22 * math.cos(math.radians(a - 20)):.1f},{32 + 22 * math.sin(math.radians(a - 20)):.1f}"/>' for a in range(0, 360, 60))}
    </g><circle cx="32" cy="32" r="5" fill="#ffffff"/></g>
  <g id="spark"><circle cx="16" cy="16" r="15" fill="url(#soft)"/>
    <path d="M 16,1 Q 18,14 31,16 Q 18,18 16,31 Q 14,18 1,16 Q 14,14 16,1 Z" fill="#ffffff"/></g>
  <g id="ribbon"><path d="M 4,12 C 12,4 20,20 28,12 L 28,20 C 20,28 12,12 4,20 Z" fill="#ffffff"/></g>
</svg>
'''
    (HERE / "particles" / "bits.svg").write_text(text)


sets_svg()
ui_svg()
(HERE / "particles").mkdir(exist_ok=True)
bits_svg()
print("wrote sets.svg, ui.svg, particles/bits.svg")


def stage():
    """stage.tsv: each set with Emma and John where the studio puts them, and a scatter of one effect's pictures
    standing in for the running particles; then the popup, with set 2 standing in for a photo, shown the size of
    the frame's opening (550 x 783, that is 0.86 and 0.91 of the frame)."""
    def girl(hair, dress, shoes, extra=()):
        # Emma's layer: scale 0.9 inside her holder at (289, 468): a layer point p lands on (-72.6, 9.2) + 0.9 p
        def at(x, y):
            return f"{-72.6 + 0.9 * x:.1f},{9.2 + 0.9 * y:.1f}"
        rows = [("Dressup_girlShadow.png", at(405, 111), ""), ("dressup_white_part.png", at(389, 882), ""),
                ("Dv_EyeBallused3.png", at(389, 881), ""), ("dressup_charecter.png", at(384, 512), ""),
                ("dressup_eye_brow.png", at(389, 900), ""), ("dressup_Eye_Lash.png", at(390, 882), ""),
                (f"dressup_shoes{shoes}.png", at(402, 139), "hue=0.2")]
        rows += [(name, at(*xy), hue) for name, xy, hue in extra]
        if dress:
            rows.append((f"dressup_dress_{dress}.png", at(396, 487), "hue=0.2"))
        rows.append((f"dressup_hair{hair}.png", at(378, 815), "hue=0.2"))
        return "".join(f'{n:<28} {p:<14} scale=0.9 {h}\n' for n, p, h in rows)

    def john():
        return ('Dressup_girlShadow.png       491,132\n'
                '"boy-1 body - ani.json"      491,81         scale=0.95\n')

    def effect(picture, seed, count, size, top):
        rnd = random.Random(seed)
        rows = []
        for _ in range(count):
            x, y = rnd.uniform(20, 748), rnd.uniform(-100, 1120)
            s = rnd.uniform(size * 0.6, size * 1.2) / 64
            rows.append(f"{picture:<28} {x:.0f},{y:.0f}      scale={s:.2f},{s:.2f}\n")
        return "".join(rows)

    chrome = ("camera_gallerypanel.png      443,355\ncamera_galleryThumb1.png     337,353\ncamera_galleryThumb2.png     432,353\n"
              "camera_galleryThumb3.png     531,353\ncamera_particlepanel.png     377,220\n" +
              "".join(f"camera_particleThumb{i}.png      {x},221\n" for i, x in zip(range(1, 7), (126, 215, 305, 397, 486, 576))) +
              "camera_gallerybutton.png     697,353\ncamera_particlebutton.png    697,219\ncamera_camerabutton.png      697,86\n"
              "Menu.png                     80,1048\n")
    out = ["# Written by draw_studio.py: the studio as the game composes it (scene-layer positions, back to front).\n"]
    out.append("[stage set1 768x1280 0.8]\ncamera_bg1.png               384,512        scale=1,1.27\n"
               "camera_circle.png            66,1017\n" +
               "".join(f"camera_gliter_1.png          {66 - 700 + x},{1017 - 700 + y}\n" for x, y in ((744, 579), (841, 625), (933, 720), (737, 693))) +
               john() + girl(4, 1, 9, [("Dressup_neckless_3.png", (391, 798), "hue=0.2"), ("dressup_earing2.png", (389, 836), "hue=0.2"),
                                       ("dressup_bow1.png", (396, 952), "hue=0.2")]) +
               effect("camera_particle2.png", 1, 26, 44, False) + chrome)
    out.append("[stage set2 768x1280 0.8]\ncamera_bg2.png               384,512        scale=1,1.27\n" + john() +
               girl(6, 2, 6, [("Dressup_neckless_8.png", (391, 798), "hue=0.2")]) + effect("camera_particle1.png", 2, 22, 60, False))
    out.append("[stage set3 768x1280 0.8]\ncamera_bg3.png               384,512        scale=1,1.27\n"
               "camera_light.png             174,800\ncamera_light.png             604,800        scale=-1,1\n" + john() +
               girl(2, 12, 5, [("dressup_earing5.png", (389, 836), "hue=0.2"), ("dressup_bow3.png", (396, 952), "hue=0.2")]) +
               effect("camera_particle3.png", 3, 40, 34, False) + chrome)
    out.append("[stage set3-snow 768x1280 0.8]\ncamera_bg3.png               384,512        scale=1,1.27\n"
               "camera_light.png             174,800\ncamera_light.png             604,800        scale=-1,1\n" + john() +
               girl(8, 0, 4, [("dressup_pent9.png", (414, 405), "hue=0.2"), ("dressup_top8.png", (385, 712), "hue=0.2")]) +
               effect("camera_particle5.png", 5, 60, 30, False))
    out.append("[stage popup 768x1280 0.8]\ncamera_bg1.png               384,512        scale=1,1.27\n" + john() + girl(4, 1, 9) +
               "PopUp_Bg.png                 384,512\n"
               "camera_bg2.png               387,512        scale=0.7161,0.7646\n"
               "cameraView_frame.png         384,512\nstng_Close.png               680,915\nSettingDownload_Btn.png      384,120\n")
    (HERE / "stage.tsv").write_text("\n".join(out))


stage()
