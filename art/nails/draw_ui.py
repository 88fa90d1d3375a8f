#!/usr/bin/env python3
"""Writes ui.svg: the salon's panels, category badges, arrows, buttons, remover, tap hint and hint hand.

Buttons and badges are squeezed by the game, so they are drawn in true proportion about (0, 0). Panels, the
remover, the tap hint and the hint hand are not squeezed: they are drawn as the phone shows them (about (0, 0))
and baked flattened to 0.8.
"""
import math

from draw_hand import BASE, TIPS
from svgkit import blur, heart_path, lin, mix, rad, sparkle_path, star_path, write_svg


def panel(gid, w, h, top_colour, scallop):
    """A cream tray with a rose ribbon and a gold rim along its top."""
    x0, y0 = -w / 2, -h / 2
    sc = []
    n = 20
    for k in range(n):
        xa = x0 + w * k / n
        sc.append(f'<path d="M {xa:.1f},{y0 + 22} a {w / n / 2:.1f} {scallop} 0 0 0 {w / n:.1f},0 Z"/>')
    return (f'<g id="{gid}">'
            f'<rect x="{x0}" y="{y0 + 10}" width="{w}" height="{h - 10}" fill="url(#trayBody)"/>'
            f'<rect x="{x0 + 18}" y="{y0 + 44}" width="{w - 36}" height="{h - 62}" rx="26" fill="url(#trayInner)" '
            f'stroke="#ead0b8" stroke-width="3"/>'
            f'<rect x="{x0 + 26}" y="{y0 + 52}" width="{w - 52}" height="22" rx="11" fill="#ffffff" opacity="0.5"/>'
            f'<rect x="{x0}" y="{y0}" width="{w}" height="24" fill="{top_colour}"/>'
            f'<g fill="{top_colour}" stroke="#b82d6f" stroke-width="2">{"".join(sc)}</g>'
            f'<rect x="{x0}" y="{y0}" width="{w}" height="8" fill="url(#goldBand)"/>'
            f'<path d="M {x0},{y0 + 14} L {x0 + w},{y0 + 14}" stroke="#ffffff" stroke-width="3" opacity="0.6" '
            f'stroke-dasharray="10 8"/></g>')


def badge(gid, icon, tint="#fff0f5"):
    """A category badge: a rounded cream card, a gold rim, the category's own picture."""
    return (f'<g id="{gid}"><rect x="-58" y="-55" width="116" height="112" rx="30" fill="#381440" opacity="0.16" '
            f'transform="translate(2,4)"/>'
            f'<rect x="-58" y="-56" width="116" height="112" rx="30" fill="url(#badgeFill)" stroke="url(#badgeRim)" '
            f'stroke-width="5"/>'
            f'<rect x="-48" y="-48" width="96" height="34" rx="16" fill="#ffffff" opacity="0.55"/>'
            f'{icon}</g>')


def polish_bottle(colour, cap="#ffc943", s=1.0, glow=False, glitter=False):
    c2 = mix(colour, "#000000", 0.3)
    c1 = mix(colour, "#ffffff", 0.45)
    gid = "pb" + colour[1:] + ("g" if glow else "") + ("t" if glitter else "")
    out = [f'<g transform="scale({s})">']
    if glow:
        out.append(f'<circle cx="0" cy="6" r="46" fill="url(#glowHalo)"/>')
        for a in range(0, 360, 30):
            r = math.radians(a)
            out.append(f'<path d="M {40 * math.cos(r):.1f},{6 + 40 * math.sin(r):.1f} L {50 * math.cos(r):.1f},{6 + 50 * math.sin(r):.1f}" '
                       f'stroke="#ffe58a" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{c1}"/>'
               f'<stop offset="0.4" stop-color="{colour}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')
    out.append(f'<rect x="-9" y="-44" width="18" height="30" rx="5" fill="url(#capGold)" stroke="#a5620f" stroke-width="2.5"/>'
               f'<rect x="-13" y="-18" width="26" height="8" rx="3" fill="#e89a1f" stroke="#a5620f" stroke-width="2"/>'
               f'<path d="M -22,-10 L 22,-10 C 30,-10 32,-2 32,8 L 32,30 C 32,38 26,40 18,40 L -18,40 C -26,40 -32,38 -32,30 '
               f'L -32,8 C -32,-2 -30,-10 -22,-10 Z" fill="url(#{gid})" stroke="{c2}" stroke-width="3"/>')
    if glitter:
        for k, (x, y, r) in enumerate(((-14, 6, 3), (4, 16, 2.5), (16, 2, 3), (-6, 28, 2.5), (18, 26, 2), (-20, 20, 2), (8, -2, 2))):
            out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff8d1"/>')
        out.append(f'<path d="{sparkle_path(26, -26, 12)}" fill="#ffe58a" stroke="#e89a1f" stroke-width="1.5"/>')
        out.append(f'<path d="{sparkle_path(-30, -20, 8)}" fill="#ffffff" stroke="#bf9cf0" stroke-width="1.5"/>')
    out.append('<rect x="-24" y="-4" width="9" height="36" rx="4.5" fill="#ffffff" opacity="0.6"/>')
    out.append('</g>')
    return "".join(out)


