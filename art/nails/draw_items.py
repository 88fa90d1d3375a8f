#!/usr/bin/env python3
"""Writes items.svg: the twenty nail patterns, twelve gems and eleven clip-art stickers, and their thumbnails.

Patterns fill the nail frame (240 x 657.5 phone units about (0, 0), baked squeezed to 240 x 526); the nail's shape
cuts them. Stickers are drawn about (0, 0) in phone units and baked squeezed too, so they look round on the phone.
"""
import math
import random

from draw_hand import BASE, TIPS
from svgkit import blur, fmt, heart_path, lin, mix, rad, smooth, sparkle_path, star_path, write_svg

R = (-140, -350, 280, 700)     # the patterns' ground, a little larger than the nail frame


def ground(fill):
    return f'<rect x="{R[0]}" y="{R[1]}" width="{R[2]}" height="{R[3]}" fill="{fill}"/>'


def grid(dx, dy, stagger=True, x0=-150, y0=-360, x1=150, y1=360):
    pts = []
    row = 0
    y = y0
    while y <= y1:
        off = dx / 2 if (stagger and row % 2) else 0
        x = x0 + off
        while x <= x1:
            pts.append((x, y))
            x += dx
        y += dy
        row += 1
    return pts


def flower(cx, cy, r, petal, centre, n=5, turn=0, line="#b82d6f"):
    out = []
    for k in range(n):
        a = math.radians(turn + 360 * k / n)
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        out.append(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{r * 0.5:.1f}" ry="{r * 0.34:.1f}" '
                   f'transform="rotate({math.degrees(a):.1f} {px:.1f} {py:.1f})"/>')
    return (f'<g fill="{petal}" stroke="{line}" stroke-width="{max(1.5, r * 0.08):.1f}">' + "".join(out) + '</g>'
            f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.3:.1f}" fill="{centre}" stroke="{line}" '
            f'stroke-width="{max(1.2, r * 0.06):.1f}"/>')


def butterfly(cx, cy, s, c1, c2, line):
    wing = (f"M 0,-4 C -10,-40 -52,-50 -50,-18 C -48,0 -28,4 -6,0 C -32,10 -40,34 -22,36 C -10,36 -3,20 0,6 Z")
    return (f'<g transform="translate({cx:.1f},{cy:.1f}) scale({s:.3f})">'
            f'<g fill="{c1}" stroke="{line}" stroke-width="3"><path d="{wing}"/><path d="{wing}" transform="scale(-1,1)"/></g>'
            f'<g fill="{c2}"><circle cx="-30" cy="-20" r="8"/><circle cx="30" cy="-20" r="8"/>'
            f'<circle cx="-20" cy="22" r="5"/><circle cx="20" cy="22" r="5"/></g>'
            f'<rect x="-4" y="-22" width="8" height="46" rx="4" fill="{line}"/>'
            f'<path d="M -2,-22 Q -10,-36 -16,-38 M 2,-22 Q 10,-36 16,-38" stroke="{line}" stroke-width="3" fill="none" '
            f'stroke-linecap="round"/></g>')


