#!/usr/bin/env python3
"""Writes rooms.svg: the salon's nine backdrops, drawn on the phone (768 x 1280, y down) and baked flattened.

Each is a furnished place with depth, kept pale and calm behind the hand: a far view, a wall or a sky, furniture
at the sides, where the hand leaves them visible, and a surface along the bottom behind the panels.
"""
import math
import random

from svgkit import blur, heart_path, lin, mix, rad, sparkle_path, star_path, write_svg

W, H = 768, 1280


def bottle(x, y, s, colour, cap="#ffc943"):
    """A polish bottle standing at (x, y), s its scale."""
    c2 = mix(colour, "#000000", 0.25)
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<rect x="-7" y="-62" width="14" height="30" rx="4" fill="{cap}" stroke="{mix(cap, "#000000", 0.35)}" stroke-width="2"/>'
            f'<path d="M -16,-34 L 16,-34 C 22,-34 24,-28 24,-20 L 24,-6 C 24,0 20,2 14,2 L -14,2 C -20,2 -24,0 -24,-6 '
            f'L -24,-20 C -24,-28 -22,-34 -16,-34 Z" fill="{colour}" stroke="{c2}" stroke-width="2.5"/>'
            f'<rect x="-16" y="-30" width="6" height="24" rx="3" fill="#ffffff" opacity="0.6"/></g>')


def plant(x, y, s, pot="#ffc9de", leaf="#8ccb65"):
    ld = mix(leaf, "#000000", 0.3)
    leaves = "".join(
        f'<path d="M 0,-10 C {-10 + 20 * k / 6:.0f},-60 {-40 + 80 * k / 6:.0f},-110 {-50 + 100 * k / 6:.0f},-130 '
        f'C {-30 + 60 * k / 6:.0f},-90 {-8 + 16 * k / 6:.0f},-50 0,-10 Z"/>' for k in range(7))
    return (f'<g transform="translate({x},{y}) scale({s})"><g fill="{leaf}" stroke="{ld}" stroke-width="2.5">{leaves}</g>'
            f'<path d="M -34,-14 L 34,-14 L 26,40 L -26,40 Z" fill="{pot}" stroke="{mix(pot, "#000000", 0.3)}" stroke-width="3"/>'
            f'<rect x="-38" y="-20" width="76" height="14" rx="5" fill="{mix(pot, "#ffffff", 0.3)}" '
            f'stroke="{mix(pot, "#000000", 0.3)}" stroke-width="3"/></g>')


def shelf(x, y, w, wood="#e6b687"):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="14" rx="4" fill="{wood}" stroke="{mix(wood, "#000000", 0.3)}" stroke-width="2.5"/>'
            f'<rect x="{x + 4}" y="{y + 14}" width="{w - 8}" height="8" fill="{mix(wood, "#000000", 0.2)}" opacity="0.4"/>')


def books(x, y, cols):
    out = []
    cx = x
    for k, c in enumerate(cols):
        h = 56 + (k * 7) % 20
        w = 16 + (k * 5) % 8
        out.append(f'<rect x="{cx}" y="{y - h}" width="{w}" height="{h}" rx="3" fill="{c}" stroke="{mix(c, "#000000", 0.3)}" stroke-width="2"/>'
                   f'<rect x="{cx + 3}" y="{y - h + 10}" width="{w - 6}" height="5" fill="#ffffff" opacity="0.6"/>')
        cx += w + 2
    return "".join(out)


