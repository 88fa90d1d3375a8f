#!/usr/bin/env python3
"""Writes room.svg: the spa room behind Emma, at true proportion in the spa layer's coordinates.

The spa shows its backdrop stretched 1.3 times in height inside the squeezed layer, so the room is drawn 1.3 times as
tall as the picture (SVG y from -153.6 to 1177.6) and exported squeezed back.
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
T, B = -154, 1178
random.seed(21)


def leaf(x, y, length, angle, width, fill="url(#leafFill)", line="#2f6b40"):
    a = math.radians(angle)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a) * width, math.cos(a) * width
    mx, my = (x + ex) / 2, (y + ey) / 2
    return (f'<path d="M {x:.1f},{y:.1f} Q {mx + nx:.1f},{my + ny:.1f} {ex:.1f},{ey:.1f} Q {mx - nx:.1f},{my - ny:.1f} {x:.1f},{y:.1f} Z"'
            f' fill="{fill}" stroke="{line}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M {x:.1f},{y:.1f} Q {mx + nx * 0.15:.1f},{my + ny * 0.15:.1f} {ex:.1f},{ey:.1f}" fill="none" stroke="{line}" stroke-width="1.4" opacity="0.6"/>')


tiles = []
for row in range(0, 12):
    for col in range(-1, 14):
        x = col * 62 + (31 if row % 2 else 0)
        y = 700 + row * 44
        tiles.append(f'<rect x="{x + 2}" y="{y + 2}" width="58" height="40" rx="8" fill="url(#tileFill)" stroke="#9fd8c4" stroke-width="1.6"/>')
        tiles.append(f'<path d="M {x + 8},{y + 10} L {x + 30},{y + 10}" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')

stripes = ''.join(f'<rect x="{x}" y="{T}" width="22" height="{700 - T}" fill="#ffffff" opacity="0.22"/>' for x in range(0, 768, 64))
dots = ''.join(f'<circle cx="{x + 32}" cy="{y}" r="3" fill="#ffc9de" opacity="0.5"/>' for x in range(0, 768, 64) for y in range(-120, 700, 80))

plant = []
for (ang, ln, w) in [(-150, 150, 34), (-125, 180, 38), (-100, 200, 36), (-78, 175, 34), (-55, 150, 30), (-168, 120, 26), (-35, 120, 24)]:
    plant.append(leaf(70, 720, ln, ang, w))
towels = []
for i, (x, c1, c2) in enumerate([(600, "#ffc9de", "#f0569a"), (652, "#dfcafa", "#9668d8"), (704, "#bff2de", "#42bb9c")]):
    for j in range(2):
        y = 322 - j * 46
        towels.append(f'<rect x="{x - 26}" y="{y - 40}" width="52" height="44" rx="20" fill="{c1}" stroke="{c2}" stroke-width="2.4"/>'
                      f'<circle cx="{x}" cy="{y - 18}" r="14" fill="#ffffff" stroke="{c2}" stroke-width="2"/>'
                      f'<path d="M {x},{y - 18} m -8,0 a 8,8 0 1 1 8,8 a 5,5 0 1 1 -5,-5" fill="none" stroke="{c2}" stroke-width="1.6"/>')

bokeh = ''.join(f'<circle cx="{random.uniform(0, 768):.0f}" cy="{random.uniform(-120, 640):.0f}" r="{random.uniform(4, 14):.0f}" fill="#ffffff" opacity="{random.uniform(0.2, 0.5):.2f}"/>' for _ in range(26))

svg = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_room.py: the spa room, drawn 1.3 times as tall as its picture (see draw_room.py). -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="768" height="1332" viewBox="0 {T} 768 {B - T}">
  <defs>
    <linearGradient id="wall" x1="0" y1="{T}" x2="0" y2="700" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#f6efff"/><stop offset="0.6" stop-color="#fff0f5"/><stop offset="1" stop-color="#ffe6ee"/>
    </linearGradient>
    <linearGradient id="tileFill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f4fffa"/><stop offset="1" stop-color="#d6f6ea"/>
    </linearGradient>
    <linearGradient id="sky" x1="0" y1="-60" x2="0" y2="560" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#c4e8fc"/><stop offset="0.7" stop-color="#eef9ff"/><stop offset="1" stop-color="#fff8d1"/>
    </linearGradient>
    <radialGradient id="sunGlow" cx="250" cy="60" r="330" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fffdf7" stop-opacity="0.95"/><stop offset="1" stop-color="#fffdf7" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="frame" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fffdf7"/><stop offset="0.5" stop-color="#fff5e0"/><stop offset="1" stop-color="#eac998"/>
    </linearGradient>
    <linearGradient id="leafFill" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#bfe890"/><stop offset="1" stop-color="#55a14f"/>
    </linearGradient>
    <linearGradient id="potFill" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fff0f5"/><stop offset="0.4" stop-color="#ffc9de"/><stop offset="1" stop-color="#f0569a"/>
    </linearGradient>
    <linearGradient id="shelfFill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f7dcb8"/><stop offset="1" stop-color="#c98c5c"/>
    </linearGradient>
    <linearGradient id="trim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dfcafa"/>
    </linearGradient>
    <radialGradient id="flame" cx="0.5" cy="0.6" r="0.6">
      <stop offset="0" stop-color="#fffdf7"/><stop offset="0.5" stop-color="#ffe58a"/><stop offset="1" stop-color="#ffc943" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="vignette" cx="384" cy="480" r="620" gradientUnits="userSpaceOnUse">
      <stop offset="0.6" stop-color="#9668d8" stop-opacity="0"/><stop offset="1" stop-color="#9668d8" stop-opacity="0.18"/>
    </radialGradient>
  </defs>
  <g id="room">
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#wall)"/>
    {stripes}
    {dots}
    <!-- an arched window behind her, morning light outside -->
    <path d="M 150,640 L 150,150 C 150,10 260,-70 384,-70 C 508,-70 618,10 618,150 L 618,640 Z" fill="url(#frame)" stroke="#b8905f" stroke-width="3"/>
    <path d="M 176,620 L 176,156 C 176,34 272,-44 384,-44 C 496,-44 592,34 592,156 L 592,620 Z" fill="url(#sky)" stroke="#eac998" stroke-width="3"/>
    <g opacity="0.9">
      <ellipse cx="262" cy="170" rx="60" ry="22" fill="#ffffff"/><ellipse cx="300" cy="156" rx="40" ry="24" fill="#ffffff"/>
      <ellipse cx="500" cy="260" rx="54" ry="18" fill="#ffffff"/><ellipse cx="530" cy="248" rx="30" ry="18" fill="#ffffff"/>
    </g>
    <path d="M 176,520 C 240,470 300,500 384,470 C 470,440 530,480 592,450 L 592,620 L 176,620 Z" fill="#bfe890" opacity="0.7"/>
    <path d="M 176,560 C 260,520 330,550 420,520 C 500,500 550,520 592,510 L 592,620 L 176,620 Z" fill="#8ccb65" opacity="0.55"/>
    <path d="M 384,-44 L 384,620 M 176,300 L 592,300" stroke="#fff5e0" stroke-width="12"/>
    <path d="M 384,-44 L 384,620 M 176,300 L 592,300" stroke="#eac998" stroke-width="2" opacity="0.8"/>
    <rect x="130" y="628" width="508" height="26" rx="10" fill="url(#frame)" stroke="#b8905f" stroke-width="3"/>
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#sunGlow)"/>
    <!-- curtains tied back -->
    <path d="M 100,{T} C 150,{T} 200,{T} 214,{T} C 190,60 150,220 168,420 C 176,470 190,520 180,560 C 150,540 120,520 92,540 C 96,300 80,100 100,{T} Z"
          fill="#fff0f5" stroke="#f0569a" stroke-width="2.4" opacity="0.95"/>
    <path d="M 668,{T} C 618,{T} 568,{T} 554,{T} C 578,60 618,220 600,420 C 592,470 578,520 588,560 C 618,540 648,520 676,540 C 672,300 688,100 668,{T} Z"
          fill="#fff0f5" stroke="#f0569a" stroke-width="2.4" opacity="0.95"/>
    <path d="M 130,0 C 126,150 130,300 140,480 M 638,0 C 642,150 638,300 628,480" fill="none" stroke="#ffc9de" stroke-width="4" opacity="0.8"/>
    <path d="M 96,420 C 130,430 160,430 186,420 M 582,420 C 608,430 638,430 672,420" fill="none" stroke="#ff8fbb" stroke-width="10" stroke-linecap="round"/>
    <!-- tiles below the dado rail -->
    <rect x="0" y="690" width="768" height="{B - 690}" fill="#e6faf2"/>
    {''.join(tiles)}
    <rect x="0" y="680" width="768" height="22" fill="url(#trim)" stroke="#bf9cf0" stroke-width="2"/>
    <!-- a shelf on the right with rolled towels, a candle and a bottle -->
    <rect x="560" y="326" width="208" height="16" rx="4" fill="url(#shelfFill)" stroke="#9c6040" stroke-width="2.4"/>
    {''.join(towels)}
    <rect x="566" y="150" width="202" height="14" rx="4" fill="url(#shelfFill)" stroke="#9c6040" stroke-width="2.4"/>
    <rect x="590" y="108" width="30" height="42" rx="6" fill="#fffdf7" stroke="#eac998" stroke-width="2"/>
    <ellipse cx="605" cy="92" rx="9" ry="16" fill="url(#flame)"/>
    <path d="M 654,150 L 654,96 C 654,84 690,84 690,96 L 690,150 Z" fill="#dfcafa" stroke="#9668d8" stroke-width="2" opacity="0.9"/>
    <rect x="664" y="72" width="16" height="16" rx="3" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.6"/>
    <circle cx="728" cy="130" r="20" fill="#bff2de" stroke="#42bb9c" stroke-width="2"/>
    {leaf(728, 112, 40, -120, 10)}{leaf(728, 112, 36, -60, 10)}
    <!-- a big plant in a rose pot on the left -->
    {''.join(plant)}
    <path d="M 14,720 L 126,720 L 114,830 C 112,842 28,842 26,830 Z" fill="url(#potFill)" stroke="#b82d6f" stroke-width="3"/>
    <rect x="6" y="708" width="128" height="20" rx="8" fill="#ffc9de" stroke="#b82d6f" stroke-width="3"/>
    <!-- a string of little lights over the window -->
    <path d="M 0,-96 C 200,-30 568,-30 768,-96" fill="none" stroke="#b8905f" stroke-width="2"/>
    {''.join(f'<circle cx="{x}" cy="{-96 + 66 * (1 - ((x - 384) / 384) ** 2) - 1:.0f}" r="7" fill="{c}" stroke="#ffffff" stroke-width="2"/>' for x, c in zip(range(40, 768, 64), ["#ffe58a", "#ff8fbb", "#84dfc0", "#bf9cf0"] * 4))}
    {bokeh}
    <rect x="0" y="{T}" width="768" height="{B - T}" fill="url(#vignette)"/>
  </g>
</svg>
'''
(HERE / "room.svg").write_text(svg)
