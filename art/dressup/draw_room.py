#!/usr/bin/env python3
"""Writes room.svg (the wardrobe room behind Emma) and ui.svg (the side panel, its arrows, tabs and cards).

The dress-up scene shows its backdrop 1.27 times as tall inside the squeezed layer, so the room is drawn 1300 units
tall about y 512 (SVG y -138 to 1162), in the layer's own units, and exported squeezed back to 768 x 1024. Emma
stands at x 390 with her soles at SVG y 913; the item panel covers x 616-768.
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
T, B = -138, 1162
rnd = random.Random(7)


def hanger_dress(x, y, colour, shade, line, kind):
    """A little garment on a hanger inside the wardrobe."""
    hook = (f'<path d="M {x},{y - 16} q 0,-8 6,-8 q 6,0 6,6" fill="none" stroke="#a5620f" stroke-width="2"/>'
            f'<path d="M {x - 22},{y + 4} L {x},{y - 10} L {x + 22},{y + 4}" fill="none" stroke="#a5620f" stroke-width="2.4" stroke-linecap="round"/>')
    if kind == 0:
        d = f"M {x - 12},{y} L {x + 12},{y} L {x + 10},{y + 40} L {x + 34},{y + 150} Q {x},{y + 162} {x - 34},{y + 150} L {x - 10},{y + 40} Z"
    elif kind == 1:
        d = f"M {x - 18},{y} L {x + 18},{y} L {x + 26},{y + 20} L {x + 16},{y + 30} L {x + 16},{y + 84} L {x - 16},{y + 84} L {x - 16},{y + 30} L {x - 26},{y + 20} Z"
    else:
        d = f"M {x - 12},{y} L {x + 12},{y} L {x + 12},{y + 36} C {x + 30},{y + 60} {x + 30},{y + 110} {x + 26},{y + 120} Q {x},{y + 128} {x - 26},{y + 120} C {x - 30},{y + 110} {x - 30},{y + 60} {x - 12},{y + 36} Z"
    return (hook + f'<path d="{d}" fill="{colour}" stroke="{line}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{shade}" opacity="0.35" clip-path="url(#rightHalf)"/>'
            f'<path d="M {x - 6},{y + 10} L {x - 8},{y + 60}" stroke="#ffffff" stroke-width="3" opacity="0.5" stroke-linecap="round"/>')


def shoe_pair(x, y, colour, line):
    d = f"M {x},{y} C {x - 4},{y - 18} {x + 10},{y - 22} {x + 18},{y - 12} L {x + 34},{y - 6} C {x + 42},{y - 4} {x + 42},{y + 4} {x + 34},{y + 4} L {x + 2},{y + 4} Z"
    return "".join(f'<path d="{d}" transform="translate({dx},0)" fill="{colour}" stroke="{line}" stroke-width="1.8" stroke-linejoin="round"/>'
                   for dx in (0, 44))


def room():
    wardrobe_clothes = []
    cols = [("#ffc9de", "#f0569a", "#b82d6f"), ("#bff2de", "#42bb9c", "#22806f"), ("#dfcafa", "#9668d8", "#6540a3"),
            ("#c4e8fc", "#54a3e6", "#2f69ad"), ("#ffe58a", "#e89a1f", "#a5620f"), ("#ffc4b6", "#ea5a52", "#a8323a")]
    for i, x in enumerate(range(46, 240, 38)):
        c = cols[i % len(cols)]
        wardrobe_clothes.append(hanger_dress(x, 262, c[0], c[1], c[2], i % 3))
    shoes = []
    for i, x in enumerate((36, 140)):
        c = cols[(i + 2) % 6]
        shoes.append(shoe_pair(x, 672, c[0], c[2]))
    for i, x in enumerate((36, 140)):
        c = cols[(i + 4) % 6]
        shoes.append(shoe_pair(x, 752, c[0], c[2]))
    planks = []
    for k in range(14):
        y0 = 800 + k * k * 2.6 + k * 14
        planks.append(f'<path d="M 0,{y0:.0f} L 768,{y0:.0f}" stroke="#c98c5c" stroke-width="1.6" opacity="0.45"/>')
    for k in range(-8, 17):
        x0 = 384 + k * 34
        x1 = 384 + k * 110
        planks.append(f'<path d="M {x0},800 L {x1},{B}" stroke="#c98c5c" stroke-width="1.4" opacity="0.35"/>')
    stripes = "".join(f'<rect x="{x}" y="{T}" width="26" height="{730 - T}" fill="#ffffff" opacity="0.35"/>' for x in range(0, 768, 64))
    hearts = "".join(f'<path d="M {x},{y + 6} c -8,-6 -8,-14 0,-10 c 8,-4 8,4 0,10 z" fill="#ffc9de" opacity="0.7"/>'
                     for x in range(45, 768, 64) for y in range(T + 40, 700, 96))
    bulbs = []
    for k in range(17):
        x = 10 + k * 47
        y = -96 + 26 * math.sin(k / 16 * math.pi) + (k % 2) * 6
        c = cols[k % 6]
        bulbs.append(f'<circle cx="{x}" cy="{y + 14:.0f}" r="14" fill="{c[0]}" opacity="0.5"/>'
                     f'<path d="M {x - 5},{y + 4:.0f} Q {x},{y + 26:.0f} {x + 5},{y + 4:.0f} Z" fill="{c[1]}" stroke="{c[2]}" stroke-width="1.2"/>'
                     f'<circle cx="{x - 1.5}" cy="{y + 9:.0f}" r="1.8" fill="#ffffff"/>')
    wire = "M -10,-100 " + " ".join(f"Q {10 + k * 47 - 23},{-70 + 26 * math.sin((k - 0.5) / 16 * math.pi):.0f} {10 + k * 47},{-96 + 26 * math.sin(k / 16 * math.pi) + (k % 2) * 6:.0f}" for k in range(17))
    sparkles = "".join(f'<path d="M {x},{y - 7} L {x + 2},{y - 2} L {x + 7},{y} L {x + 2},{y + 2} L {x},{y + 7} L {x - 2},{y + 2} L {x - 7},{y} L {x - 2},{y - 2} Z" fill="#ffffff" opacity="0.8"/>'
                       for x, y in [(rnd.uniform(300, 600), rnd.uniform(-60, 320)) for _ in range(12)])
    svg = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_room.py: the wardrobe room, drawn 1.27 times as tall as its picture (see draw_room.py). -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="768" height="1300" viewBox="0 {T} 768 {B - T}">
  <defs>
    <linearGradient id="wall" x1="0" y1="{T}" x2="0" y2="730" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#efe4ff"/><stop offset="0.6" stop-color="#fbeefa"/><stop offset="1" stop-color="#ffe8f0"/>
    </linearGradient>
    <linearGradient id="floor" x1="0" y1="790" x2="0" y2="{B}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#f2d2ae"/><stop offset="1" stop-color="#e6b687"/>
    </linearGradient>
    <linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fff5e0"/><stop offset="0.5" stop-color="#fbe5bf"/><stop offset="1" stop-color="#eac998"/>
    </linearGradient>
    <linearGradient id="inside" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d9c2ec"/><stop offset="1" stop-color="#f1e4fb"/>
    </linearGradient>
    <linearGradient id="sky" x1="0" y1="-40" x2="0" y2="420" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#bfe6fb"/><stop offset="1" stop-color="#eef9ff"/>
    </linearGradient>
    <linearGradient id="curtain" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#ffc9de"/><stop offset="0.5" stop-color="#ff9fc5"/><stop offset="1" stop-color="#ffc9de"/>
    </linearGradient>
    <radialGradient id="rug" cx="0.45" cy="0.4" r="0.6">
      <stop offset="0" stop-color="#fff0f5"/><stop offset="0.7" stop-color="#ffc9de"/><stop offset="1" stop-color="#ff8fbb"/>
    </radialGradient>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <clipPath id="rightHalf"><rect x="-1000" y="-1000" width="0" height="0"/></clipPath>
  </defs>
  <g id="room">
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#wall)"/>
    {stripes}{hearts}
    <!-- the arched window behind her, with a pale sky and clouds -->
    <path d="M 250,420 L 250,40 C 250,-70 530,-70 530,40 L 530,420 Z" fill="url(#sky)" stroke="#eac998" stroke-width="14"/>
    <path d="M 390,-40 L 390,420 M 250,200 L 530,200" stroke="#fbe5bf" stroke-width="8"/>
    <path d="M 280,120 c 0,-20 30,-22 36,-8 c 10,-14 34,-6 30,10 c 14,2 12,20 -2,20 l -56,0 c -14,0 -16,-20 -8,-22 z" fill="#ffffff" opacity="0.9"/>
    <path d="M 430,300 c 0,-16 24,-18 28,-6 c 8,-11 27,-5 24,8 c 11,2 10,16 -2,16 l -44,0 c -11,0 -13,-16 -6,-18 z" fill="#ffffff" opacity="0.9"/>
    <path d="M 236,430 L 544,430 L 552,448 L 228,448 Z" fill="url(#wood)" stroke="#b8905f" stroke-width="2"/>
    <path d="M 214,-70 C 260,-40 270,160 256,460 L 200,460 C 190,200 196,0 214,-70 Z" fill="url(#curtain)" stroke="#f0569a" stroke-width="2" opacity="0.95"/>
    <path d="M 566,-70 C 520,-40 510,160 524,460 L 580,460 C 590,200 584,0 566,-70 Z" fill="url(#curtain)" stroke="#f0569a" stroke-width="2" opacity="0.95"/>
    <path d="M 222,0 C 236,120 240,300 232,450 M 558,0 C 544,120 540,300 548,450" stroke="#f0569a" stroke-width="2" opacity="0.4" fill="none"/>
    <rect x="186" y="-84" width="408" height="16" rx="8" fill="#e6b687" stroke="#9c6040" stroke-width="2"/>
    {sparkles}
    <!-- wainscot -->
    <rect x="0" y="690" width="768" height="110" fill="#fff5e0"/>
    <rect x="0" y="684" width="768" height="12" fill="#fbe5bf" stroke="#eac998" stroke-width="2"/>
    {"".join(f'<rect x="{x}" y="712" width="76" height="70" rx="8" fill="none" stroke="#eac998" stroke-width="2.4"/>' for x in range(14, 768, 96))}
    <!-- floor and rug -->
    <rect x="0" y="796" width="768" height="{B - 796}" fill="url(#floor)"/>
    {"".join(planks)}
    <rect x="0" y="794" width="768" height="6" fill="#c98c5c" opacity="0.6"/>
    <ellipse cx="392" cy="930" rx="250" ry="70" fill="url(#rug)" stroke="#f0569a" stroke-width="3"/>
    <ellipse cx="392" cy="930" rx="214" ry="54" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="10 8" opacity="0.9"/>
    <!-- the wardrobe on the left, doors open -->
    <rect x="8" y="190" width="260" height="640" rx="14" fill="url(#wood)" stroke="#b8905f" stroke-width="3"/>
    <path d="M 0,176 L 276,176 L 268,200 L 8,200 Z" fill="#fbe5bf" stroke="#b8905f" stroke-width="3"/>
    <rect x="24" y="216" width="228" height="380" rx="8" fill="url(#inside)" stroke="#b8905f" stroke-width="2"/>
    <rect x="30" y="244" width="216" height="8" rx="4" fill="#e6b687" stroke="#9c6040" stroke-width="1.6"/>
    {"".join(wardrobe_clothes)}
    <rect x="24" y="610" width="228" height="200" rx="8" fill="#f6efff" stroke="#b8905f" stroke-width="2"/>
    <path d="M 24,690 L 252,690 M 24,770 L 252,770" stroke="#b8905f" stroke-width="3"/>
    {"".join(shoes)}
    <path d="M 268,200 L 318,226 L 318,800 L 268,830 Z" fill="#fbe5bf" stroke="#b8905f" stroke-width="3"/>
    <path d="M 278,260 L 308,274 L 308,740 L 278,756 Z" fill="none" stroke="#eac998" stroke-width="2.4"/>
    <circle cx="284" cy="510" r="5" fill="#ffc943" stroke="#a5620f" stroke-width="1.6"/>
    <!-- shelves and boxes on the right, behind the item panel -->
    <rect x="596" y="330" width="172" height="14" fill="#fbe5bf" stroke="#b8905f" stroke-width="2"/>
    <rect x="596" y="520" width="172" height="14" fill="#fbe5bf" stroke="#b8905f" stroke-width="2"/>
    <path d="M 610,330 L 616,276 L 676,276 L 682,330 Z" fill="#bff2de" stroke="#22806f" stroke-width="2"/>
    <path d="M 604,280 L 688,280 L 688,266 L 604,266 Z" fill="#84dfc0" stroke="#22806f" stroke-width="2"/>
    <path d="M 700,330 L 700,290 L 760,290 L 760,330 Z" fill="#ffc9de" stroke="#b82d6f" stroke-width="2"/>
    <path d="M 720,290 C 712,276 724,270 730,284 C 736,270 748,276 740,290" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.6"/>
    <path d="M 616,520 C 606,470 640,450 650,470 C 660,440 700,450 690,520 Z" fill="#8ccb65" stroke="#2f6b40" stroke-width="2"/>
    <path d="M 720,520 L 716,480 L 756,480 L 752,520 Z" fill="#dfcafa" stroke="#6540a3" stroke-width="2"/>
    <!-- a long mirror leaning on the wall at the right -->
    <path d="M 552,800 L 552,560 C 552,500 636,500 636,560 L 636,800 Z" fill="#eac998" stroke="#b8905f" stroke-width="3"/>
    <path d="M 564,792 L 564,564 C 564,516 624,516 624,564 L 624,792 Z" fill="#eef9ff" stroke="#b8905f" stroke-width="2"/>
    <path d="M 576,620 L 606,560 M 578,660 L 616,590" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>
    <!-- fairy lights across the top -->
    <path d="{wire}" fill="none" stroke="#9c6040" stroke-width="1.6"/>
    {"".join(bulbs)}
    <!-- a soft light on the floor where she stands -->
    <ellipse cx="392" cy="900" rx="180" ry="40" fill="url(#glow)" opacity="0.6"/>
  </g>
</svg>
'''
    (HERE / "room.svg").write_text(svg)


def ui():
    """The panel family, drawn in one sheet; exports.tsv gives each piece's centre in these SVG units."""
    arrow = "M -26,-10 L 0,14 L 26,-10"
    svg = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_room.py: the wardrobe's side panel, arrows, tabs and thumbnail cards. -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="1200" height="900" viewBox="0 0 1200 900">
  <defs>
    <linearGradient id="panelFill" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fff6fb"/><stop offset="1" stop-color="#ffe1ee"/>
    </linearGradient>
    <linearGradient id="panelRim" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#ffc9de"/><stop offset="0.5" stop-color="#f0569a"/><stop offset="1" stop-color="#ff8fbb"/>
    </linearGradient>
    <linearGradient id="goldRim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fff8d1"/><stop offset="0.5" stop-color="#ffc943"/><stop offset="1" stop-color="#c97a12"/>
    </linearGradient>
    <radialGradient id="mintBody" cx="0.38" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#bff2de"/><stop offset="0.45" stop-color="#84dfc0"/><stop offset="1" stop-color="#42bb9c"/>
    </radialGradient>
    <radialGradient id="lilacBody" cx="0.38" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#dfcafa"/><stop offset="0.45" stop-color="#bf9cf0"/><stop offset="1" stop-color="#9668d8"/>
    </radialGradient>
    <radialGradient id="roseBody" cx="0.38" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffc9de"/><stop offset="0.45" stop-color="#ff8fbb"/><stop offset="1" stop-color="#f0569a"/>
    </radialGradient>
    <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.05"/>
    </linearGradient>
    <linearGradient id="cardFill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fffdf7"/><stop offset="1" stop-color="#ffe3ee"/>
    </linearGradient>
    <linearGradient id="catFill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fbf6ff"/><stop offset="1" stop-color="#e6d6fc"/>
    </linearGradient>
  </defs>

  <!-- the side panel, 152 x 720, centred on (100, 380) -->
  <g id="panel">
    <rect x="30" y="26" width="148" height="716" rx="40" fill="#381440" opacity="0.15"/>
    <rect x="28" y="22" width="144" height="712" rx="38" fill="url(#panelRim)"/>
    <rect x="36" y="30" width="128" height="696" rx="32" fill="url(#panelFill)" stroke="#b82d6f" stroke-width="2"/>
    <rect x="44" y="40" width="30" height="640" rx="15" fill="#ffffff" opacity="0.5"/>
    {"".join(f'<circle cx="100" cy="{y}" r="3" fill="#ffc9de"/>' for y in range(70, 720, 40))}
  </g>

  <!-- arrows, 80 x 56: next points down, previous up -->
  <g id="next" transform="translate(300,100)">
    <rect x="-34" y="-21" width="68" height="42" rx="21" fill="url(#goldRim)"/>
    <rect x="-29" y="-17" width="58" height="34" rx="17" fill="url(#mintBody)" stroke="#22806f" stroke-width="2"/>
    <path d="M -22,-14 C -20,-20 20,-20 22,-14 C 10,-16 -10,-16 -22,-14 Z" fill="url(#gloss)"/>
    <path d="{arrow}" fill="none" stroke="#22806f" stroke-width="10" stroke-linecap="round" stroke-linejoin="round" transform="translate(0,1) scale(0.6)"/>
    <path d="{arrow}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" transform="translate(0,1) scale(0.6)"/>
  </g>
  <g id="prev" transform="translate(400,100) scale(1,-1)">
    <rect x="-34" y="-21" width="68" height="42" rx="21" fill="url(#goldRim)"/>
    <rect x="-29" y="-17" width="58" height="34" rx="17" fill="url(#mintBody)" stroke="#22806f" stroke-width="2"/>
    <path d="M -22,14 C -20,20 20,20 22,14 C 10,16 -10,16 -22,14 Z" fill="url(#gloss)"/>
    <path d="{arrow}" fill="none" stroke="#22806f" stroke-width="10" stroke-linecap="round" stroke-linejoin="round" transform="translate(0,1) scale(0.6)"/>
    <path d="{arrow}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" transform="translate(0,1) scale(0.6)"/>
  </g>

  <!-- the category panel's tab, 64 x 96, symmetric: a chevron pointing left (bring the panel in); the game mirrors it while open -->
  <g id="tabCategories" transform="translate(300,300)">
    <rect x="-30" y="-44" width="60" height="88" rx="30" fill="#381440" opacity="0.15" transform="translate(0,3)"/>
    <rect x="-30" y="-44" width="60" height="88" rx="30" fill="url(#goldRim)"/>
    <rect x="-25" y="-39" width="50" height="78" rx="25" fill="url(#roseBody)" stroke="#b82d6f" stroke-width="2"/>
    <path d="M -18,-22 C -16,-36 16,-36 18,-22 C 8,-28 -8,-28 -18,-22 Z" fill="url(#gloss)"/>
    <path d="M 7,-16 L -9,0 L 7,16" fill="none" stroke="#b82d6f" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M 7,-16 L -9,0 L 7,16" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  </g>
  <!-- the item panel's tab, 72 x 72: back to the categories (four little tiles) -->
  <g id="tabItems" transform="translate(420,300)">
    <circle r="34" fill="url(#goldRim)"/>
    <circle r="29" fill="url(#lilacBody)" stroke="#6540a3" stroke-width="2"/>
    <path d="M -20,-10 C -18,-26 18,-26 20,-10 C 12,-16 -12,-16 -20,-10 Z" fill="url(#gloss)"/>
    <path d="M 8,-12 L -8,0 L 8,12" fill="none" stroke="#6540a3" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" transform="translate(-4,0)"/>
    <path d="M 8,-12 L -8,0 L 8,12" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" transform="translate(-4,0)"/>
    <path d="M 8,-12 L -8,0 L 8,12" fill="none" stroke="#6540a3" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" transform="translate(10,0)"/>
    <path d="M 8,-12 L -8,0 L 8,12" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round" transform="translate(10,0)"/>
  </g>

  <!-- thumbnail cards, each drawn in its own W x H box at the origin -->
  <!-- sized so that the lowest place of a page clears the next arrow and neighbours clear each other -->
  {card("cardHair", 96, 88, "cardFill", head=HAIR_SCALE)}
  {card("cardHead", 96, 78, "cardFill")}
  {card("cardDress", 96, 76, "cardFill")}
  {card("cardFour", 96, 78, "cardFill")}
  {card("cardBottom", 94, 98, "cardFill")}
  {card("cardTop", 96, 108, "cardFill")}
  {card("cardShoes", 96, 98, "cardFill")}
  {card("cardCategory", 96, 96, "catFill", rim="#bf9cf0")}