def towels(x, y, cols):
    out = []
    for k, c in enumerate(cols):
        cx, cy = x + (k % 3) * 46, y - 22 - (k // 3) * 40
        out.append(f'<circle cx="{cx}" cy="{cy}" r="21" fill="{c}" stroke="{mix(c, "#000000", 0.25)}" stroke-width="2.5"/>'
                   f'<path d="M {cx},{cy} m -11,0 a 11 11 0 1 1 11,11" fill="none" stroke="{mix(c, "#000000", 0.2)}" stroke-width="2.5"/>')
    return "".join(out)


def candle(x, y, c="#fff5e0"):
    return (f'<circle cx="{x}" cy="{y - 50}" r="22" fill="#fff5c0" opacity="0.5" filter="url(#rb8)"/>'
            f'<rect x="{x - 12}" y="{y - 40}" width="24" height="40" rx="5" fill="{c}" stroke="#eac998" stroke-width="2.5"/>'
            f'<path d="M {x},{y - 58} C {x + 7},{y - 48} {x + 5},{y - 42} {x},{y - 42} C {x - 5},{y - 42} {x - 7},{y - 48} {x},{y - 58} Z" fill="#ffc943"/>')


def teddy(x, y, c="#e6b687"):
    d = mix(c, "#000000", 0.3)
    return (f'<g transform="translate({x},{y})" fill="{c}" stroke="{d}" stroke-width="2.5">'
            f'<ellipse cx="0" cy="-22" rx="22" ry="22"/><circle cx="-18" cy="-58" r="9"/><circle cx="18" cy="-58" r="9"/>'
            f'<circle cx="0" cy="-50" r="18"/><ellipse cx="0" cy="-44" rx="8" ry="6" fill="#fff5e0"/>'
            f'<circle cx="-6" cy="-54" r="2.2" fill="#381440" stroke="none"/><circle cx="6" cy="-54" r="2.2" fill="#381440" stroke="none"/>'
            f'<path d="M -6,-4 L 6,-4" stroke="{d}"/></g>')


def garland(y0, colours, sag=40, n=12):
    pts = []
    out = [f'<path d="M -10,{y0} Q 384,{y0 + sag * 2} 778,{y0}" fill="none" stroke="#b8905f" stroke-width="2.5"/>']
    for k in range(n):
        t = (k + 0.5) / n
        x = -10 + 788 * t
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t ** 2 * y0
        c = colours[k % len(colours)]
        out.append(f'<path d="M {x - 14:.0f},{y:.0f} L {x + 14:.0f},{y:.0f} L {x:.0f},{y + 30:.0f} Z" fill="{c}" '
                   f'stroke="{mix(c, "#000000", 0.25)}" stroke-width="2"/>')
    return "".join(out)


def fairy_lights(y0, sag=50, n=16, glow="#fff5c0"):
    out = [f'<path d="M -10,{y0} Q 384,{y0 + sag * 2} 778,{y0}" fill="none" stroke="#9a86b8" stroke-width="2"/>']
    for k in range(n):
        t = (k + 0.5) / n
        x = -10 + 788 * t
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t ** 2 * y0
        out.append(f'<circle cx="{x:.0f}" cy="{y + 8:.0f}" r="16" fill="{glow}" opacity="0.5" filter="url(#rb8)"/>'
                   f'<circle cx="{x:.0f}" cy="{y + 8:.0f}" r="6" fill="{glow}" stroke="#e89a1f" stroke-width="1.5"/>')
    return "".join(out)


def window(x, y, w, h, view, frame="#ffffff", arch=True):
    """A window onto a view group (drawn in the window's box)."""
    r = w / 2 if arch else 10
    d = (f"M {x},{y + h} L {x},{y + r} A {r} {r} 0 0 1 {x + w},{y + r} L {x + w},{y + h} Z" if arch
         else f"M {x},{y} L {x + w},{y} L {x + w},{y + h} L {x},{y + h} Z")
    cid = f"win{x}_{y}"
    return (f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="#381440" opacity="0.12" transform="translate(8,10)"/>'
            f'<g clip-path="url(#{cid})">{view}</g>'
            f'<path d="{d}" fill="none" stroke="{frame}" stroke-width="18"/>'
            f'<path d="{d}" fill="none" stroke="{mix(frame, "#000000", 0.25)}" stroke-width="3"/>'
            f'<path d="M {x + w / 2},{y} L {x + w / 2},{y + h} M {x},{y + h * 0.55} L {x + w},{y + h * 0.55}" '
            f'stroke="{frame}" stroke-width="10"/>'
            f'<rect x="{x - 20}" y="{y + h}" width="{w + 40}" height="20" rx="6" fill="{frame}" '
            f'stroke="{mix(frame, "#000000", 0.25)}" stroke-width="3"/>')


def sky_view(x, y, w, h, top, bottom, hills=("#bfe890", "#8ccb65"), sun=None, clouds=True):
    out = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{top})"/>']
    if sun:
        out.append(f'<circle cx="{x + w * 0.7}" cy="{y + h * 0.35}" r="{w * 0.12}" fill="{sun}"/>')
    if clouds:
        for cx, cy, s in ((x + w * 0.25, y + h * 0.25, 1), (x + w * 0.7, y + h * 0.15, 0.8)):
            out.append(f'<g fill="#ffffff" opacity="0.9"><ellipse cx="{cx}" cy="{cy}" rx="{40 * s}" ry="{18 * s}"/>'
                       f'<ellipse cx="{cx + 22 * s}" cy="{cy - 10 * s}" rx="{26 * s}" ry="{18 * s}"/></g>')
    out.append(f'<path d="M {x},{y + h * 0.7} C {x + w * 0.3},{y + h * 0.55} {x + w * 0.6},{y + h * 0.75} {x + w},{y + h * 0.6} '
               f'L {x + w},{y + h} L {x},{y + h} Z" fill="{hills[0]}"/>')
    out.append(f'<path d="M {x},{y + h * 0.85} C {x + w * 0.4},{y + h * 0.7} {x + w * 0.7},{y + h * 0.9} {x + w},{y + h * 0.8} '
               f'L {x + w},{y + h} L {x},{y + h} Z" fill="{hills[1]}"/>')
    return "".join(out)