def patterns():
    """Twenty nail-art designs, each its own idea."""
    P = []
    rnd = random.Random(5)
    # 1 French tip: a nude-pink nail with a bright white smile line and a gold edge
    P.append(ground("url(#p1g)") +
             '<path d="M -150,-330 L 150,-330 L 150,-70 C 60,-150 -60,-150 -150,-70 Z" fill="#fffdfb"/>'
             '<path d="M -150,-70 C -60,-150 60,-150 150,-70" fill="none" stroke="#ffc943" stroke-width="9"/>')
    # 2 polka dots, white on rose
    P.append(ground("#ff6f9f") + '<g fill="#fff0f5">' + "".join(
        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="17"/>' for x, y in grid(64, 60)) + '</g>' + '<g fill="#f0569a">' + "".join(
        f'<circle cx="{x + 4:.1f}" cy="{y + 5:.1f}" r="6" opacity="0.4"/>' for x, y in grid(64, 60)) + '</g>')
    # 3 candy stripes on the slant: mint, white, lilac
    st = []
    for k in range(-12, 12):
        c = ["#84dfc0", "#fffdf7", "#bf9cf0", "#fffdf7"][k % 4]
        x = k * 44
        st.append(f'<path d="M {x},-360 L {x + 44},-360 L {x + 44 + 300},360 L {x + 300},360 Z" fill="{c}"/>')
    P.append(ground("#fffdf7") + '<g transform="translate(-150,0)">' + "".join(st) + '</g>')
    # 4 hearts: red and pink hearts on blush
    hs = []
    for k, (x, y) in enumerate(grid(80, 86)):
        c = ["#e0309a", "#ff8fbb", "#d8203a"][k % 3]
        hs.append(f'<path d="{heart_path(x, y, 24)}" fill="{c}" stroke="#ffffff" stroke-width="3"/>')
    P.append(ground("#ffe3ee") + "".join(hs))
    # 5 starry night: gold stars on navy
    ss = []
    for x, y in grid(74, 80):
        r = rnd.uniform(14, 24)
        ss.append(f'<path d="{star_path(x + rnd.uniform(-10, 10), y + rnd.uniform(-10, 10), r, r * 0.45)}" '
                  f'transform="rotate({rnd.uniform(-20, 20):.0f} {x:.0f} {y:.0f})"/>')
    dots = "".join(f'<circle cx="{rnd.uniform(-120, 120):.0f}" cy="{rnd.uniform(-330, 330):.0f}" r="{rnd.uniform(1.5, 3.5):.1f}"/>'
                   for _ in range(60))
    P.append(ground("url(#p5g)") + f'<g fill="#ffe58a" stroke="#e89a1f" stroke-width="2.5">{"".join(ss)}</g>'
             f'<g fill="#fff8d1">{dots}</g>')
    # 6 leopard: caramel spots ringed with cocoa on cream
    lp = []
    for x, y in grid(62, 70):
        x += rnd.uniform(-10, 10)
        y += rnd.uniform(-10, 10)
        r = rnd.uniform(12, 17)
        a = rnd.uniform(0, 360)
        lp.append(f'<g transform="rotate({a:.0f} {x:.0f} {y:.0f})"><ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r:.1f}" '
                  f'ry="{r * 0.75:.1f}" fill="#e6b687"/><path d="M {x - r:.1f},{y:.1f} A {r:.1f} {r * 0.75:.1f} 0 0 1 '
                  f'{x + r * 0.6:.1f},{y - r * 0.6:.1f}" fill="none" stroke="#6a3c2c" stroke-width="6" '
                  f'stroke-linecap="round"/><path d="M {x + r:.1f},{y + 2:.1f} A {r:.1f} {r * 0.75:.1f} 0 0 1 '
                  f'{x - r * 0.3:.1f},{y + r * 0.72:.1f}" fill="none" stroke="#6a3c2c" stroke-width="6" '
                  f'stroke-linecap="round"/></g>')
    P.append(ground("#fbe5bf") + "".join(lp))
    # 7 daisies on sky blue
    P.append(ground("#8ccdf5") + "".join(flower(x, y, 38, "#ffffff", "#ffc943", 6, rnd.uniform(0, 60), "#54a3e6")
                                         for x, y in grid(96, 104)))
    # 8 sunset ombre with a sun and birds
    P.append(ground("url(#p8g)") + '<circle cx="0" cy="120" r="70" fill="#fff5e0" opacity="0.8"/>'
             '<path d="M -150,200 C -80,150 -30,230 40,180 C 90,150 120,190 150,170 L 150,360 L -150,360 Z" fill="#9668d8"/>'
             '<path d="M -150,260 C -60,220 30,290 150,240 L 150,360 L -150,360 Z" fill="#6540a3"/>'
             '<g fill="none" stroke="#733d72" stroke-width="5" stroke-linecap="round">'
             '<path d="M -60,-100 q 14,-14 28,0 q 14,-14 28,0"/><path d="M 10,-170 q 10,-10 20,0 q 10,-10 20,0"/></g>')
    # 9 zebra waves: plum on white
    zw = []
    for k in range(-8, 9):
        y = k * 44
        zw.append(f'<path d="M -150,{y} C -90,{y - 26} -40,{y + 30} 0,{y + 4} C 40,{y - 24} 90,{y + 28} 150,{y} '
                  f'L 150,{y + 16} C 90,{y + 40} 40,{y - 6} 0,{y + 18} C -40,{y + 42} -90,{y - 8} -150,{y + 14} Z"/>')
    P.append(ground("#fff5f8") + '<g fill="#55245a">' + "".join(zw) + '</g>')
    # 10 checkerboard: pink and cream
    ck = []
    size = 48
    for i in range(-4, 4):
        for j in range(-8, 8):
            if (i + j) % 2 == 0:
                ck.append(f'<rect x="{i * size}" y="{j * size}" width="{size}" height="{size}"/>')
    P.append(ground("#fff5e0") + '<g fill="#ff8fbb" transform="rotate(45)">' + "".join(ck) + '</g>')
    # 11 rainbow: arcs over a cloud on sky
    arcs = []
    for k, c in enumerate(["#f0569a", "#ff8a1f", "#ffd93b", "#8ccb65", "#54a3e6", "#9668d8"]):
        r = 210 - k * 26
        arcs.append(f'<path d="M {-r},160 A {r} {r} 0 0 1 {r},160" fill="none" stroke="{c}" stroke-width="27"/>')
    P.append(ground("#eef9ff") + "".join(arcs) +
             '<g fill="#ffffff" stroke="#c4e8fc" stroke-width="4"><circle cx="-60" cy="170" r="46"/>'
             '<circle cx="0" cy="150" r="58"/><circle cx="62" cy="172" r="44"/><rect x="-100" y="170" width="200" height="50" rx="25"/></g>'
             '<g fill="#ffffff" stroke="#c4e8fc" stroke-width="3"><circle cx="-40" cy="-220" r="26"/><circle cx="-6" cy="-232" r="32"/>'
             '<circle cx="30" cy="-218" r="24"/></g>')
    # 12 marble: soft swirls of lilac and gold veins on white
    mv = []
    for k in range(7):
        y = -300 + k * 100 + rnd.uniform(-20, 20)
        mv.append(f'<path d="M -150,{y:.0f} C -60,{y - 80:.0f} -20,{y + 90:.0f} 60,{y + 10:.0f} S 130,{y - 60:.0f} 150,{y + 30:.0f}"/>')
    P.append(ground("#f8f4fc") + '<g fill="none" stroke="#bf9cf0" stroke-width="22" opacity="0.45" filter="url(#ib8)">'
             + "".join(mv) + '</g><g fill="none" stroke="#e89a1f" stroke-width="3.5" opacity="0.9">' + "".join(mv[::2]) +
             '</g><g fill="none" stroke="#9668d8" stroke-width="2" opacity="0.6">' + "".join(mv[1::2]) + '</g>')
    # 13 strawberries on mint
    sb = []
    for x, y in grid(86, 100):
        sb.append(f'<g transform="translate({x},{y})"><path d="M 0,30 C -26,20 -30,-6 -22,-16 C -12,-24 12,-24 22,-16 '
                  f'C 30,-6 26,20 0,30 Z" fill="#f0304a" stroke="#a8192d" stroke-width="3"/>'
                  f'<path d="M -16,-18 L -6,-26 L 0,-18 L 6,-26 L 16,-18 L 4,-12 L -4,-12 Z" fill="#55a14f" stroke="#2f6b40" '
                  f'stroke-width="2"/><g fill="#fff8d1"><circle cx="-8" cy="-4" r="2.4"/><circle cx="7" cy="-2" r="2.4"/>'
                  f'<circle cx="0" cy="10" r="2.4"/><circle cx="-10" cy="10" r="2"/><circle cx="10" cy="12" r="2"/></g></g>')
    P.append(ground("#bff2de") + "".join(sb))
    # 14 butterflies on lilac
    P.append(ground("#dfcafa") + "".join(
        butterfly(x, y, 0.8, ["#ff8fbb", "#8ccdf5", "#ffe58a"][k % 3], "#ffffff", "#6540a3")
        for k, (x, y) in enumerate(grid(100, 110))))
    # 15 galaxy: a nebula with stars
    neb = "".join(f'<ellipse cx="{rnd.uniform(-100, 100):.0f}" cy="{rnd.uniform(-300, 300):.0f}" rx="{rnd.uniform(50, 90):.0f}" '
                  f'ry="{rnd.uniform(30, 60):.0f}" fill="{rnd.choice(["#f0569a", "#54a3e6", "#bf9cf0", "#42bb9c"])}" '
                  f'opacity="0.55"/>' for _ in range(12))
    sp = "".join(f'<path d="{sparkle_path(rnd.uniform(-110, 110), rnd.uniform(-310, 310), rnd.uniform(6, 14))}"/>'
                 for _ in range(22))
    dots = "".join(f'<circle cx="{rnd.uniform(-120, 120):.0f}" cy="{rnd.uniform(-330, 330):.0f}" r="{rnd.uniform(1, 3):.1f}"/>'
                   for _ in range(90))
    P.append(ground("#2a1f55") + f'<g filter="url(#ib20)">{neb}</g><g fill="#ffffff">{dots}{sp}</g>')
    # 16 sweet stripes, up the nail: raspberry, pink, cream
    vs = "".join(f'<rect x="{-150 + k * 30}" y="-360" width="30" height="720" fill="{["#e0309a", "#ffc9de", "#fff5e0", "#ff8fbb"][k % 4]}"/>'
                 for k in range(11))
    P.append(ground("#fff5e0") + vs + '<g fill="#ffffff" opacity="0.5">' + "".join(
        f'<rect x="{-146 + k * 30}" y="-360" width="6" height="720"/>' for k in range(11)) + '</g>')
    # 17 chevrons: sky, navy and gold zig-zags
    cv = []
    for k in range(-10, 10):
        y = k * 40
        c = ["#2f4fc0", "#8ccdf5", "#ffc943", "#8ccdf5"][k % 4]
        pts = " ".join(f"{x},{y + (24 if (i % 2) else 0)}" for i, x in enumerate(range(-160, 181, 40)))
        cv.append(f'<polyline points="{pts}" fill="none" stroke="{c}" stroke-width="20" stroke-linejoin="miter"/>')
    P.append(ground("#eef9ff") + "".join(cv))
    # 18 half moons: a gold crescent at the base of a wine-red nail, gold dots
    P.append(ground("#9a1f5a") + '<path d="M -120,250 C -100,120 100,120 120,250 L 120,360 L -120,360 Z" fill="url(#p18g)"/>'
             '<path d="M -96,246 C -80,150 80,150 96,246" fill="none" stroke="#fff8d1" stroke-width="5" opacity="0.8"/>'
             '<g fill="#ffc943"><circle cx="0" cy="80" r="9"/><circle cx="0" cy="40" r="6"/><circle cx="0" cy="8" r="4"/></g>')
    # 19 lace: white scallops and eyelets on baby pink
    lc = []
    for k in range(-8, 9):
        y = k * 60
        for x in range(-150, 160, 50):
            lc.append(f'<path d="M {x},{y} A 25 25 0 0 0 {x + 50},{y}" fill="none" stroke="#ffffff" stroke-width="6"/>'
                      f'<circle cx="{x + 25}" cy="{y + 6}" r="7" fill="none" stroke="#ffffff" stroke-width="3"/>'
                      f'<circle cx="{x}" cy="{y + 24}" r="3.5" fill="#ffffff"/>')
    P.append(ground("#ffb8d2") + "".join(lc))
    # 20 snowflakes on ice blue
    sf = []
    for x, y in grid(96, 110):
        arms = "".join(f'<path d="M 0,0 L 0,-30 M 0,-18 L -9,-26 M 0,-18 L 9,-26" transform="rotate({a})"/>'
                       for a in range(0, 360, 60))
        sf.append(f'<g transform="translate({x},{y}) rotate({rnd.uniform(0, 30):.0f})">{arms}</g>')
    P.append(ground("url(#p20g)") + '<g fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round">'
             + "".join(sf) + '</g>')
    defs = [lin("p1g", 0, 0, 0, 1, (0, "#fde3df"), (1, "#f5b5bd")),
            lin("p5g", 0, 0, 0, 1, (0, "#2f4fc0"), (1, "#23306e")),
            lin("p8g", 0, 0, 0, 1, (0, "#ff8fbb"), (0.5, "#ffab7a"), (1, "#ffe58a")),
            lin("p18g", 0, 0, 0, 1, (0, "#ffe58a"), (0.5, "#ffc943"), (1, "#e89a1f")),
            lin("p20g", 0, 0, 0, 1, (0, "#c4e8fc"), (1, "#8ccdf5")),
            blur("ib8", 8), blur("ib20", 20)]
    return defs, P