def nail_icon(shape, fill, x, y, s, turn=0):
    d = BASE + TIPS[shape]
    return (f'<g transform="translate({x},{y}) rotate({turn}) scale({s})">'
            f'<path d="M -124,330 L -124,40 C -124,-40 -80,-70 0,-72 C 80,-70 124,-40 124,40 L 124,330 Z" fill="url(#iconSkin)" '
            f'stroke="#c8806c" stroke-width="10"/>'
            f'<path d="{d}" fill="{fill}" stroke="#b82d6f" stroke-width="9"/>'
            f'<path d="M -50,160 C -62,80 -62,-20 -44,-110" fill="none" stroke="#ffffff" stroke-width="20" stroke-linecap="round" '
            f'opacity="0.6"/></g>')


def icons():
    i = {}
    # 1 backdrops: a little framed room with a window and a garland
    i[1] = ('<g><rect x="-40" y="-36" width="80" height="70" rx="10" fill="#ffe3ee" stroke="#e89a1f" stroke-width="5"/>'
            '<path d="M -20,20 L -20,-8 A 20 20 0 0 1 20,-8 L 20,20 Z" fill="#c4e8fc" stroke="#ffffff" stroke-width="4"/>'
            '<path d="M -20,12 C -6,4 6,14 20,6 L 20,20 L -20,20 Z" fill="#8ccb65"/>'
            '<path d="M -36,-24 Q 0,-10 36,-24" fill="none" stroke="#b8905f" stroke-width="2"/>'
            + "".join(f'<path d="M {x - 5},{-24 + 6 * (1 - (x / 36) ** 2) + 2:.1f} l 10,0 l -5,9 Z" fill="{c}"/>'
                      for x, c in ((-24, "#f0569a"), (-8, "#ffc943"), (8, "#42bb9c"), (24, "#9668d8")))
            + '<rect x="-44" y="22" width="88" height="14" rx="5" fill="#e6b687" stroke="#9c6040" stroke-width="2.5"/></g>')
    # 2 shapes: three nails, round, almond and square
    i[2] = ('<g>' + nail_icon("1", "url(#iconPink)", -28, 2, 0.12, -16) + nail_icon("4", "url(#iconLilac)", 0, -4, 0.12)
            + nail_icon("2", "url(#iconMint)", 28, 2, 0.12, 16) + '</g>')
    # 3 rings: a gold ring with a stone
    i[3] = ('<g><ellipse cx="0" cy="14" rx="30" ry="12" fill="none" stroke="#a5620f" stroke-width="12"/>'
            '<ellipse cx="0" cy="14" rx="30" ry="12" fill="none" stroke="url(#capGold)" stroke-width="8"/>'
            '<path d="M -22,-6 L 22,-6 L 34,-22 L 20,-38 L -20,-38 L -34,-22 Z" fill="url(#iconGem)" stroke="#b82d6f" '
            'stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M -34,-22 L 34,-22 M -20,-38 L -10,-22 L 0,-6 M 20,-38 L 10,-22 L 0,-6 M 0,-38 L -10,-22 M 0,-38 L 10,-22" '
            'fill="none" stroke="#f0569a" stroke-width="2"/>'
            f'<path d="{sparkle_path(-14, -30, 9)}" fill="#ffffff"/></g>')
    i[4] = polish_bottle("#f0304a")
    i[5] = polish_bottle("#ff8fd0", glow=True, s=0.92)
    i[6] = polish_bottle("#9668d8", glitter=True)
    # 7 patterns: a nail with polka dots and a heart
    i[7] = ('<g>' + nail_icon("3", "url(#iconDots)", -16, 0, 0.13, -10)
            + nail_icon("3", "url(#iconStripe)", 18, 0, 0.13, 10) + '</g>')
    # 8 diamonds: a big faceted stone and two little ones
    gem = ('<path d="M -26,-14 L 26,-14 L 38,0 L 0,36 L -38,0 Z" fill="url(#iconSky)" stroke="#2f69ad" stroke-width="3.5" '
           'stroke-linejoin="round"/><path d="M -26,-14 L -14,0 L 0,-14 L 14,0 L 26,-14 M -38,0 L 38,0 M -14,0 L 0,36 L 14,0" '
           'fill="none" stroke="#54a3e6" stroke-width="2.5"/>')
    i[8] = (f'<g><g transform="translate(-4,-2)">{gem}</g>'
            f'<circle cx="32" cy="-28" r="9" fill="url(#iconGem)" stroke="#b82d6f" stroke-width="2.5"/>'
            f'<circle cx="-34" cy="26" r="7" fill="url(#iconMint)" stroke="#22806f" stroke-width="2.5"/>'
            f'<path d="{sparkle_path(-20, -22, 10)}" fill="#ffffff" stroke="#8ccdf5" stroke-width="1"/></g>')
    # 9 clip art: a heart sticker and a star sticker, peeling
    i[9] = (f'<g><g transform="rotate(-12)"><path d="{heart_path(-12, 6, 28)}" fill="#ffffff" stroke="#ffffff" stroke-width="10" '
            f'stroke-linejoin="round"/><path d="{heart_path(-12, 6, 28)}" fill="url(#iconRed)" stroke="#8a0f2c" stroke-width="3"/></g>'
            f'<path d="{star_path(24, -18, 24, 11)}" fill="#ffffff" stroke="#ffffff" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="{star_path(24, -18, 24, 11)}" fill="url(#capGold)" stroke="#a5620f" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="-22" cy="-4" r="5" fill="#ffffff" opacity="0.8"/></g>')
    return i