</svg>
'''
    (HERE / "ui.svg").write_text(svg)


# The hair thumbnails' scale, and where the middle of what the styles reach lies from the hair's centre (SVG
# units, down): the styles reach from 577 above it to 407 below. exports.tsv uses both.
HAIR_SCALE = 0.076
HAIR_REACH_MIDDLE = -85


def card(gid, w, h, fill, head=None, rim=None):
    rimfill = "url(#goldRim)" if rim is None else rim
    face = ""
    if head:
        # The hair thumbnails draw every style at one scale, with the middle of the tallest styles' reach (a
        # drawing unit HAIR_REACH_MIDDLE below the hair's centre) in the middle of the card; Emma's face and
        # neck sit where they do under the hair.
        s = head
        hair_y = h / 2 - HAIR_REACH_MIDDLE * s
        face = (f'<ellipse cx="{w / 2}" cy="{hair_y - 261.5 * s:.2f}" rx="{150 * s:.2f}" ry="{223 * s:.2f}" '
                f'fill="#ffe6d8"/>'
                f'<rect x="{w / 2 - 54 * s:.2f}" y="{hair_y - 77 * s:.2f}" width="{108 * s:.2f}" '
                f'height="{123 * s:.2f}" fill="#ffe6d8"/>')
    return (f'<g id="{gid}"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{min(22, h / 4)}" fill="url(#{fill})" '
            f'stroke="{rimfill}" stroke-width="4"/>{face}'
            f'<rect x="11" y="10" width="{w - 22}" height="{min(30, h * 0.22):.0f}" rx="12" fill="#ffffff" opacity="0.55"/></g>')


room()
ui()
print("wrote room.svg, ui.svg")