# --- gems: faceted stones seen from above, each its own cut
GEM_COLOURS = {
    "pink": ("#fff0f5", "#ff8fbb", "#f0569a", "#b82d6f"),
    "ruby": ("#ffd6de", "#ff5a7a", "#d81f4a", "#8a0f2c"),
    "sky": ("#eef9ff", "#8ccdf5", "#54a3e6", "#2f69ad"),
    "mint": ("#ecfdf5", "#84dfc0", "#42bb9c", "#22806f"),
    "lilac": ("#f6efff", "#bf9cf0", "#9668d8", "#6540a3"),
    "sun": ("#fff8d1", "#ffe58a", "#ffc943", "#a5620f"),
    "clear": ("#ffffff", "#eef4ff", "#c4d4f0", "#7886b8"),
    "emerald": ("#dcf7e4", "#5fd08a", "#1f9a5a", "#0f5a36"),
    "sapphire": ("#dde6ff", "#6f8ff0", "#2f4fc0", "#1a2a78"),
}


def outline_points(cut, r):
    if cut == "round":
        return [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-90, 270, 45)], True
    if cut == "oval":
        return [(0.7 * r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-90, 270, 45)], True
    if cut == "drop":
        return [(0, -r * 1.1), (r * 0.55, -r * 0.2), (r * 0.75, r * 0.35), (0, r * 0.95), (-r * 0.75, r * 0.35),
                (-r * 0.55, -r * 0.2)], True
    if cut == "marquise":
        return [(0, -r * 1.15), (r * 0.5, -r * 0.45), (r * 0.58, r * 0.45), (0, r * 1.15), (-r * 0.58, r * 0.45),
                (-r * 0.5, -r * 0.45)], True
    if cut == "square":
        return [(-r * 0.8, -r * 0.8), (r * 0.8, -r * 0.8), (r * 0.8, r * 0.8), (-r * 0.8, r * 0.8)], False
    if cut == "emerald":
        k = 0.55
        return [(-r * k, -r), (r * k, -r), (r * 0.75, -r * 0.75), (r * 0.75, r * 0.75), (r * k, r), (-r * k, r),
                (-r * 0.75, r * 0.75), (-r * 0.75, -r * 0.75)], False
    if cut == "trillion":
        return [(0, -r * 1.05), (r * 0.95, r * 0.65), (-r * 0.95, r * 0.65)], False
    raise ValueError(cut)