def hint_hand():
    """A friendly pointing hand; the tip of its finger is the picture's centre (phone units, y down)."""
    skin = 'fill="url(#iconSkinBig)" stroke="#c8806c" stroke-width="4" stroke-linejoin="round"'
    return ('<g id="hintHand">'
            '<path d="M 4,8 C 0,-6 10,-12 20,-6 L 44,48 C 52,40 64,42 68,52 C 76,46 88,50 90,60 C 100,56 112,62 112,74 '
            'L 112,120 C 112,160 88,184 60,184 L 44,184 C 20,184 6,166 0,146 L -14,100 C -18,86 -6,78 4,86 L 18,104 Z" '
            f'{skin}/>'
            '<path d="M 44,48 L 54,76 M 68,52 L 74,78 M 90,60 L 94,82" fill="none" stroke="#c8806c" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M 8,4 C 8,-2 14,-4 18,0" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
            '<path d="M 6,8 C 4,0 10,-6 16,-4 C 12,0 8,6 6,8 Z" fill="#ffc9de" opacity="0.9"/>'
            '<rect x="30" y="176" width="84" height="30" rx="10" fill="url(#cuff)" stroke="#6540a3" stroke-width="4" '
            'transform="rotate(-12 72 190)"/>'
            f'<g fill="#ffe58a" stroke="#e89a1f" stroke-width="1.5"><path d="{sparkle_path(-22, -20, 12)}"/>'
            f'<path d="{sparkle_path(26, -30, 8)}"/></g></g>')