def wallpaper(kind, base, accent, rnd):
    out = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{base}"/>']
    if kind == "stripes":
        out += [f'<rect x="{x}" y="0" width="24" height="{H}" fill="{accent}" opacity="0.5"/>' for x in range(0, W, 64)]
    elif kind == "dots":
        out += [f'<circle cx="{x + (32 if (y // 64) % 2 else 0)}" cy="{y}" r="6" fill="{accent}" opacity="0.6"/>'
                for y in range(20, H, 64) for x in range(0, W + 64, 64)]
    elif kind == "hearts":
        out += [f'<path d="{heart_path(x + (40 if (y // 80) % 2 else 0), y, 9)}" fill="{accent}" opacity="0.55"/>'
                for y in range(30, H, 80) for x in range(0, W + 80, 80)]
    elif kind == "diamonds":
        out += [f'<path d="M {x},{y - 14} L {x + 10},{y} L {x},{y + 14} L {x - 10},{y} Z" fill="{accent}" opacity="0.5"/>'
                for y in range(30, H, 70) for x in range(0 + (35 if (y // 70) % 2 else 0), W + 70, 70)]
    elif kind == "stars":
        out += [f'<path d="{star_path(x + (45 if (y // 90) % 2 else 0), y, 10, 4.5)}" fill="{accent}" opacity="0.55"/>'
                for y in range(40, H, 90) for x in range(0, W + 90, 90)]
    elif kind == "planks":
        out += [f'<rect x="{x}" y="0" width="3" height="{H}" fill="{accent}" opacity="0.5"/>' for x in range(0, W, 96)]
        out += [f'<rect x="{x + 20}" y="{y}" width="56" height="2.5" fill="{accent}" opacity="0.35"/>'
                for x in range(0, W, 96) for y in range(rnd.randrange(40, 200), H, 260)]
    elif kind == "tiles":
        out += [f'<rect x="{x + 3}" y="{y + 3}" width="58" height="58" rx="10" fill="{accent}" opacity="0.35"/>'
                for y in range(0, H, 64) for x in range(0, W, 64)]
    return "".join(out)


def counter(y, top, front, trim):
    return (f'<rect x="-10" y="{y}" width="{W + 20}" height="{H - y + 10}" fill="url(#{front})"/>'
            f'<rect x="-10" y="{y - 26}" width="{W + 20}" height="34" rx="10" fill="{top}" stroke="{trim}" stroke-width="3"/>'
            f'<rect x="-10" y="{y + 8}" width="{W + 20}" height="10" fill="#381440" opacity="0.08"/>')


def room(n, rnd):
    """Backdrop n: the body of its group."""
    o = []
    if n == 1:      # the nail salon: striped rose wall, shelves of polish, an arched mirror with lights
        o.append(wallpaper("stripes", "#fff0f5", "#ffe0ec", rnd))
        o.append(window(224, 80, 320, 520, '<rect x="224" y="80" width="320" height="520" fill="url(#mirror)"/>'
                        '<path d="M 260,560 L 420,140 L 470,140 L 310,560 Z" fill="#ffffff" opacity="0.35"/>', "#ffe58a"))
        for k in range(9):
            a = math.radians(180 + 180 * k / 8)
            o.append(f'<circle cx="{384 + 178 * math.cos(a):.0f}" cy="{240 + 178 * math.sin(a):.0f}" r="12" fill="#fff8d1" '
                     f'stroke="#e89a1f" stroke-width="2"/>')
        cols = ["#ff6f9f", "#bf9cf0", "#84dfc0", "#ffab7a", "#8ccdf5", "#e0309a", "#ffd93b"]
        for sy in (300, 470, 640):
            o.append(shelf(0, sy, 180))
            o.append(shelf(588, sy, 180))
            for k in range(4):
                o.append(bottle(28 + k * 42, sy, 0.75, cols[(k + sy) % 7]))
                o.append(bottle(614 + k * 42, sy, 0.75, cols[(k * 3 + sy) % 7]))
        o.append(plant(80, 1020, 1.2))
        o.append(plant(690, 1020, 1.1, "#dfcafa", "#84dfc0"))
        o.append(counter(1060, "#ffe58a", "frontRose", "#e89a1f"))
    elif n == 2:    # a garden terrace under a rose arch
        o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skyDay)"/>')
        o.append(sky_view(0, 0, W, 900, "skyDay", "skyDay", ("#d6f0b8", "#bfe890"), "#fff8d1"))
        o.append('<path d="M 0,700 C 100,640 200,690 300,650 C 420,600 560,680 768,620 L 768,1280 L 0,1280 Z" fill="#a8dc8a"/>')
        for x in range(-20, 800, 70):
            o.append(f'<ellipse cx="{x}" cy="760" rx="52" ry="60" fill="#8ccb65" stroke="#55a14f" stroke-width="3"/>')
        o.append('<path d="M 60,1100 L 60,300 C 60,80 708,80 708,300 L 708,1100" fill="none" stroke="#ffffff" stroke-width="26"/>')
        o.append('<path d="M 60,1100 L 60,300 C 60,80 708,80 708,300 L 708,1100" fill="none" stroke="#c9a3c4" stroke-width="3"/>')
        for k in range(26):
            t = k / 25
            if t < 0.5:
                a = math.pi * (1 - t * 2)
            x = 384 - 324 * math.cos(math.pi * t) if False else None
        pts = [(60, 1000 - 70 * k) for k in range(10)] + [(384 + 324 * math.cos(math.radians(180 - 18 * k)),
                                                          300 - 220 * math.sin(math.radians(180 - 18 * k))) for k in range(11)] + \
              [(708, 300 + 70 * k) for k in range(10)]
        for k, (x, y) in enumerate(pts):
            c = ["#ff8fbb", "#ffc9de", "#f0569a"][k % 3]
            o.append(f'<ellipse cx="{x + 16:.0f}" cy="{y:.0f}" rx="20" ry="12" fill="#8ccb65" transform="rotate(30 {x:.0f} {y:.0f})"/>')
            o.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="16" fill="{c}" stroke="{mix(c, "#000000", 0.3)}" stroke-width="2"/>'
                     f'<path d="M {x - 7:.0f},{y:.0f} Q {x:.0f},{y - 9:.0f} {x + 7:.0f},{y:.0f} Q {x:.0f},{y + 6:.0f} {x - 7:.0f},{y:.0f}" '
                     f'fill="none" stroke="{mix(c, "#000000", 0.3)}" stroke-width="2"/>')
        o.append(counter(1060, "#ffffff", "frontStone", "#c9a3c4"))
        o.append(plant(110, 1030, 1.0, "#fbe5bf", "#8ccb65"))
        o.append(plant(660, 1030, 1.0, "#fbe5bf", "#8ccb65"))
    elif n == 3:    # a beach café at golden hour
        o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skySunset)"/>')
        o.append('<circle cx="520" cy="540" r="90" fill="#fff5e0" opacity="0.9"/>')
        o.append('<rect x="0" y="600" width="768" height="300" fill="url(#sea)"/>')
        o += [f'<path d="M {x},{y} q 20,-8 40,0" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>'
              for x, y in ((80, 660), (300, 700), (560, 650), (420, 760), (150, 800), (620, 820))]
        o.append('<path d="M 0,840 C 200,800 500,860 768,820 L 768,1280 L 0,1280 Z" fill="#fbe5bf"/>')
        # a palm on the left, a parasol on the right
        o.append('<path d="M 70,1100 C 80,800 110,560 150,380" fill="none" stroke="#c98c5c" stroke-width="30" stroke-linecap="round"/>')
        for a in (-160, -120, -70, -30, 10, 50):
            r = math.radians(a)
            ex, ey = 150 + 190 * math.cos(r), 380 + 120 * math.sin(r) + 40
            o.append(f'<path d="M 150,380 Q {150 + 100 * math.cos(r):.0f},{380 + 100 * math.sin(r) - 40:.0f} {ex:.0f},{ey:.0f} '
                     f'Q {150 + 90 * math.cos(r):.0f},{380 + 90 * math.sin(r) + 10:.0f} 150,380 Z" fill="#8ccb65" stroke="#55a14f" stroke-width="3"/>')
        o.append('<path d="M 640,1100 L 640,560" stroke="#ffffff" stroke-width="10"/>'
                 '<path d="M 490,600 Q 640,420 790,600 Z" fill="#ff8fbb" stroke="#f0569a" stroke-width="4"/>'
                 '<path d="M 590,600 Q 640,430 690,600" fill="#fff0f5"/>')
        o.append(counter(1060, "#e6b687", "frontWood", "#9c6040"))
    elif n == 4:    # a princess bedroom: lilac wall, a canopy, a window at night with stars
        o.append(wallpaper("stars", "#f6efff", "#dfcafa", rnd))
        view = ('<rect x="260" y="120" width="250" height="400" fill="url(#skyNight)"/>'
                + "".join(f'<circle cx="{rnd.uniform(270, 500):.0f}" cy="{rnd.uniform(130, 420):.0f}" r="{rnd.uniform(1.5, 3):.1f}" fill="#ffffff"/>' for _ in range(30))
                + '<mask id="moon4" maskUnits="userSpaceOnUse" x="380" y="140" width="120" height="120">'
                '<circle cx="440" cy="200" r="35" fill="#ffffff"/><circle cx="456" cy="190" r="30" fill="#000000"/></mask>'
                '<circle cx="440" cy="200" r="34" fill="#fff8d1" mask="url(#moon4)"/>')
        o.append(window(260, 120, 250, 400, view, "#ffffff"))
        o.append('<path d="M 0,0 C 60,200 40,600 0,900 L 0,0 Z" fill="#ffc9de" opacity="0.9"/>'
                 '<path d="M 0,0 C 120,180 140,600 60,1000 L 0,1000 Z" fill="#ffc9de" opacity="0.55"/>'
                 '<path d="M 768,0 C 708,200 728,600 768,900 Z" fill="#ffc9de" opacity="0.9"/>'
                 '<path d="M 768,0 C 648,180 628,600 708,1000 L 768,1000 Z" fill="#ffc9de" opacity="0.55"/>')
        o.append('<path d="M 0,0 L 768,0 L 768,60 C 640,110 512,60 384,110 C 256,60 128,110 0,60 Z" fill="#bf9cf0" stroke="#9668d8" stroke-width="3"/>')
        o.append(fairy_lights(70, 30))
        for sy in (420, 640):
            o.append(shelf(0, sy, 170, "#ffffff"))
            o.append(shelf(598, sy, 170, "#ffffff"))
        o.append(books(12, 420, ["#ff8fbb", "#bf9cf0", "#84dfc0", "#ffe58a", "#8ccdf5"]))
        o.append(teddy(130, 420, "#ffc9de"))
        o.append(books(610, 640, ["#8ccdf5", "#ffab7a", "#ff8fbb", "#bf9cf0"]))
        o.append(teddy(720, 640, "#e6b687"))
        o.append(candle(690, 420, "#ffe3ee"))
        o.append(bottle(40, 640, 0.8, "#ff6f9f"))
        o.append(bottle(80, 640, 0.8, "#a77be8"))
        o.append(plant(120, 640, 0.6, "#ffffff", "#84dfc0"))
        o.append(counter(1060, "#fffdf7", "frontLilac", "#bf9cf0"))
        o.append(bottle(120, 1040, 1.1, "#ff8fbb"))
        o.append(bottle(180, 1040, 0.9, "#bf9cf0"))
    elif n == 5:    # a snowy chalet: warm wood, a window on snowy pines, a garland
        o.append(wallpaper("planks", "#f7dcb8", "#c98c5c", rnd))
        view = sky_view(160, 140, 448, 430, "skyWinter", "skyWinter", ("#ffffff", "#eef9ff"), None, False)
        for x, s in ((230, 1), (320, 0.8), (470, 1.1), (560, 0.7)):
            view += (f'<path d="M {x},{560 - 200 * s} L {x + 60 * s},{560} L {x - 60 * s},{560} Z" fill="#42bb9c"/>'
                     f'<path d="M {x},{560 - 200 * s} L {x + 30 * s},{560 - 100 * s} L {x - 30 * s},{560 - 100 * s} Z" fill="#ffffff" opacity="0.8"/>')
        view += "".join(f'<circle cx="{rnd.uniform(170, 600):.0f}" cy="{rnd.uniform(150, 560):.0f}" r="{rnd.uniform(2, 5):.1f}" fill="#ffffff"/>' for _ in range(50))
        o.append(window(160, 140, 448, 430, view, "#ffffff", False))
        o.append(garland(60, ["#42bb9c", "#f0569a", "#ffc943"], 20, 14))
        o.append(shelf(0, 700, 150, "#c98c5c"))
        o.append(books(10, 700, ["#f0569a", "#42bb9c", "#ffc943", "#9668d8"]))
        o.append(candle(120, 700))
        o.append(shelf(618, 700, 150, "#c98c5c"))
        o.append(plant(700, 700, 0.6, "#ffffff", "#42bb9c"))
        o.append(teddy(650, 700, "#c98c5c"))
        o.append('<path d="M 620,1060 L 620,860 L 768,860 L 768,1060 Z" fill="#e4e0ee" stroke="#9a86b8" stroke-width="4"/>'
                 '<path d="M 650,1060 L 650,900 C 650,880 768,880 768,900 L 768,1060 Z" fill="#55245a"/>'
                 '<ellipse cx="710" cy="1040" rx="60" ry="40" fill="#ffc943" opacity="0.6" filter="url(#rb8)"/>'
                 '<path d="M 680,1050 C 676,1020 700,1000 700,980 C 716,1000 730,1020 722,1050 Z" fill="#ff8a1f"/>'
                 '<path d="M 696,1050 C 694,1032 706,1020 708,1006 C 716,1022 720,1036 714,1050 Z" fill="#ffe58a"/>')
        o.append(counter(1060, "#c98c5c", "frontWood", "#6a3c2c"))
        o.append('<g transform="translate(660,1030)"><rect x="-30" y="-60" width="60" height="60" rx="8" fill="#ffffff" stroke="#c9a3c4" stroke-width="3"/>'
                 '<path d="M 30,-48 C 52,-48 52,-16 30,-16" fill="none" stroke="#c9a3c4" stroke-width="6"/>'
                 '<path d="M -14,-74 Q -4,-90 -14,-104 M 8,-74 Q 18,-90 8,-104" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.8"/></g>')
    elif n == 6:    # a balcony at night over the town
        o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skyNight)"/>')
        o += [f'<circle cx="{rnd.uniform(0, 768):.0f}" cy="{rnd.uniform(0, 600):.0f}" r="{rnd.uniform(1.2, 3.2):.1f}" fill="#ffffff" opacity="{rnd.uniform(0.5, 1):.2f}"/>'
              for _ in range(90)]
        o.append('<mask id="moon6" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="400">'
                 '<circle cx="600" cy="180" r="72" fill="#ffffff"/><circle cx="632" cy="158" r="62" fill="#000000"/></mask>'
                 '<circle cx="600" cy="180" r="110" fill="#fff8d1" opacity="0.18" filter="url(#rb8)"/>'
                 '<circle cx="600" cy="180" r="70" fill="#fff8d1" mask="url(#moon6)"/>')
        for k in range(14):
            x = k * 58
            h = rnd.uniform(120, 300)
            o.append(f'<rect x="{x}" y="{840 - h:.0f}" width="56" height="{h + 40:.0f}" fill="#4a3f8a"/>')
            for wy in range(int(860 - h), 840, 30):
                for wx in (x + 10, x + 32):
                    if rnd.random() < 0.5:
                        o.append(f'<rect x="{wx}" y="{wy}" width="12" height="14" fill="#ffe58a" opacity="0.8"/>')
        o.append('<rect x="0" y="860" width="768" height="420" fill="#dfcafa"/>')
        o.append('<rect x="0" y="820" width="768" height="26" fill="#ffffff" stroke="#9668d8" stroke-width="3"/>')
        o += [f'<rect x="{x}" y="846" width="12" height="214" fill="#ffffff" stroke="#9668d8" stroke-width="2"/>' for x in range(20, 768, 48)]
        o.append(fairy_lights(40, 40))
        o.append(counter(1060, "#f6efff", "frontLilac", "#9668d8"))
    elif n == 7:    # a candy shop: mint wall, jars of sweets, a striped awning
        o.append(wallpaper("dots", "#ecfdf5", "#bff2de", rnd))
        o.append('<path d="M 0,0 L 768,0 L 768,120 L 0,120 Z" fill="#ffffff"/>')
        o += [f'<path d="M {x},0 L {x + 64},0 L {x + 64},120 Q {x + 32},150 {x},120 Z" fill="{"#ff8fbb" if (x // 64) % 2 == 0 else "#fff0f5"}" stroke="#f0569a" stroke-width="2"/>'
              for x in range(0, 768, 64)]
        cols = ["#ff8fbb", "#ffe58a", "#8ccdf5", "#bf9cf0", "#84dfc0", "#ffab7a"]
        for sy in (360, 560, 760):
            o.append(shelf(0, sy, 200, "#ffffff"))
            o.append(shelf(568, sy, 200, "#ffffff"))
            for k, x in enumerate((40, 100, 160, 608, 668, 728)):
                c = cols[(k + sy // 200) % 6]
                o.append(f'<g transform="translate({x},{sy})"><rect x="-24" y="-76" width="48" height="76" rx="14" fill="#ffffff" opacity="0.7" stroke="#8ccdf5" stroke-width="2.5"/>'
                         + "".join(f'<circle cx="{rnd.uniform(-14, 14):.0f}" cy="{rnd.uniform(-50, -10):.0f}" r="8" fill="{rnd.choice(cols)}"/>' for _ in range(7))
                         + f'<rect x="-20" y="-88" width="40" height="14" rx="5" fill="{c}" stroke="{mix(c, "#000000", 0.3)}" stroke-width="2"/></g>')
        o.append('<g transform="translate(384,300)"><circle r="90" fill="#ffffff" stroke="#ff8fbb" stroke-width="8"/>'
                 + "".join(f'<path d="M 0,0 L {90 * math.cos(math.radians(a)):.0f},{90 * math.sin(math.radians(a)):.0f} A 90 90 0 0 1 {90 * math.cos(math.radians(a + 30)):.0f},{90 * math.sin(math.radians(a + 30)):.0f} Z" fill="#ff8fbb"/>' for a in range(0, 360, 60))
                 + '<circle r="20" fill="#ffffff"/></g>'
                 '<rect x="378" y="390" width="12" height="160" rx="6" fill="#ffffff" stroke="#c9a3c4" stroke-width="2"/>')
        o.append(counter(1060, "#ffc9de", "frontMint", "#f0569a"))
    elif n == 8:    # a glasshouse full of flowers
        o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skyDay)"/>')
        o.append(sky_view(0, 0, W, 900, "skyDay", "skyDay", ("#e9f9cf", "#bfe890"), None))
        o += [f'<path d="M {x},0 L {x},1100" stroke="#ffffff" stroke-width="10"/>' for x in range(0, 800, 128)]
        o += [f'<path d="M 0,{y} L 768,{y}" stroke="#ffffff" stroke-width="8"/>' for y in range(100, 1100, 220)]
        o.append('<path d="M 0,0 L 384,-120 L 768,0" fill="none" stroke="#ffffff" stroke-width="14"/>')
        for x, y, s, c in ((60, 640, 1.3, "#ffc9de"), (700, 620, 1.2, "#dfcafa"), (150, 880, 1.0, "#fbe5bf"),
                           (620, 900, 1.1, "#ffc9de")):
            o.append(plant(x, y, s, c, "#8ccb65"))
        for k in range(24):
            x, y = rnd.choice([rnd.uniform(0, 200), rnd.uniform(568, 768)]), rnd.uniform(300, 1000)
            c = rnd.choice(["#ff8fbb", "#ffe58a", "#bf9cf0", "#ffffff"])
            o.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="10" fill="{c}" stroke="{mix(c, "#000000", 0.3)}" stroke-width="2"/>'
                     f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3.5" fill="#ffc943"/>')
        o.append(counter(1060, "#ffffff", "frontStone", "#9a86b8"))
    elif n == 9:    # a seaside spa lounge: cream tiles, a round window on the sea, lanterns
        o.append(wallpaper("tiles", "#fffdf7", "#fbe5bf", rnd))
        view = ('<rect x="224" y="130" width="320" height="320" fill="url(#skyDay)"/>'
                '<rect x="224" y="330" width="320" height="120" fill="url(#sea)"/>'
                '<path d="M 420,330 L 450,260 L 480,330 Z" fill="#ffffff" stroke="#c4e8fc" stroke-width="2"/>'
                '<path d="M 452,262 L 452,335" stroke="#9c6040" stroke-width="3"/>')
        o.append(f'<clipPath id="porthole"><circle cx="384" cy="290" r="150"/></clipPath>'
                 f'<g clip-path="url(#porthole)">{view}</g>'
                 '<circle cx="384" cy="290" r="150" fill="none" stroke="#ffe58a" stroke-width="22"/>'
                 '<circle cx="384" cy="290" r="150" fill="none" stroke="#e89a1f" stroke-width="3"/>'
                 '<path d="M 300,200 A 120 120 0 0 1 440,170" fill="none" stroke="#ffffff" stroke-width="12" opacity="0.6"/>')
        for x in (90, 678):
            o.append(f'<g transform="translate({x},120)"><path d="M 0,-120 L 0,0" stroke="#b8905f" stroke-width="3"/>'
                     f'<circle cy="40" r="60" fill="#fff5c0" opacity="0.4" filter="url(#rb8)"/>'
                     f'<rect x="-28" y="0" width="56" height="80" rx="26" fill="#ffc9de" stroke="#f0569a" stroke-width="3"/>'
                     f'<rect x="-20" y="-6" width="40" height="10" rx="4" fill="#ffe58a"/></g>')
        for sy in (520, 760):
            o.append(shelf(0, sy, 160, "#e6b687"))
            o.append(shelf(608, sy, 160, "#e6b687"))
        o.append(towels(30, 520, ["#ffc9de", "#bff2de", "#dfcafa", "#bff2de", "#ffc9de"]))
        o.append(towels(646, 520, ["#dfcafa", "#ffc9de", "#bff2de", "#ffc9de", "#dfcafa"]))
        o.append(candle(40, 760))
        o.append(candle(80, 760, "#ffe3ee"))
        o.append(bottle(130, 760, 0.8, "#84dfc0"))
        o.append(plant(690, 760, 0.7, "#ffffff", "#84dfc0"))
        o.append(plant(90, 1010, 1.4, "#ffffff", "#84dfc0"))
        o.append(plant(680, 1010, 1.3, "#ffffff", "#84dfc0"))
        o.append(counter(1060, "#bff2de", "frontMint", "#42bb9c"))
    # a calm wash keeps the place behind the hand, then a soft light from the upper left
    o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="#ffffff" opacity="0.22"/>')
    o.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#roomLight)"/>')
    return "".join(o)


def main():
    rnd = random.Random(3)
    defs = [blur("rb8", 8),
            lin("mirror", 0, 0, 1, 1, (0, "#f6efff"), (0.5, "#e4f2fc"), (1, "#dfcafa")),
            lin("skyDay", 0, 0, 0, 1, (0, "#c4e8fc"), (0.6, "#eef9ff"), (1, "#fffdf7")),
            lin("skySunset", 0, 0, 0, 1, (0, "#dfcafa"), (0.45, "#ffc9de"), (0.8, "#ffe3c8"), (1, "#fff5e0")),
            lin("skyNight", 0, 0, 0, 1, (0, "#2a1f55"), (0.6, "#4a3f8a"), (1, "#9668d8")),
            lin("skyWinter", 0, 0, 0, 1, (0, "#c4e8fc"), (1, "#f6efff")),
            lin("sea", 0, 0, 0, 1, (0, "#8ccdf5"), (1, "#54a3e6")),
            lin("frontRose", 0, 0, 0, 1, (0, "#ffc9de"), (1, "#ff8fbb")),
            lin("frontStone", 0, 0, 0, 1, (0, "#f6efff"), (1, "#dfcafa")),
            lin("frontWood", 0, 0, 0, 1, (0, "#e6b687"), (1, "#c98c5c")),
            lin("frontLilac", 0, 0, 0, 1, (0, "#dfcafa"), (1, "#bf9cf0")),
            lin("frontMint", 0, 0, 0, 1, (0, "#bff2de"), (1, "#84dfc0")),
            rad("roomLight", 0.15, 0.1, 1.0, (0, "#ffffff", 0.35), (0.6, "#ffffff", 0), (1, "#381440", 0.12))]
    body = []
    for n in range(1, 10):
        defs.append(f'<g id="bgArt{n}">{room(n, rnd)}</g>')
        body.append(f'<g id="bg{n}"><use xlink:href="#bgArt{n}"/></g>')
        # the thumbnail: the backdrop in a rounded frame
        body.append(f'<g id="bgThumb{n}"><clipPath id="bgt{n}"><rect x="40" y="60" width="688" height="900" rx="70"/></clipPath>'
                    f'<g clip-path="url(#bgt{n})"><use xlink:href="#bgArt{n}"/></g>'
                    f'<rect x="40" y="60" width="688" height="900" rx="70" fill="none" stroke="#ffffff" stroke-width="26"/>'
                    f'<rect x="40" y="60" width="688" height="900" rx="70" fill="none" stroke="#e89a1f" stroke-width="8"/></g>')
    write_svg("rooms.svg", defs, body, viewbox="0 0 768 1280", size=(768, 1280),
              note="Written by draw_rooms.py: the nine backdrops on the phone, y down.")


if __name__ == "__main__":
    main()