def gem(cx, cy, r, cut, colours, gid):
    hi, base, sh, line = colours
    defs = [rad(f"{gid}g", 0.36, 0.3, 0.8, (0, hi), (0.45, base), (1, sh))]
    if cut == "heart":
        outline = f'<path d="{heart_path(cx, cy, r)}"/>'
        facets = (f'M {cx},{cy - r * 0.5} L {cx},{cy + r * 0.95} M {cx - r},{cy - r * 0.3} L {cx},{cy + 0.1 * r} '
                  f'L {cx + r},{cy - r * 0.3} M {cx - r * 0.55},{cy + r * 0.45} L {cx},{cy + 0.1 * r} L {cx + r * 0.55},{cy + r * 0.45}')
        table = heart_path(cx, cy - r * 0.05, r * 0.42)
    elif cut == "star":
        outline = f'<path d="{star_path(cx, cy, r * 1.1, r * 0.5)}" stroke-linejoin="round"/>'
        facets = " ".join(f'M {cx},{cy} L {cx + 1.1 * r * math.cos(math.radians(-90 + a)):.2f},{cy + 1.1 * r * math.sin(math.radians(-90 + a)):.2f}'
                          for a in range(0, 360, 72))
        table = star_path(cx, cy, r * 0.45, r * 0.22)
    else:
        pts, _round = outline_points(cut, r)
        pts = [(cx + x, cy + y) for x, y in pts]
        outline = f'<path d="M {" L ".join(fmt(p) for p in pts)} Z" stroke-linejoin="round"/>'
        if cut in ("round", "oval"):
            outline = (f'<ellipse cx="{cx}" cy="{cy}" rx="{r if cut == "round" else 0.7 * r}" ry="{r}"/>')
        facets = " ".join(f"M {cx},{cy} L {fmt(p)}" for p in pts)
        inner = [(cx + (x - cx) * 0.5, cy + (y - cy) * 0.5) for x, y in pts]
        table = f'M {" L ".join(fmt(p) for p in inner)} Z'
        facets += " " + " ".join(f"M {fmt(a)} L {fmt(b)}" for a, b in zip(inner, pts))
    body = (f'<g>'
            f'<g fill="#381440" opacity="0.25" transform="translate(3,6)">{outline}</g>'
            f'<g fill="url(#{gid}g)" stroke="{line}" stroke-width="{max(2.5, r * 0.1):.1f}">{outline}</g>'
            f'<path d="{facets}" fill="none" stroke="{sh}" stroke-width="{max(1.3, r * 0.05):.1f}" opacity="0.75"/>'
            f'<path d="{table}" fill="{hi}" opacity="0.7" stroke="{base}" stroke-width="{max(1, r * 0.035):.1f}"/>'
            f'<path d="{sparkle_path(cx - r * 0.32, cy - r * 0.38, r * 0.5)}" fill="#ffffff"/>'
            f'<circle cx="{cx + r * 0.35:.1f}" cy="{cy + r * 0.3:.1f}" r="{r * 0.08:.1f}" fill="#ffffff" opacity="0.8"/>'
            f'</g>')
    return defs, body