def remover():
    """The remover bottle, and the cotton pad that wipes (phone units about their centres, y down)."""
    bottle = ('<g id="removerBottle">'
              '<ellipse cx="2" cy="86" rx="40" ry="8" fill="#381440" opacity="0.15"/>'
              '<rect x="-8" y="-94" width="16" height="22" rx="3" fill="#ffffff" stroke="#9a86b8" stroke-width="2.5"/>'
              '<path d="M -4,-92 L -30,-92 C -36,-92 -38,-86 -32,-84 L -4,-84 Z" fill="#ffffff" stroke="#9a86b8" stroke-width="2.5"/>'
              '<rect x="-22" y="-74" width="44" height="20" rx="6" fill="url(#pumpPink)" stroke="#b82d6f" stroke-width="3"/>'
              '<path d="M -26,-54 L 26,-54 C 36,-50 40,-40 40,-26 L 40,70 C 40,82 32,86 22,86 L -22,86 C -32,86 -40,82 -40,70 '
              'L -40,-26 C -40,-40 -36,-50 -26,-54 Z" fill="url(#removerGlass)" stroke="#9668d8" stroke-width="3.5"/>'
              '<path d="M -36,-4 C -12,4 12,-8 36,0 L 36,70 C 36,78 30,82 22,82 L -22,82 C -30,82 -36,78 -36,70 Z" '
              'fill="url(#removerLiquid)" opacity="0.9"/>'
              '<rect x="-28" y="8" width="56" height="48" rx="10" fill="#fffdf7" stroke="#f0569a" stroke-width="3"/>'
              '<path d="M 0,16 C 10,28 12,34 12,38 C 12,45 6,50 0,50 C -6,50 -12,45 -12,38 C -12,34 -10,28 0,16 Z" '
              'fill="#8ccdf5" stroke="#2f69ad" stroke-width="2.5"/>'
              '<path d="M -32,-40 L -32,60" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
              '<circle cx="22" cy="-30" r="4" fill="#ffffff" opacity="0.8"/></g>')
    puff = []
    for k in range(11):
        a = math.radians(360 * k / 11)
        puff.append(f'<circle cx="{30 * math.cos(a):.1f}" cy="{22 * math.sin(a):.1f}" r="{14 + 3 * (k % 3)}"/>')
    cotton = ('<g id="removerCotton">'
              '<ellipse cx="4" cy="30" rx="36" ry="8" fill="#381440" opacity="0.15"/>'
              f'<g fill="#b8a8d0">{"".join(puff)}</g>'
              f'<g fill="url(#cottonFill)" transform="translate(-1,-2) scale(0.95)">{"".join(puff)}</g>'
              '<ellipse cx="0" cy="0" rx="30" ry="20" fill="url(#cottonFill)"/>'
              '<path d="M -20,-10 C -10,-18 6,-18 14,-12" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
              '<path d="M -10,6 C -4,10 6,10 12,6" fill="none" stroke="#dfcafa" stroke-width="3" stroke-linecap="round"/></g>')
    return bottle + cotton


def tap_hint():
    dots = "".join(f'<circle cx="{44 * math.cos(math.radians(a)):.1f}" cy="{44 * math.sin(math.radians(a)):.1f}" r="3.5"/>'
                   for a in range(0, 360, 30))
    return ('<g id="tapHint"><g transform="translate(8,16)">'
            '<circle r="50" fill="url(#hintGlow)"/>'
            '<circle r="44" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.95"/>'
            '<circle r="44" fill="none" stroke="#ff8fbb" stroke-width="3"/>'
            f'<g fill="#ffe58a">{dots}</g>'
            f'<g fill="#ffffff" stroke="#ff8fbb" stroke-width="1.5"><path d="{sparkle_path(36, -38, 11)}"/>'
            f'<path d="{sparkle_path(-40, 30, 8)}"/></g></g></g>')