def gems():
    D, G = [], []
    cuts = [("round", "pink"), ("heart", "ruby"), ("star", "sun"), ("drop", "sky"), ("marquise", "mint"),
             ("square", "lilac"), ("oval", "clear"), ("emerald", "emerald"), ("trillion", "sapphire")]
    for k, (cut, col) in enumerate(cuts, 1):
        d, b = gem(0, 0, 34, cut, GEM_COLOURS[col], f"gem{k}")
        D += d
        G.append(b)
    # 10 a pearl
    D.append(rad("pearlG", 0.35, 0.3, 0.8, (0, "#ffffff"), (0.5, "#fff3f0"), (0.85, "#ead4d8"), (1, "#c9a8b4")))
    G.append('<g><circle cx="3" cy="6" r="32" fill="#381440" opacity="0.2"/>'
             '<circle cx="0" cy="0" r="32" fill="url(#pearlG)" stroke="#a88896" stroke-width="3"/>'
             '<ellipse cx="-10" cy="-12" rx="10" ry="7" fill="#ffffff" opacity="0.95"/>'
             '<path d="M -20,14 C -8,24 12,24 22,10" fill="none" stroke="#ffe3ee" stroke-width="4" opacity="0.8"/></g>')
    # 11 a flower of five little stones round a gold one
    parts = []
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        d, b = gem(round(22 * math.cos(a), 1), round(22 * math.sin(a), 1), 15, "round", GEM_COLOURS["pink"], f"g11p{k}")
        D += d
        parts.append(b)
    d, b = gem(0, 0, 12, "round", GEM_COLOURS["sun"], "g11c")
    D += d
    G.append('<g>' + "".join(parts) + b + '</g>')
    # 12 a rhinestone bow
    D.append(lin("bowG", 0, 0, 1, 1, (0, "#f6efff"), (0.5, "#bf9cf0"), (1, "#9668d8")))
    bow = ("M 0,0 C -18,-32 -52,-34 -50,-2 C -48,24 -20,22 0,0 C 20,22 48,24 50,-2 C 52,-34 18,-32 0,0 Z")
    stones = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff" stroke="#9668d8" stroke-width="1.5"/>'
                     for x, y in ((-38, -10), (-30, 6), (-22, -16), (38, -10), (30, 6), (22, -16)))
    d, b = gem(0, 0, 11, "round", GEM_COLOURS["clear"], "g12c")
    D += d
    G.append(f'<g><path d="{bow}" fill="#381440" opacity="0.2" transform="translate(3,6)"/>'
             f'<path d="M -8,4 L -22,36 L -10,32 L -4,40 L 0,8 Z M 8,4 L 22,36 L 10,32 L 4,40 L 0,8 Z" fill="#9668d8" '
             f'stroke="#6540a3" stroke-width="2.5" stroke-linejoin="round"/>'
             f'<path d="{bow}" fill="url(#bowG)" stroke="#6540a3" stroke-width="3"/>{stones}{b}</g>')
    return D, G


def cliparts():
    """Eleven clip-art stickers: bold, glossy little pictures with a white sticker border."""
    D = [lin("caRed", 0, 0, 0, 1, (0, "#ff8fa8"), (1, "#d81f4a")),
         lin("caGold", 0, 0, 0, 1, (0, "#fff8d1"), (0.5, "#ffe58a"), (1, "#e89a1f")),
         lin("caPink", 0, 0, 0, 1, (0, "#ffc9de"), (1, "#f0569a")),
         lin("caSky", 0, 0, 0, 1, (0, "#c4e8fc"), (1, "#54a3e6")),
         lin("caLilac", 0, 0, 0, 1, (0, "#dfcafa"), (1, "#9668d8")),
         lin("caMint", 0, 0, 0, 1, (0, "#bff2de"), (1, "#42bb9c"))]
    C = []

    def sticker(inner, border_shape):
        return (f'<g><g fill="#381440" opacity="0.2" transform="translate(3,6)">{border_shape}</g>'
                f'<g fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round">{border_shape}</g>'
                f'{inner}</g>')

    # 1 heart
    h = heart_path(0, 0, 40)
    C.append(sticker(f'<path d="{h}" fill="url(#caRed)" stroke="#8a0f2c" stroke-width="4"/>'
                     '<ellipse cx="-18" cy="-16" rx="9" ry="6" fill="#ffffff" opacity="0.8" transform="rotate(-30 -18 -16)"/>',
                     f'<path d="{h}"/>'))
    # 2 star with a face
    s = star_path(0, 2, 44, 20)
    C.append(sticker(f'<path d="{s}" fill="url(#caGold)" stroke="#a5620f" stroke-width="4" stroke-linejoin="round"/>'
                     '<circle cx="-8" cy="2" r="3.5" fill="#381440"/><circle cx="8" cy="2" r="3.5" fill="#381440"/>'
                     '<path d="M -6,11 Q 0,16 6,11" fill="none" stroke="#381440" stroke-width="2.5" stroke-linecap="round"/>'
                     '<circle cx="-14" cy="10" r="4" fill="#ff8fbb" opacity="0.6"/><circle cx="14" cy="10" r="4" fill="#ff8fbb" opacity="0.6"/>',
                     f'<path d="{s}" stroke-linejoin="round"/>'))
    # 3 butterfly
    C.append(sticker(butterfly(0, 0, 0.85, "url(#caSky)", "#fff0f5", "#2f69ad"),
                     '<ellipse cx="-22" cy="-10" rx="26" ry="24"/><ellipse cx="22" cy="-10" rx="26" ry="24"/>'
                     '<ellipse cx="-16" cy="20" rx="16" ry="14"/><ellipse cx="16" cy="20" rx="16" ry="14"/>'))
    # 4 flower
    C.append(sticker(flower(0, 0, 46, "url(#caPink)", "#ffe58a", 5, -90, "#b82d6f"),
                     '<circle cx="0" cy="0" r="44"/>'))
    # 5 bow
    bow = "M 0,0 C -22,-34 -56,-34 -52,0 C -50,28 -22,24 0,0 C 22,24 50,28 52,0 C 56,-34 22,-34 0,0 Z"
    C.append(sticker(f'<path d="M -8,4 L -24,40 L -12,36 L -6,44 L 0,8 Z M 8,4 L 24,40 L 12,36 L 6,44 L 0,8 Z" '
                     f'fill="#f0569a" stroke="#b82d6f" stroke-width="3" stroke-linejoin="round"/>'
                     f'<path d="{bow}" fill="url(#caPink)" stroke="#b82d6f" stroke-width="4"/>'
                     '<ellipse cx="0" cy="0" rx="10" ry="12" fill="#ff8fbb" stroke="#b82d6f" stroke-width="3"/>'
                     '<path d="M -40,-8 Q -30,-20 -18,-14" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>',
                     f'<path d="{bow}"/><path d="M -8,4 L -24,40 L -6,44 L 6,44 L 24,40 L 8,4 Z"/>'))
    # 6 cherries
    C.append(sticker('<path d="M -16,8 C -14,-20 0,-36 14,-42 M 18,12 C 16,-14 14,-30 14,-42" fill="none" stroke="#55a14f" '
                     'stroke-width="5" stroke-linecap="round"/>'
                     '<path d="M 14,-42 C 26,-48 40,-40 42,-30 C 30,-28 20,-32 14,-42 Z" fill="#8ccb65" stroke="#2f6b40" stroke-width="2.5"/>'
                     '<circle cx="-18" cy="20" r="20" fill="url(#caRed)" stroke="#8a0f2c" stroke-width="3.5"/>'
                     '<circle cx="20" cy="24" r="20" fill="url(#caRed)" stroke="#8a0f2c" stroke-width="3.5"/>'
                     '<circle cx="-25" cy="13" r="5" fill="#ffffff" opacity="0.85"/><circle cx="13" cy="17" r="5" fill="#ffffff" opacity="0.85"/>',
                     '<circle cx="-18" cy="20" r="22"/><circle cx="20" cy="24" r="22"/><path d="M -16,8 C -14,-20 0,-36 14,-42 C 26,-48 40,-40 42,-30 L 18,12 Z"/>'))
    # 7 rainbow with clouds
    arcs = "".join(f'<path d="M {-44 + k * 8},14 A {44 - k * 8} {44 - k * 8} 0 0 1 {44 - k * 8},14" fill="none" stroke="{c}" '
                   f'stroke-width="8.5"/>' for k, c in enumerate(["#f0569a", "#ff8a1f", "#ffd93b", "#8ccb65", "#54a3e6"]))
    clouds = ('<g fill="#ffffff" stroke="#8ccdf5" stroke-width="3"><circle cx="-44" cy="16" r="13"/><circle cx="-32" cy="20" r="11"/>'
              '<circle cx="44" cy="16" r="13"/><circle cx="32" cy="20" r="11"/></g>')
    C.append(sticker(arcs + clouds, '<path d="M -58,22 A 58 58 0 0 1 58,22 Z"/><circle cx="-44" cy="16" r="14"/><circle cx="44" cy="16" r="14"/>'))
    # 8 crown
    crown = "M -44,26 L -48,-22 L -24,0 L 0,-36 L 24,0 L 48,-22 L 44,26 Z"
    C.append(sticker(f'<path d="{crown}" fill="url(#caGold)" stroke="#a5620f" stroke-width="4" stroke-linejoin="round"/>'
                     '<rect x="-44" y="18" width="88" height="12" rx="4" fill="#ffc943" stroke="#a5620f" stroke-width="3"/>'
                     '<circle cx="0" cy="6" r="7" fill="#ff5a7a" stroke="#8a0f2c" stroke-width="2"/>'
                     '<circle cx="-26" cy="12" r="5" fill="#8ccdf5" stroke="#2f69ad" stroke-width="2"/>'
                     '<circle cx="26" cy="12" r="5" fill="#84dfc0" stroke="#22806f" stroke-width="2"/>'
                     '<g fill="#fff8d1" stroke="#a5620f" stroke-width="2"><circle cx="-48" cy="-24" r="5"/><circle cx="0" cy="-38" r="5"/><circle cx="48" cy="-24" r="5"/></g>',
                     f'<path d="{crown}" stroke-linejoin="round"/><rect x="-46" y="16" width="92" height="16"/>'))
    # 9 strawberry
    C.append(sticker('<path d="M 0,44 C -36,30 -44,-4 -34,-18 C -22,-32 22,-32 34,-18 C 44,-4 36,30 0,44 Z" fill="url(#caRed)" '
                     'stroke="#8a0f2c" stroke-width="4"/>'
                     '<path d="M -26,-22 L -12,-36 L 0,-24 L 12,-36 L 26,-22 L 8,-14 L -8,-14 Z" fill="#8ccb65" stroke="#2f6b40" '
                     'stroke-width="3" stroke-linejoin="round"/>'
                     '<g fill="#fff8d1">' + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.6" ry="3.6"/>' for x, y in
                                                     ((-16, -4), (0, -6), (16, -4), (-22, 12), (-6, 10), (10, 12), (24, 10), (-12, 26), (4, 26), (0, 38)))
                     + '</g>',
                     '<path d="M 0,44 C -36,30 -44,-4 -34,-18 C -22,-32 22,-32 34,-18 C 44,-4 36,30 0,44 Z"/>'
                     '<path d="M -26,-22 L -12,-36 L 0,-24 L 12,-36 L 26,-22 Z"/>'))
    # 10 moon with a star
    moon = "M 10,-42 A 42 42 0 1 0 30,30 A 34 34 0 1 1 10,-42 Z"
    C.append(sticker(f'<path d="{moon}" fill="url(#caLilac)" stroke="#6540a3" stroke-width="4"/>'
                     f'<path d="{star_path(26, -14, 16, 7)}" fill="url(#caGold)" stroke="#a5620f" stroke-width="3" stroke-linejoin="round"/>'
                     '<path d="M -22,-18 Q -10,-30 2,-34" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>',
                     f'<path d="{moon}"/><path d="{star_path(26, -14, 16, 7)}"/>'))
    # 11 cupcake with a cherry
    cup = "M -34,4 L -24,44 L 24,44 L 34,4 Z"
    cream = ("M -40,6 C -50,-6 -40,-20 -28,-18 C -30,-34 -12,-40 -4,-30 C 2,-46 26,-42 24,-24 C 40,-26 48,-8 38,6 Z")
    C.append(sticker(f'<path d="{cup}" fill="url(#caMint)" stroke="#22806f" stroke-width="4" stroke-linejoin="round"/>'
                     '<g stroke="#22806f" stroke-width="3" opacity="0.6"><path d="M -16,8 L -12,42 M 0,8 L 0,42 M 16,8 L 12,42"/></g>'
                     f'<path d="{cream}" fill="url(#caPink)" stroke="#b82d6f" stroke-width="4" stroke-linejoin="round"/>'
                     '<path d="M -30,-6 C -18,-14 -6,-4 6,-12" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
                     '<g>' + "".join(f'<rect x="{x}" y="{y}" width="7" height="3" rx="1.5" fill="{c}" transform="rotate({r} {x} {y})"/>'
                                      for x, y, c, r in ((-22, -8, "#ffd93b", 30), (12, -4, "#8ccdf5", -20), (-4, -20, "#84dfc0", 60),
                                                         (20, -20, "#ffffff", 10), (-30, 0, "#bf9cf0", -40))) + '</g>'
                     '<circle cx="6" cy="-40" r="10" fill="url(#caRed)" stroke="#8a0f2c" stroke-width="3"/>'
                     '<path d="M 8,-50 Q 12,-60 20,-62" fill="none" stroke="#55a14f" stroke-width="3" stroke-linecap="round"/>'
                     '<circle cx="3" cy="-43" r="3" fill="#ffffff" opacity="0.9"/>',
                     f'<path d="{cup}"/><path d="{cream}"/><circle cx="6" cy="-40" r="11"/>'))
    return D, C