def main():
    defs = [blur("ub6", 6),
            lin("trayBody", 0, 0, 0, 1, (0, "#fff5e0"), (1, "#fbe5bf")),
            lin("trayInner", 0, 0, 0, 1, (0, "#fffdf7"), (1, "#fff0f5")),
            lin("goldBand", 0, 0, 0, 1, (0, "#fff8d1"), (0.5, "#ffc943"), (1, "#e89a1f")),
            lin("badgeFill", 0, 0, 0, 1, (0, "#fffdf7"), (1, "#ffe3ee")),
            lin("badgeRim", 0, 0, 1, 1, (0, "#ffe58a"), (0.5, "#e89a1f"), (1, "#ffc943")),
            lin("capGold", 0, 0, 1, 0, (0, "#fff8d1"), (0.4, "#ffc943"), (1, "#e89a1f")),
            rad("glowHalo", 0.5, 0.5, 0.5, (0, "#fff8d1", 0.95), (0.6, "#ffe3ee", 0.6), (1, "#ffe3ee", 0)),
            rad("iconPink", 0.35, 0.3, 0.8, (0, "#ffc9de"), (1, "#f0569a")),
            rad("iconLilac", 0.35, 0.3, 0.8, (0, "#dfcafa"), (1, "#9668d8")),
            rad("iconMint", 0.35, 0.3, 0.8, (0, "#bff2de"), (1, "#42bb9c")),
            rad("iconSky", 0.35, 0.3, 0.8, (0, "#eef9ff"), (0.5, "#8ccdf5"), (1, "#54a3e6")),
            rad("iconGem", 0.35, 0.3, 0.8, (0, "#fff0f5"), (0.5, "#ff8fbb"), (1, "#f0569a")),
            rad("iconRed", 0.35, 0.3, 0.8, (0, "#ff8fa8"), (1, "#d81f4a")),
            lin("iconSkin", 0, 0, 1, 0, (0, "#ffe6d6"), (0.55, "#fcd3bc"), (1, "#eeb197")),
            lin("iconSkinBig", 0, 0, 1, 1, (0, "#ffe6d6"), (0.55, "#fcd3bc"), (1, "#eeb197")),
            lin("cuff", 0, 0, 0, 1, (0, "#dfcafa"), (1, "#9668d8")),
            '<pattern id="iconDots" width="60" height="60" patternUnits="userSpaceOnUse"><rect width="60" height="60" fill="#ff6f9f"/>'
            '<circle cx="15" cy="15" r="11" fill="#fff0f5"/><circle cx="45" cy="45" r="11" fill="#fff0f5"/></pattern>',
            '<pattern id="iconStripe" width="60" height="60" patternUnits="userSpaceOnUse" patternTransform="rotate(30)">'
            '<rect width="60" height="60" fill="#84dfc0"/><rect width="20" height="60" fill="#fffdf7"/>'
            '<rect x="30" width="14" height="60" fill="#bf9cf0"/></pattern>',
            lin("pumpPink", 0, 0, 0, 1, (0, "#ffc9de"), (1, "#f0569a")),
            lin("removerGlass", 0, 0, 1, 0, (0, "#ffffff", 0.9), (0.4, "#f6efff", 0.7), (1, "#dfcafa", 0.85)),
            lin("removerLiquid", 0, 0, 1, 0, (0, "#ffe3ee"), (0.5, "#ffc9de"), (1, "#ff8fbb")),
            rad("cottonFill", 0.4, 0.35, 0.75, (0, "#ffffff"), (0.7, "#fbf8ff"), (1, "#e6dcf4")),
            rad("hintGlow", 0.5, 0.5, 0.5, (0, "#ffffff", 0), (0.7, "#ffffff", 0.15), (0.88, "#ffc9de", 0.6), (1, "#ffc9de", 0))]
    body = [panel("panelMain", 784, 225, "#ff8fbb", 12), panel("panelSub", 784, 250, "#bf9cf0", 12)]
    for n, icon in icons().items():
        body.append(badge(f"badge{n}", icon))
    body.append('<g id="next"><use xlink:href="../common/ui.svg#next" transform="scale(0.7) translate(-1450,-100)"/></g>')
    body.append('<g id="previous"><use xlink:href="../common/ui.svg#next" transform="scale(-0.7,0.7) translate(-1450,-100)"/></g>')
    body.append('<g id="done"><use xlink:href="../common/ui.svg#bodyMint"/>'
                '<path d="M -20,2 L -6,16 L 22,-14" fill="none" stroke="#ffffff" stroke-width="11" stroke-linecap="round" '
                'stroke-linejoin="round"/></g>')
    mini = []
    for k, (x, c) in enumerate(((-17, "#f0569a"), (-6, "#ffc943"), (5, "#42bb9c"), (16, "#9668d8"))):
        mini.append(f'<rect x="{x - 4.5}" y="{-22 + abs(k - 1.5) * 4}" width="9" height="26" rx="4.5" fill="#ffffff"/>'
                    f'<rect x="{x - 3}" y="{-20 + abs(k - 1.5) * 4}" width="6" height="7" rx="3" fill="{c}"/>')
    body.append('<g id="applyAll"><use xlink:href="../common/ui.svg#bodyRose"/>'
                '<path d="M -22,0 L 22,0 L 22,12 C 22,24 12,28 0,28 C -12,28 -22,24 -22,12 Z" fill="#ffffff"/>'
                + "".join(mini) +
                '<path d="M 20,8 C 30,2 34,-6 30,-12" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
                '<rect x="26" y="-16" width="7" height="7" rx="3" fill="#ff8fbb"/>'
                f'<path d="{sparkle_path(-28, -28, 10)}" fill="#ffe58a" stroke="#e89a1f" stroke-width="1.5"/></g>')
    body.append('<g id="camera"><use xlink:href="../common/ui.svg#bodyRose"/>'
                '<rect x="-24" y="-14" width="48" height="34" rx="8" fill="#ffffff"/>'
                '<rect x="-10" y="-22" width="20" height="10" rx="3" fill="#ffffff"/>'
                '<circle cx="0" cy="3" r="12" fill="#ff8fbb" stroke="#b82d6f" stroke-width="3"/>'
                '<circle cx="-4" cy="-1" r="4" fill="#ffffff"/><circle cx="16" cy="-7" r="3" fill="#ffc943"/></g>')
    body.append(remover())
    body.append(tap_hint())
    body.append(hint_hand())
    write_svg("ui.svg", defs, body, viewbox="-400 -200 800 400", size=(800, 400),
              note="Written by draw_ui.py: panels, badges, buttons, the remover, the tap hint and the hint hand.")


if __name__ == "__main__":
    main()