def nail_thumb(gid, art):
    d = BASE + TIPS["3"]
    return (f'<g id="{gid}">'
            '<path d="M -124,470 L -124,40 C -124,-40 -80,-70 0,-72 C 80,-70 124,-40 124,40 L 124,470 Z" '
            'fill="url(#tSkin)" stroke="#c8806c" stroke-width="8"/>'
            f'<g clip-path="url(#thumbNailI)">{art}</g>'
            f'<path d="{d}" fill="none" stroke="#381440" stroke-opacity="0.35" stroke-width="7"/>'
            '<path d="M -52,170 C -64,80 -64,-40 -44,-150" fill="none" stroke="#ffffff" stroke-width="18" '
            'stroke-linecap="round" opacity="0.55" filter="url(#ib6)"/></g>')


def main():
    pdefs, pats = patterns()
    gdefs, gms = gems()
    cdefs, cls = cliparts()
    defs = pdefs + gdefs + cdefs + [
        blur("ib6", 6),
        lin("tSkin", -124, 0, 124, 0, (0, "#ffe6d6"), (0.55, "#fcd3bc"), (1, "#eeb197"), user=True),
        f'<clipPath id="thumbNailI"><path d="{BASE + TIPS["3"]}"/></clipPath>']
    body = []
    for n, p in enumerate(pats, 1):
        defs.append(f'<g id="patternArt{n}">{p}</g>')
        body.append(f'<g id="pattern{n}"><use xlink:href="#patternArt{n}"/></g>')
        body.append(nail_thumb(f"patternThumb{n}", f'<use xlink:href="#patternArt{n}"/>'))
    for n, g in enumerate(gms, 1):
        body.append(f'<g id="gem{n}">{g}</g>')
    for n, c in enumerate(cls, 1):
        body.append(f'<g id="clip{n}">{c}</g>')
    write_svg("items.svg", defs, body, viewbox="-120 -330 240 660", size=(240, 660),
              note="Written by draw_items.py: patterns, gems and clip-art stickers, each drawn about (0, 0).")


if __name__ == "__main__":
    main()
