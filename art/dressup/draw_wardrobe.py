#!/usr/bin/env python3
"""Writes wardrobe.svg: every dress, top, bottom and pair of shoes, drawn over Emma's full figure in dress-up
coordinates, so that each registers on her by construction.

Rules every garment keeps (Emma's landmarks, SVG units):
- a dress or top covers her vest: neckline above (360,243)-(390,273)-(420,243), straps over x 349-360, sides
  outside x 340 at the bust and 338 at the hips, hem below y 456;
- a bottom or dress covers her shorts: waistband above y 446, hem below y 522 and outside x 327-453 there;
- skirts stay inside her hanging hands down to y 510 (half-width about 63 at y 390, 74 at 450, 80 at 505),
  since the hands lie under the clothes;
- shoes cover both feet (x 351-429, y 866-908) both where dress-up puts them and 2 left, 8 lower in the studio.
Colours are saturated, with no skin: the game turns each garment's hue as a whole.
"""
import re
from pathlib import Path

from kit import (FAMILIES, Sheet, arc_hem, both, bow, dots, flower, fold, folds, heart_d, mirror, piece,
                 scallop_hem, star_d, stroke, sym, sym_folds, turnable, zigzag_hem)

HERE = Path(__file__).resolve().parent
S = Sheet()
W = "#ffffff"


def fam(name):
    return FAMILIES[name]


# ---------------------------------------------------------------- bodices and sleeves (left halves)

def bodice_left(neck="scoop", hem_y=456, hem_half=55, flare=0):
    """Left half of a fitted bodice from the neckline on the axis down to the hem on the axis."""
    necks = {
        "scoop": "M 390,266 C 376,266 362,256 358,238 L 345,240",
        "round": "M 390,242 C 381,242 373,236 371,226 L 345,238",
        "v": "M 390,274 L 372,242 L 358,234 L 345,240",
        "square": "M 390,266 L 374,266 L 356,234 L 345,240",
        "high": "M 390,234 C 382,234 376,230 374,222 L 345,238",
        "sweet": "M 390,262 C 384,248 374,238 366,242 C 362,238 358,236 356,234 L 345,240",
    }
    hx = 390 - hem_half
    # the armhole reaches over her shoulder joint, where her vest's edge is drawn
    return (necks[neck] + f" C 338,241 327,248 327,257 C 329,268 333,282 335,300 C 341,340 353,360 355,384 "
            + (f"C 349,410 337,432 335,456 C 330,{hem_y - 40} {hx + 1 - flare},{hem_y - 10} {hx - flare},{hem_y} " if hem_y > 460 else
               f"C 350,404 {hx + 2 - flare},{hem_y - 8} {hx - flare},{hem_y} ")
            + f"L 390,{hem_y + 4}")


def shirt_left(neck="round", sleeve="short", hem_y=468, hem_half=58, loose=0):
    """Left half of a top with sleeves: neckline, shoulder, sleeve, side, hem."""
    necks = {
        "round": "M 390,242 C 381,242 373,236 371,226",
        "v": "M 390,272 L 371,226",
        "high": "M 390,232 C 382,232 377,228 375,220",
        "boat": "M 390,236 C 372,236 356,232 348,236",
        "scoop": "M 390,258 C 376,258 366,248 364,236",
    }
    n = necks[neck]
    sh = " C 356,236 342,240 334,244"
    if sleeve == "short":
        sl = " C 316,248 306,264 303,290 L 300,316 Q 320,326 340,318 L 341,306"
    elif sleeve == "puff":
        sl = " C 312,238 292,256 294,290 C 294,306 300,318 306,320 Q 322,328 340,318 L 341,306"
    elif sleeve == "long":
        sl = (" C 316,248 304,262 301,292 C 299,330 300,380 297,410 C 294,430 289,448 285,462 L 284,470"
              " Q 298,476 312,470 L 312,462 C 316,440 322,414 326,394 C 333,360 340,330 341,306")
    elif sleeve == "flutter":
        sl = " C 314,246 300,262 294,292 Q 292,312 298,328 Q 310,322 318,330 Q 330,320 341,318 L 341,306"
    elif sleeve == "three":
        sl = (" C 316,248 304,262 301,292 C 299,330 300,370 298,396 L 296,410 Q 312,416 326,410 L 326,394"
              " C 333,360 340,330 341,306")
    else:  # sleeveless with a wide strap
        sl = " C 330,248 326,252 327,258 C 329,268 333,282 335,300"
    side = f" C {342 - loose},340 {353 - loose},360 {355 - loose},384 C {349 - loose},408 {336 - loose},{hem_y - 34} {390 - hem_half},{hem_y}"
    return n + sh + sl + side + f" L 390,{hem_y + 4}"


def sleeve_folds(kind, line):
    if kind == "long":
        return sym_folds([(306, 330, 310, 370, -3), (300, 420, 306, 440, 2), (318, 300, 322, 340, 2)], line, 1.5)
    if kind in ("short", "puff"):
        return sym_folds([(312, 270, 318, 305, 3), (326, 262, 330, 300, 2)], line, 1.4)
    return ""


def cuff_long(fill, line):
    d = "M 286,452 Q 299,458 313,452 L 312,470 Q 298,476 284,470 Z"
    return piece(d, fill, line, 1.8) + piece(mirror(d), fill, line, 1.8)


# ---------------------------------------------------------------- skirts (left halves)

def skirt_left(top_y, top_half, hem_y, hem_half, sag=10, hem="plain", n=6, depth=8, bell=0.5):
    """A skirt that stays inside the hands down to y 510, then flares to its hem."""
    x0 = 390 - top_half
    hx = 390 - hem_half
    hem_fn = arc_hem(hem_y, sag, hem_half)
    if hem_y <= 560:
        # short skirts: widen gently and at most to the hands
        if top_y < 430:
            side = (f"M 390,{top_y} L {x0},{top_y} C {x0 - 8},{top_y + 14} 342,418 336,446 "
                    f"C 332,470 {hx + 3},{hem_y - (hem_y - 446) * 0.35} {hx},{hem_y}")
        else:
            c1 = f"{x0 - 6},{top_y + (hem_y - top_y) * 0.4}"
            c2 = f"{hx + 4},{hem_y - (hem_y - top_y) * 0.3}"
            side = f"M 390,{top_y} L {x0},{top_y} C {c1} {c2} {hx},{hem_y}"
    else:
        # long skirts: narrow past the hands, then a bell of width hem_half
        mid_y = 512
        mid_x = max(hx, 390 - 78)
        side = (f"M 390,{top_y} L {x0},{top_y} C {x0 - 8},{top_y + 14} 342,418 336,446 C 332,466 {mid_x + 2},{mid_y - 24} {mid_x},{mid_y} "
                f"C {mid_x - (mid_x - hx) * bell},{mid_y + (hem_y - mid_y) * 0.35} {hx + 6},{hem_y - (hem_y - mid_y) * 0.35} {hx},{hem_y}")
    if hem == "scallop":
        side += " " + scallop_hem(hx, 390, hem_fn, n, depth)
    elif hem == "zigzag":
        side += " " + zigzag_hem(hx, 390, hem_fn, n, depth)
    else:
        side += f" Q {(hx + 390) / 2},{hem_fn((hx + 390) / 2) + 2} 390,{hem_y + sag}"
    return side


def hem_line(y_side, sag, half, colour, width=2, opacity=0.6, dy=-8):
    f = arc_hem(y_side + dy, sag, half - 4)
    return stroke(f"M {390 - half + 4},{f(390 - half + 4):.1f} Q 390,{f(390) + sag:.1f} {390 + half - 4},{f(390 + half - 4):.1f}",
                  colour, width, opacity)


def waistband(y, half, h, fill, line, dip=0):
    d = f"M {390 - half},{y} Q 390,{y + 4 + dip} {390 + half},{y} L {390 + half + 1},{y + h} Q 390,{y + h + 4 + dip} {390 - half - 1},{y + h} Z"
    return piece(d, fill, line, 1.8) + stroke(f"M {392 - half},{y + 2} Q 390,{y + 6 + dip} {388 + half},{y + 2}", W, 1.4, 0.6)


def gloss_left(d_left_edge):
    return stroke(d_left_edge, W, 3, 0.35)


# ---------------------------------------------------------------- trousers

def trouser_leg_left(top_y=430, hem_y=866, hem_out=350, hem_in=386, wide=0, crotch=530):
    """Left trouser leg, from the waist on the axis round the outside to the hem and up the inside to the crotch."""
    return (f"M 390,{top_y} L 337,{top_y} C 330,{top_y + 30} 323,{500} 324,{530} C 325,{580} 335,{620} {343 - wide * 0.3},{650} "
            f"C {346 - wide * 0.6},{720} {hem_out - wide + 2},{hem_y - 80} {hem_out - wide},{hem_y} "
            f"Q {(hem_out + hem_in) / 2 - wide / 2},{hem_y + 5} {hem_in + wide * 0.3},{hem_y} "
            f"C {hem_in + 2 + wide * 0.2},{hem_y - 120} {389},{700} 389.5,{crotch} L 390,{crotch}")


def trousers(top_y, hem_y, fill, line, hem_out=350, hem_in=386, wide=0, crotch=530):
    left = trouser_leg_left(top_y, hem_y, hem_out, hem_in, wide, crotch)
    return piece(left, fill, line) + piece(mirror(left), fill, line)


# ---------------------------------------------------------------- shoes

FOOT_L = (369, 887)   # centre of the left foot
FOOT_R = (411, 887)


def shoe_left(top=852, bottom=914, half=23, toe_round=1.0):
    """A closed front-view shoe round the left foot (x 351-388, y 866-908), with room for the studio's shift:
    narrow at the ankle, widest over the toes, rounded at the tip."""
    cx = 369
    neck = max(12, half - 10 + (866 - top) * 0.12)
    return (f"M {cx - neck},{top} C {cx - neck - 4},{top + 14} {cx - half - 1},{bottom - 34} {cx - half},{bottom - 16} "
            f"C {cx - half},{bottom - 2} {cx - 10},{bottom + 2} {cx},{bottom + 1} C {cx + 10},{bottom + 2} {cx + half},{bottom - 2} {cx + half},{bottom - 16} "
            f"C {cx + half + 1},{bottom - 34} {cx + neck + 4},{top + 14} {cx + neck},{top} "
            f"Q {cx},{top + 8} {cx - neck},{top} Z")


def pair(d, fill, line, width=2):
    return piece(d, fill, line, width) + piece(mirror(d), fill, line, width)


def pair_extra(svg_left):
    """Mirror a fragment of SVG elements (paths only) for the right foot."""
    return svg_left


# ================================================================= dresses

def dress(n, body):
    S.add(f"dress{n}", body)


def ball_gown():
    # 1: a princess ball gown: sweetheart bodice with puff sleeves, a full bell skirt with a ruffled, scalloped hem
    c = fam("rose")
    g = S.grad(c, x2=1, y2=0.2)
    gs = S.grad(("#ffe0ec", c[1], c[2], c[3]), x2=1, y2=0.1)
    skirt = sym(skirt_left(384, 34, 836, 176, sag=18, hem="scallop", n=7, depth=10, bell=0.7))
    over = sym(skirt_left(384, 34, 740, 150, sag=14, hem="scallop", n=6, depth=16, bell=0.7))
    bod = sym(bodice_left("sweet", hem_y=392, hem_half=34))
    puff = "M 345,240 C 326,234 306,246 304,270 C 303,290 314,300 326,298 C 336,296 340,286 343,270 Z"
    body = [piece(skirt, f"url(#{gs})", c[3]),
            sym_folds([(360, 430, 300, 820, -20), (372, 440, 344, 830, -6), (352, 420, 250, 800, -30)], c[3], 2),
            piece(over, f"url(#{g})", c[3]),
            sym_folds([(364, 420, 320, 720, -10), (376, 430, 360, 740, -3)], c[3], 2),
            stroke("M 356,400 C 336,470 300,560 270,700", W, 3, 0.35),
            piece(bod, f"url(#{g})", c[3]),
            piece(puff, f"url(#{gs})", c[3]) + piece(mirror(puff), f"url(#{gs})", c[3]),
            sym_folds([(318, 250, 314, 290, 4), (330, 246, 330, 292, 3)], c[3], 1.4),
            stroke("M 352,270 C 356,320 360,350 372,384", c[3], 1.4, 0.4),
            waistband(382, 36, 10, "#fff1b0", "#a5620f"),
            bow(390, 388, 14, "#fff1b0", "#a5620f")]
    # sparkles over the skirt
    for (x, y, r) in [(320, 600, 5), (350, 680, 4), (430, 560, 5), (460, 660, 4), (390, 760, 5), (300, 760, 4), (480, 770, 5), (400, 520, 3)]:
        body.append(piece(star_d(x, y, r, 0.4, 4), "#fff8d1", "#e89a1f", 0.8))
    dress(1, "\n".join(body))


def sundress():
    # 2: a strappy sundress with a daisy print and a ruffle at the knee
    c = fam("gold")
    g = S.grad(c)
    left = ("M 390,262 C 378,262 366,256 362,246 L 358,232 L 352,232 L 346,240 C 338,241 327,248 327,257 C 329,268 333,282 335,300 "
            "C 341,340 353,360 355,384 C 344,416 328,466 320,520 C 316,560 313,600 310,640 "
            + scallop_hem(310, 390, arc_hem(640, 10, 80), 4, 9) )
    outline = sym(left)
    clip = S.clip(outline)
    body = [piece(outline, f"url(#{g})", c[3]),
            f'<g clip-path="url(#{clip})">' + "".join(flower(x + (12 if (y // 40) % 2 else 0), y, 11, "#ffffff", "#f0a82a")
                                                        for y in range(300, 660, 42) for x in range(320, 470, 34)) + "</g>",
            sym_folds([(364, 420, 344, 630, -6), (378, 430, 370, 640, -2)], c[3], 1.8),
            piece(sym("M 390,384 L 356,384 C 355,390 355,396 356,400 L 390,402"), "#ff8a78", "#a8323a", 1.8),
            piece(sym("M 390,620 L 312,612 C 311,624 311,636 310,642 " + scallop_hem(310, 390, arc_hem(642, 10, 80), 4, 9)),
                  "none", c[3], 1.6, 'opacity="0.6"'),
            stroke("M 350,300 C 354,340 360,360 362,384", W, 3, 0.4),
            bow(372, 392, 9, "#ff8a78", "#a8323a")]
    dress(2, "\n".join(body))


def tutu_dress():
    # 3: a ballerina leotard with a layered tulle tutu and a satin rose
    c = fam("lilac")
    g = S.grad(c)
    leo = sym(bodice_left("sweet", hem_y=500, hem_half=60))
    tulle = []
    for k, (y, half, op) in enumerate([(548, 112, 0.55), (540, 104, 0.7), (530, 92, 0.85)]):
        d = sym(f"M 390,448 L 333,448 C 328,486 314,{y - 28} {390 - half},{y} " +
                zigzag_hem(390 - half, 390, arc_hem(y, 8, half), 6, 10))
        tulle.append(piece(d, c[0] if k == 0 else c[1], c[3], 1.6, f'fill-opacity="{op}"'))
    body = [piece(leo, f"url(#{g})", c[3]),
            sym_folds([(352, 300, 362, 380, 3)], c[3], 1.4),
            stroke("M 350,300 C 352,340 356,360 360,380", W, 3, 0.45),
            *tulle,
            sym_folds([(360, 460, 330, 540, -6), (376, 462, 364, 548, -2)], c[3], 1.5),
            waistband(444, 56, 9, c[2], c[3], 2),
            piece(sym("M 390,250 C 386,244 380,244 378,250 C 376,258 384,262 390,262"), "#ff8fbb", "#b82d6f", 1.2),
            f'<circle cx="372" cy="450" r="9" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.4"/>'
            + stroke("M 366,448 Q 372,442 378,450 Q 372,456 368,450", "#b82d6f", 1.2, 0.8)]
    dress(3, "\n".join(body))


def dungaree_dress():
    # 4: a denim pinafore with a bib, straps, buttons and a pocket, over a striped tee
    d = fam("denim")
    tee = fam("red")
    gd = S.grad(d)
    shirt = sym(shirt_left("round", "short", hem_y=470, hem_half=54))
    sclip = S.clip(shirt)
    stripes = "".join(f'<rect x="280" y="{y}" width="220" height="7" fill="{tee[1]}"/>' for y in range(236, 470, 18))
    pin = sym("M 390,300 L 360,300 L 358,382 C 348,420 326,480 320,520 C 316,560 313,600 311,640 "
              "Q 350,652 390,654")
    straps = "M 360,302 L 352,244 L 362,242 L 370,302 Z"
    pocket = "M 372,316 L 408,316 L 406,346 Q 390,352 374,346 Z"
    body = [piece(shirt, "#fff9f0", tee[3]),
            f'<g clip-path="url(#{sclip})">{stripes}</g>',
            sleeve_folds("short", tee[3]),
            piece(pin, f"url(#{gd})", d[3]),
            piece(straps, f"url(#{gd})", d[3]) + piece(mirror(straps), f"url(#{gd})", d[3]),
            piece(pocket, d[1], d[3], 1.6) + stroke("M 374,322 L 406,322", "#ffd45a", 1.2, 0.9, 'stroke-dasharray="3 3"'),
            stroke("M 362,304 L 360,380 C 352,420 334,480 326,520 C 322,560 318,600 316,636", "#ffd45a", 1.2, 0.9,
                   'stroke-dasharray="3 3"'),
            stroke(mirror("M 362,304 L 360,380 C 352,420 334,480 326,520 C 322,560 318,600 316,636"), "#ffd45a", 1.2, 0.9,
                   'stroke-dasharray="3 3"'),
            sym_folds([(370, 420, 350, 630, -6), (382, 430, 378, 640, -2)], d[3], 1.8),
            f'<circle cx="362" cy="306" r="5" fill="#ffd45a" stroke="#a5620f" stroke-width="1.2"/>'
            f'<circle cx="418" cy="306" r="5" fill="#ffd45a" stroke="#a5620f" stroke-width="1.2"/>',
            piece("M 336,540 L 362,536 L 364,566 Q 350,572 338,568 Z", d[1], d[3], 1.4),
            piece(heart_d(390, 332, 7), tee[1], tee[3], 1.2)]
    dress(4, "\n".join(body))


def party_dress():
    # 5: a party dress: square neck, puff sleeves, a big sash bow and a pleated skirt to the knee
    c = fam("red")
    g = S.grad(c)
    bod = sym(bodice_left("square", hem_y=392, hem_half=34))
    puff = "M 345,240 C 326,234 306,246 304,270 C 303,290 314,300 326,298 C 336,296 340,286 343,270 Z"
    skirt_l = ("M 390,388 L 356,388 C 346,404 334,430 330,470 C 326,500 322,520 321,524 L 304,660 " + zigzag_hem(304, 390, arc_hem(660, 12, 86), 6, 0)
               + "")
    skirt = sym(skirt_l)
    pleats = []
    for k in range(9):
        x_top = 360 + k * 7.5
        x_bot = 310 + k * 20
        pleats.append(fold(x_top, 396, x_bot, 664 + (8 if 2 < k < 6 else 0), 0, c[3], 1.8, 0.45))
    body = [piece(skirt, f"url(#{g})", c[3]),
            "".join(pleats),
            stroke("M 350,420 C 336,480 326,560 314,650", W, 3, 0.35),
            piece(bod, f"url(#{g})", c[3]),
            piece(puff, c[0], c[3]) + piece(mirror(puff), c[0], c[3]),
            sym_folds([(318, 250, 314, 290, 4), (330, 246, 330, 292, 3)], c[3], 1.4),
            waistband(380, 36, 14, "#ffffff", c[3]),
            bow(390, 388, 20, "#ffffff", c[3]),
            stroke("M 362,262 L 418,262", W, 2.5, 0.9)]
    dress(5, "\n".join(body))


def mermaid_gown():
    # 6: a mermaid evening gown, fitted to the knee and flaring into a fishtail, with scales that shimmer
    c = fam("teal")
    g = S.grad(c)
    left = ("M 390,262 C 384,248 374,238 366,242 C 362,238 358,236 356,234 L 345,240 C 338,241 327,248 327,257 C 329,268 333,282 335,300 "
            "C 341,340 353,360 355,384 C 349,410 337,432 335,456 C 328,490 324,530 329,580 C 334,620 344,640 344,660 C 346,710 340,760 300,860 "
            + scallop_hem(300, 390, arc_hem(860, 10, 90), 5, 10))
    outline = sym(left)
    cl = S.clip(outline)
    scales = "".join(f'<path d="M {x - 8},{y} Q {x},{y + 10} {x + 8},{y}" fill="none" stroke="{c[0]}" stroke-width="1.4" opacity="0.7"/>'
                     for yy, y in enumerate(range(300, 660, 12)) for x in range(330 + (8 if yy % 2 else 0), 460, 16))
    body = [piece(outline, f"url(#{g})", c[3]),
            f'<g clip-path="url(#{cl})">{scales}</g>',
            f'<g clip-path="url(#{cl})">' + sym_folds([(346, 690, 316, 850, -4), (360, 690, 344, 858, -4), (376, 690, 372, 862, -1)], c[3], 1.8)
            + piece(sym("M 390,648 L 340,646 C 339,654 339,660 340,664 L 390,668"), c[0], c[3], 1.6) + "</g>",
            stroke("M 348,300 C 352,340 358,360 360,384 C 350,430 344,520 352,640", W, 3, 0.4),
            piece(star_d(372, 258, 6, 0.4), "#fff8d1", "#a5620f", 1) + piece(star_d(408, 258, 6, 0.4), "#fff8d1", "#a5620f", 1)]
    dress(6, "\n".join(body))


def polka_dress():
    # 7: a retro swing dress with a white collar, cap sleeves, polka dots and a petticoat edge
    c = fam("sky")
    g = S.grad(c)
    top = shirt_left("round", "short", hem_y=392, hem_half=34)
    bod = sym(top)
    skirt = sym(skirt_left(388, 34, 668, 92, sag=12))
    cl = S.clip(skirt + " " + bod)
    petti = sym(skirt_left(640, 82, 676, 92, sag=12, hem="scallop", n=4, depth=7))
    collar = "M 390,244 C 378,244 370,236 370,226 C 360,232 356,246 364,256 C 374,262 386,256 390,248 Z"
    body = [piece(petti, "#ffffff", c[3], 1.6),
            piece(skirt, f"url(#{g})", c[3]),
            piece(bod, f"url(#{g})", c[3]),
            dots(cl, range(310, 480, 22), range(250, 690, 22), 4.5, "#ffffff"),
            sym_folds([(362, 420, 330, 660, -8), (376, 426, 364, 670, -3)], c[3], 1.8),
            sleeve_folds("short", c[3]),
            waistband(384, 36, 9, c[3], c[3]),
            piece(collar, "#ffffff", c[3], 1.6) + piece(mirror(collar), "#ffffff", c[3], 1.6),
            f'<circle cx="390" cy="280" r="3.5" fill="#ffffff" stroke="{c[3]}"/><circle cx="390" cy="310" r="3.5" fill="#ffffff" stroke="{c[3]}"/>']
    dress(7, "\n".join(body))


def fairy_dress():
    # 8: a fairy dress of layered petals, with leaf straps and a flower at the shoulder
    c = fam("mint")
    p = ("#d8f7ff", "#9fe3f2", "#5cc3d8", "#22806f")
    g = S.grad(c)
    gp = S.grad(p)
    bod = sym(bodice_left("sweet", hem_y=400, hem_half=36))
    petals = []
    for layer, (hem, half, gid) in enumerate([(640, 86, gp), (590, 80, g), (520, 70, gp)]):
        left = f"M 390,392 L 356,392 C 346,430 {390 - half + 10},{hem - 80} {390 - half},{hem} "
        f = arc_hem(hem, 10, half)
        pts = []
        nn = 4
        for k in range(nn):
            a = 390 - half + half * k / nn
            b = 390 - half + half * (k + 1) / nn
            m = (a + b) / 2
            pts.append(f"Q {a + 2},{f(m) + 26} {m},{f(m) + 30} Q {b - 2},{f(m) + 26} {b},{f(b)}")
        d = sym(left + " ".join(pts))
        petals.append(piece(d, f"url(#{gid})", c[3], 1.8))
        petals.append(sym_folds([(366, 420, 390 - half + 14, hem + 10, -4), (380, 420, 390 - half * 0.45, hem + 20, -2)], c[3], 1.4))
    leaf = "M 352,236 C 340,236 334,246 336,256 C 348,258 356,248 352,236 Z"
    body = petals + [piece(bod, f"url(#{g})", c[3]),
                     stroke("M 350,300 C 352,340 356,360 360,384", W, 3, 0.4),
                     piece(leaf, p[1], c[3], 1.4) + piece(mirror(leaf), p[1], c[3], 1.4),
                     flower(352, 246, 12, "#ffc9de", "#ffd45a"),
                     stroke("M 360,400 Q 390,410 420,400", "#ffd45a", 3, 0.9)]
    for (x, y) in [(340, 560), (430, 600), (380, 640), (410, 520)]:
        body.append(piece(star_d(x, y, 4, 0.4, 4), "#ffffff", c[3], 0.6))
    dress(8, "\n".join(body))


def velvet_dress():
    # 9: a winter velvet dress with long sleeves, white fluffy trim and a row of pearl buttons
    c = fam("berry")
    g = S.grad(c)
    top = sym(shirt_left("high", "long", hem_y=392, hem_half=34))
    skirt = sym(skirt_left(388, 34, 664, 90, sag=12))
    fur = sym(skirt_left(644, 86, 676, 92, sag=12, hem="scallop", n=5, depth=6))
    fur_cuff = "M 286,448 Q 299,456 313,450 L 313,466 Q 298,476 283,468 Z"
    body = [piece(skirt, f"url(#{g})", c[3]),
            sym_folds([(362, 420, 320, 650, -8), (376, 426, 362, 660, -3)], c[3], 2),
            piece(fur, "#ffffff", "#c9a3c4", 1.6),
            piece(top, f"url(#{g})", c[3]),
            sleeve_folds("long", c[3]),
            piece(fur_cuff, "#ffffff", "#c9a3c4", 1.4) + piece(mirror(fur_cuff), "#ffffff", "#c9a3c4", 1.4),
            piece(sym("M 390,238 C 380,238 374,232 374,222 C 368,226 366,238 372,244 C 378,250 386,250 390,248"), "#ffffff", "#c9a3c4", 1.4),
            "".join(f'<circle cx="390" cy="{y}" r="3.5" fill="#ffffff" stroke="#c9a3c4"/>' for y in range(266, 384, 20)),
            waistband(384, 36, 8, c[3], c[3]),
            stroke("M 350,300 C 354,340 358,360 360,384 C 350,440 336,540 322,650", W, 3, 0.3)]
    dress(9, "\n".join(body))


def rainbow_dress():
    # 10: a tiered maxi dress, each tier a colour of the rainbow, with frilled edges
    g = S.grad("rose")
    bod = sym(bodice_left("v", hem_y=392, hem_half=34))
    tiers = []
    cols = ["sky", "mint", "gold", "peach", "rose"]
    ys = [840, 740, 640, 540, 470]
    halves = [150, 128, 104, 80, 66]
    for k, (name, y, half) in enumerate(zip(cols, ys, halves)):
        cc = fam(name)
        d = sym(skirt_left(388, 34, y, half, sag=12, hem="scallop", n=5 + (k < 2), depth=7, bell=0.6))
        gid = S.grad(cc)
        tiers.append(piece(d, f"url(#{gid})", cc[3], 1.8))
        tiers.append(sym_folds([(366, 410, 390 - half + 16, y, -6)], cc[3], 1.4))
    body = tiers + [piece(bod, f"url(#{g})", FAMILIES["rose"][3]),
                    stroke("M 350,300 C 352,340 356,360 360,384", W, 3, 0.4),
                    sym_folds([(352, 300, 362, 380, 3)], FAMILIES["rose"][3], 1.4),
                    waistband(384, 36, 8, "#ffffff", FAMILIES["rose"][3])]
    dress(10, "\n".join(body))


def sailor_dress():
    # 11: a sailor dress: a square white collar with stripes, a red neckerchief and a pleated skirt
    c = fam("navy")
    g = S.grad(c)
    top = sym(shirt_left("v", "short", hem_y=440, hem_half=50))
    skirt_l = "M 390,430 L 340,430 C 336,470 322,520 318,540 L 310,650 " + f"Q 350,662 390,664"
    skirt = sym(skirt_l)
    pleats = "".join(fold(346 + k * 11, 438, 316 + k * 19.5, 656 + (6 if 1 < k < 4 else 0), 0, c[3], 1.6, 0.55) for k in range(9))
    collar = "M 390,286 L 371,226 C 360,232 350,236 340,244 L 338,282 Q 362,290 390,296 Z"
    kerchief = "M 390,288 L 378,300 L 370,330 L 384,320 L 390,310 L 396,320 L 410,330 L 402,300 Z"
    body = [piece(skirt, f"url(#{g})", c[3]), pleats,
            piece(top, f"url(#{g})", c[3]),
            sleeve_folds("short", c[3]),
            piece("M 300,308 Q 320,318 340,310 L 340,318 Q 320,326 300,316 Z", "#ffffff", c[3], 1.2)
            + piece(mirror("M 300,308 Q 320,318 340,310 L 340,318 Q 320,326 300,316 Z"), "#ffffff", c[3], 1.2),
            piece(collar, "#ffffff", c[3], 1.6) + piece(mirror(collar), "#ffffff", c[3], 1.6),
            stroke(both("M 370,234 L 345,250 L 344,276"), c[2], 2.2, 0.9),
            piece(kerchief, "#f7606e", "#8a1e33", 1.6),
            waistband(428, 52, 8, "#ffffff", c[3]),
            piece(star_d(390, 360, 9, 0.45), "#ffffff", c[3], 1)]
    dress(11, "\n".join(body))


def star_gown():
    # 12: a night-sky gown: deep blue, a sheer overlay skirt and golden stars, a crescent at the waist
    c = fam("plum")
    g = S.grad(c)
    bod = sym(bodice_left("scoop", hem_y=392, hem_half=34))
    skirt = sym(skirt_left(388, 34, 848, 150, sag=14, bell=0.5))
    over = sym(skirt_left(388, 34, 812, 132, sag=14, hem="scallop", n=6, depth=12, bell=0.5))
    cl = S.clip(skirt)
    stars = []
    import random
    rnd = random.Random(12)
    for _ in range(40):
        x, y = rnd.uniform(240, 540), rnd.uniform(400, 860)
        stars.append(f'<path d="{star_d(x, y, rnd.uniform(2.5, 6), 0.42)}" fill="#ffe58a"/>')
    body = [piece(skirt, f"url(#{g})", c[3]),
            f'<g clip-path="url(#{cl})">{"".join(stars)}</g>',
            piece(over, c[0], c[3], 1.4, 'fill-opacity="0.35"'),
            sym_folds([(362, 420, 300, 800, -14), (376, 430, 350, 820, -5)], c[3], 1.8),
            piece(bod, f"url(#{g})", c[3]),
            stroke("M 350,300 C 352,340 356,360 360,384", W, 3, 0.4),
            waistband(384, 36, 8, "#ffe58a", "#a5620f"),
            piece("M 384,380 C 372,384 372,404 386,408 C 378,400 378,388 384,380 Z", "#ffe58a", "#a5620f", 1.2),
            piece(star_d(402, 392, 6, 0.42), "#ffe58a", "#a5620f", 1)]
    dress(12, "\n".join(body))


def jumpsuit():
    # 13: a wide-leg jumpsuit with a halter top, a belt and turned-up hems
    c = fam("coral")
    g = S.grad(c)
    top = sym("M 390,266 C 378,266 370,252 372,226 L 360,226 C 346,236 336,248 328,256 C 330,268 333,282 335,300 "
              "C 341,340 353,360 355,384 L 390,386")
    legs = trousers(382, 866, f"url(#{g})", c[3], hem_out=336, hem_in=385, wide=4, crotch=540)
    body = [legs,
            sym_folds([(350, 600, 340, 860, -4), (372, 620, 372, 860, 2)], c[3], 1.8),
            piece(sym("M 390,846 L 334,846 Q 360,852 389,850"), "none", c[3], 1.2),
            piece(top, f"url(#{g})", c[3]),
            stroke("M 350,300 C 352,340 356,360 360,384", W, 3, 0.4),
            sym_folds([(360, 290, 366, 370, 3)], c[3], 1.4),
            waistband(378, 36, 12, "#fff1b0", "#a5620f"),
            '<rect x="382" y="376" width="16" height="16" rx="3" fill="none" stroke="#a5620f" stroke-width="2.4"/>',
            stroke("M 346,470 C 344,560 348,640 344,700", W, 3, 0.3)]
    # the hems turned up
    cuff = "M 334,836 Q 360,842 389,840 L 389,866 Q 360,872 334,866 Z"
    body.append(piece(cuff, c[0], c[3], 1.6) + piece(mirror(cuff), c[0], c[3], 1.6))
    dress(13, "\n".join(body))


def fringe_dress():
    # 14: a sparkly party mini dress with rows of swinging fringe and a sequin neckline
    c = fam("gold")
    g = S.grad(c)
    bod = sym(bodice_left("v", hem_y=520, hem_half=64))
    rows = []
    for k, y in enumerate([420, 480, 540]):
        half = 40 + k * 14
        # each tier hangs on a curve round her, its strands swinging out a little at the ends
        top_f = arc_hem(y, 8, half)
        hem_f = arc_hem(y + 74, 12, half + 10)
        d = sym(f"M 390,{top_f(390):.1f} Q {390 - half * 0.5},{top_f(390 - half * 0.5) + 2:.1f} {390 - half},{y} "
                f"C {390 - half - 4},{y + 30} {390 - half - 8},{y + 50} {390 - half - 10},{y + 74} " +
                zigzag_hem(390 - half - 10, 390, hem_f, 12, 7))
        rows.append(piece(d, f"url(#{g})", c[3], 1.4))
        rows.append("".join(fold(xx, top_f(xx) + 4, xx + (xx - 390) * 0.14, hem_f(xx + (xx - 390) * 0.14) + 2, 0, c[3], 1.1, 0.5)
                            for xx in range(390 - half + 2, 390 + half - 1, 5)))
        rows.append(stroke(f"M {390 - half + 4},{top_f(390 - half + 4) + 3:.1f} Q 390,{top_f(390) + 11:.1f} {390 + half - 4},{top_f(390 + half - 4) + 3:.1f}",
                           W, 2.4, 0.8, 'stroke-dasharray="1 5"'))
    sequins = "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#ffffff" opacity="0.85"/>'
                      for (x, y) in [(364, 244), (368, 256), (373, 268), (378, 280), (384, 292), (416, 244), (412, 256),
                                     (407, 268), (402, 280), (396, 292), (390, 300)])
    body = [piece(bod, f"url(#{g})", c[3]),
            stroke("M 350,300 C 352,340 356,360 360,384", W, 3, 0.45),
            sym_folds([(352, 300, 362, 380, 3)], c[3], 1.4)] + rows + [sequins]
    dress(14, "\n".join(body))


def plain_dress():
    # 15: the plain dress she starts in: a soft cotton A-line dress with a ribbon waist and a little lace hem
    c = fam("lilac")
    g = S.grad(c)
    bod = sym(bodice_left("round", hem_y=392, hem_half=34))
    skirt = sym(skirt_left(388, 34, 640, 86, sag=10))
    lace = sym(skirt_left(626, 84, 650, 86, sag=10, hem="scallop", n=5, depth=6))
    body = [piece(lace, "#ffffff", c[3], 1.4),
            piece(skirt, f"url(#{g})", c[3]),
            sym_folds([(362, 420, 330, 630, -8), (376, 426, 364, 640, -3)], c[3], 1.8),
            piece(bod, f"url(#{g})", c[3]),
            stroke("M 350,300 C 352,340 356,360 360,384 C 352,430 340,520 330,620", W, 3, 0.35),
            sym_folds([(352, 300, 362, 380, 3)], c[3], 1.4),
            waistband(382, 36, 9, "#ffc9de", "#b82d6f"),
            bow(372, 388, 8, "#ffc9de", "#b82d6f")]
    dress(15, "\n".join(body))


# ================================================================= tops

def top(n, body):
    S.add(f"top{n}", body)


def shirt(n, famname, neck, sleeve, hem_y=470, hem_half=56, loose=0, extra=lambda c, cl: [], fill=None):
    c = fam(famname)
    g = S.grad(c)
    d = sym(shirt_left(neck, sleeve, hem_y, hem_half, loose))
    cl = S.clip(d)
    body = [piece(d, fill or f"url(#{g})", c[3]), sleeve_folds(sleeve, c[3]),
            sym_folds([(354, 380, 352, hem_y - 4, -3)], c[3], 1.4),
            stroke(f"M 346,300 C 350,340 356,360 356,384 C 350,410 344,430 340,{hem_y - 8}", W, 3, 0.4)]
    body += extra(c, cl)
    top(n, "\n".join(body))


def tops():
    # 1: a tee with a big heart
    shirt(1, "rose", "round", "short",
          extra=lambda c, cl: [piece(heart_d(390, 330, 26), "#ffffff", c[3], 2), piece(heart_d(390, 332, 15), c[2], c[3], 1.2),
                               stroke("M 372,236 C 376,244 384,246 390,246 C 396,246 404,244 408,236", c[3], 2, 0.7)])
    # 2: a ruffled blouse with puff sleeves and a bow at the collar
    shirt(2, "lilac", "high", "puff", hem_y=466, loose=2,
          extra=lambda c, cl: [stroke("M 390,236 L 390,460", c[3], 1.4, 0.5),
                               piece(sym("M 390,252 C 380,260 372,300 374,340 " + scallop_hem(374, 390, lambda x: 340, 2, 6)),
                                     "#ffffff", c[3], 1.4, 'fill-opacity="0.85"'),
                               bow(390, 236, 13, "#ffffff", c[3])])
    # 3: a hoodie with a hood behind the shoulders, a pouch pocket and drawstrings
    def hoodie(c, cl):
        hood = "M 390,238 C 374,238 364,226 366,214 C 352,220 340,232 342,248 C 350,256 370,262 390,262 Z"
        pouch = "M 350,400 L 430,400 L 442,456 L 338,456 Z"
        return [piece(sym("M 390,236 C 374,236 364,226 366,214 C 352,220 340,232 342,248 C 352,258 370,264 390,264"), c[2], c[3], 1.8),
                piece(pouch, c[1], c[3], 1.8), stroke("M 352,404 L 342,452 M 428,404 L 438,452", c[3], 1.2, 0.6),
                stroke("M 380,244 L 378,300 M 400,244 L 402,300", "#ffffff", 2.4, 0.95),
                '<circle cx="378" cy="302" r="3" fill="#ffffff"/><circle cx="402" cy="302" r="3" fill="#ffffff"/>',
                piece(sym("M 390,452 L 338,452 L 337,476 Q 362,482 390,482"), c[2], c[3], 1.6),
                cuff_long(c[2], c[3])]
    shirt(3, "mint", "round", "long", hem_y=476, hem_half=54, extra=hoodie)
    # 4: a striped boat-neck top with three-quarter sleeves
    def stripes(c, cl):
        return [f'<g clip-path="url(#{cl})">' + "".join(f'<rect x="280" y="{y}" width="220" height="9" fill="#ffffff" opacity="0.9"/>'
                                                     for y in range(246, 480, 22)) + "</g>",
                piece(star_d(404, 300, 9, 0.45), c[2], c[3], 1)]
    shirt(4, "navy", "boat", "three", extra=stripes)
    # 5: a buttoned knit cardigan with long sleeves and ribbed edges
    def cardigan(c, cl):
        rib = "".join(f'<path d="M {x},{446} L {x},{470}" stroke="{c[3]}" stroke-width="1" opacity="0.5"/>' for x in range(338, 444, 5))
        knit = f'<g clip-path="url(#{cl})" opacity="0.25">' + "".join(
            f'<path d="M {x},{y} l 4,6 l 4,-6" fill="none" stroke="{c[3]}" stroke-width="1"/>'
            for y in range(250, 440, 10) for x in range(300, 480, 9)) + "</g>"
        return [knit, piece(sym("M 390,448 L 338,448 L 337,470 Q 362,476 390,476"), c[2], c[3], 1.4), rib,
                stroke("M 390,244 L 390,472", c[3], 2, 0.7),
                "".join(f'<circle cx="395" cy="{y}" r="4" fill="#fff1b0" stroke="#a5620f" stroke-width="1.2"/>' for y in range(270, 460, 36)),
                cuff_long(c[2], c[3]), piece(sym("M 390,244 C 380,244 372,236 371,226 L 366,228 C 368,242 378,252 390,252"), c[2], c[3], 1.2)]
    shirt(5, "peach", "round", "long", hem_y=472, extra=cardigan)
    # 6: a sleeveless peplum top with a flared frill at the waist
    c = fam("coral")
    g = S.grad(c)
    bod = sym(bodice_left("square", hem_y=400, hem_half=34))
    pep = sym("M 390,390 L 357,390 C 346,404 334,440 322,470 " + scallop_hem(322, 390, arc_hem(470, 8, 68), 4, 8))
    top(6, "\n".join([piece(pep, f"url(#{g})", c[3]), sym_folds([(360, 404, 336, 470, -4), (374, 406, 366, 476, -2)], c[3], 1.6),
                      piece(bod, f"url(#{g})", c[3]), stroke("M 350,300 C 352,340 356,360 360,384", W, 3, 0.45),
                      sym_folds([(352, 300, 362, 380, 3)], c[3], 1.4), waistband(390, 35, 8, c[3], c[3]),
                      flower(374, 266, 8, "#ffffff", "#ffd45a")]))
    # 7: a tank top with a sequin star
    def tank(c, cl):
        return [piece(star_d(390, 340, 30, 0.45), "#fff1b0", "#a5620f", 2),
                "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#ffffff"/>' for (x, y) in [(390, 318), (382, 338), (398, 338), (390, 352)]),
                stroke("M 366,238 C 368,254 378,262 390,262 C 402,262 412,254 414,238", W, 2, 0.6)]
    shirt(7, "sky", "scoop", "none", extra=tank)
    # 8: a cosy sweater with a cat face
    def cat(c, cl):
        face = "M 366,322 L 368,296 L 380,308 Q 390,304 400,308 L 412,296 L 414,322 C 414,340 404,350 390,350 C 376,350 366,340 366,322 Z"
        return [piece(face, "#ffffff", c[3], 2),
                '<circle cx="380" cy="324" r="3" fill="#381440"/><circle cx="400" cy="324" r="3" fill="#381440"/>',
                piece("M 386,332 L 394,332 L 390,337 Z", "#ff8fbb", "#b82d6f", 1),
                stroke("M 372,334 L 360,332 M 372,338 L 360,340 M 408,334 L 420,332 M 408,338 L 420,340", c[3], 1.2, 0.8),
                piece(sym("M 390,452 L 338,452 L 337,476 Q 362,482 390,482"), c[2], c[3], 1.6),
                cuff_long(c[2], c[3]),
                piece(sym("M 390,236 C 380,236 374,230 373,222 L 367,224 C 368,238 378,246 390,246"), c[2], c[3], 1.4)]
    shirt(8, "gold", "high", "long", hem_y=476, extra=cat)
    # 9: a floral blouse with flutter sleeves and a tie at the neck
    def floral(c, cl):
        return [f'<g clip-path="url(#{cl})">' + "".join(flower(x + (14 if (y // 30) % 2 else 0), y, 9, "#ffffff", c[2])
                                                         for y in range(250, 480, 30) for x in range(296, 490, 28)) + "</g>",
                stroke("M 390,270 L 384,300 M 390,270 L 396,300", c[3], 2.2, 0.9)]
    shirt(9, "berry", "v", "flutter", hem_y=468, extra=floral)
    # 10: a zipped varsity jacket with striped cuffs and a star patch
    def varsity(c, cl):
        return [piece(sym("M 390,452 L 338,452 L 337,476 Q 362,482 390,482"), "#ffffff", c[3], 1.6),
                stroke("M 338,462 L 442,462", c[2], 3, 0.9),
                cuff_long("#ffffff", c[3]), stroke("M 286,460 Q 299,466 312,460" + " " + mirror("M 286,460 Q 299,466 312,460"), c[2], 3, 0.9),
                stroke("M 390,238 L 390,478", "#d0d0e0", 3, 1), stroke("M 390,238 L 390,478", c[3], 1, 0.8, 'stroke-dasharray="2 2"'),
                piece(sym("M 390,232 C 380,232 374,226 373,218 L 364,222 C 366,238 378,248 390,248"), "#ffffff", c[3], 1.4),
                piece(star_d(364, 300, 12, 0.45), "#ffffff", c[3], 1.4),
                piece("M 404,360 L 424,360 L 424,374 L 404,374 Z", c[2], c[3], 1)]
    shirt(10, "red", "high", "long", hem_y=478, extra=varsity)
    # 11: the plain top: a soft short-sleeved tee
    shirt(11, "mint", "round", "short", hem_y=468,
          extra=lambda c, cl: [stroke("M 372,236 C 376,244 384,246 390,246 C 396,246 404,244 408,236", c[3], 2, 0.6)])


# ================================================================= bottoms

def bottom(n, body):
    S.add(f"pent{n}", body)


def bottoms():
    # 1: straight jeans with pockets, stitching and rolled hems
    c = fam("denim")
    g = S.grad(c)
    left = trouser_leg_left(444, 866, 351, 385)
    stitch = "#ffd45a"
    b = [piece(left, f"url(#{g})", c[3]), piece(mirror(left), f"url(#{g})", c[3]),
         waistband(442, 53, 12, c[1], c[3]),
         stroke(both("M 346,446 Q 356,470 372,462"), stitch, 1.2, 0.9, 'stroke-dasharray="3 2"'),
         stroke("M 390,446 L 390,528", c[3], 1.6, 0.6),
         stroke(both("M 342,470 C 340,560 346,640 348,700 C 350,780 352,830 354,856"), stitch, 1.2, 0.8, 'stroke-dasharray="3 2"'),
         sym_folds([(350, 640, 360, 660, 4), (352, 700, 368, 706, 2), (360, 520, 376, 540, 2)], c[3], 1.4),
         piece(both("M 351,846 Q 368,852 385,846 L 386,866 Q 368,872 350,866 Z"), c[0], c[3], 1.6),
         '<circle cx="390" cy="436" r="3.5" fill="#ffd45a" stroke="#a5620f"/>']
    bottom(1, "\n".join(b))
    # 2: a pleated tennis mini skirt
    c = fam("rose")
    g = S.grad(c)
    sk = sym("M 390,444 L 336,444 C 332,470 324,510 318,548 Q 354,556 390,558")
    b = [piece(sk, f"url(#{g})", c[3]),
         "".join(fold(342 + k * 12, 440, 322 + k * 17, 552 + (4 if 1 < k < 7 else 0), 0, c[3], 1.6, 0.55) for k in range(9)),
         stroke("M 322,538 Q 390,552 458,538", W, 2.4, 0.8), waistband(442, 53, 10, c[2], c[3])]
    bottom(2, "\n".join(b))
    # 3: a tulle tutu skirt in three layers with a satin waist
    c = fam("lilac")
    layers = []
    for k, (y, half, op) in enumerate([(560, 100, 0.55), (548, 92, 0.7), (536, 82, 0.9)]):
        d = sym(f"M 390,444 L 336,444 C 326,460 {390 - half + 12},{y - 40} {390 - half},{y} " + zigzag_hem(390 - half, 390, arc_hem(y, 8, half), 6, 10))
        layers.append(piece(d, c[0] if k == 0 else c[1], c[3], 1.5, f'fill-opacity="{op}"'))
    b = layers + [sym_folds([(360, 446, 320, 540, -6), (376, 446, 360, 548, -2)], c[3], 1.4),
                  waistband(442, 53, 12, c[2], c[3]), bow(370, 450, 9, "#ffffff", c[3])]
    for (x, y) in [(340, 500), (430, 520), (390, 540), (366, 470)]:
        b.append(piece(star_d(x, y, 4, 0.4, 4), "#ffffff", c[3], 0.6))
    bottom(3, "\n".join(b))
    # 4: denim shorts with turned-up cuffs
    c = fam("sky")
    g = S.grad(c)
    leg = "M 390,444 L 336,444 C 333,470 327,510 325,548 Q 354,556 386,552 L 389.5,530 L 390,530"
    cuff = "M 325,536 Q 354,544 387,540 L 386,556 Q 354,562 324,552 Z"
    b = [piece(sym(leg), f"url(#{g})", c[3]), stroke("M 390,446 L 390,528", c[3], 1.6, 0.6),
         piece(cuff, c[0], c[3], 1.6) + piece(mirror(cuff), c[0], c[3], 1.6),
         stroke(both("M 346,446 Q 356,470 372,462"), "#ffd45a", 1.2, 0.9, 'stroke-dasharray="3 2"'),
         waistband(442, 53, 12, c[1], c[3]), piece(heart_d(362, 500, 7), "#ff8fbb", "#b82d6f", 1.2)]
    bottom(4, "\n".join(b))
    # 5: a long floaty maxi skirt with a flower print
    c = fam("mint")
    g = S.grad(c)
    sk = sym(skirt_left(444, 54, 856, 132, sag=14, bell=0.5))
    cl = S.clip(sk)
    b = [piece(sk, f"url(#{g})", c[3]),
         f'<g clip-path="url(#{cl})">' + "".join(flower(x + (16 if (y // 48) % 2 else 0), y, 10, "#ffffff", "#ffc943")
                                              for y in range(460, 880, 48) for x in range(250, 540, 36)) + "</g>",
         sym_folds([(366, 450, 300, 840, -12), (380, 452, 356, 856, -4)], c[3], 1.8),
         waistband(442, 53, 12, c[2], c[3])]
    bottom(5, "\n".join(b))
    # 6: leggings with a star print
    c = fam("plum")
    g = S.grad(c)
    left = trouser_leg_left(444, 862, 362, 383)
    cl = S.clip(left + " " + mirror(left))
    b = [piece(left, f"url(#{g})", c[3]), piece(mirror(left), f"url(#{g})", c[3]),
         f'<g clip-path="url(#{cl})">' + "".join(f'<path d="{star_d(x + (14 if (y // 28) % 2 else 0), y, 4.5, 0.42)}" fill="#ffe58a"/>'
                                              for y in range(450, 870, 28) for x in range(330, 450, 28)) + "</g>",
         waistband(442, 53, 10, c[2], c[3]),
         stroke("M 344,470 C 340,560 346,640 350,700", W, 3, 0.3), stroke(mirror("M 410,500 C 412,560 408,640 404,700"), W, 2, 0.2)]
    bottom(6, "\n".join(b))
    # 7: wide flared trousers (bell bottoms) with a seam
    c = fam("coral")
    g = S.grad(c)
    left = trouser_leg_left(444, 866, 352, 386, wide=22)
    b = [piece(left, f"url(#{g})", c[3]), piece(mirror(left), f"url(#{g})", c[3]),
         waistband(442, 53, 12, c[2], c[3]),
         sym_folds([(362, 700, 336, 862, -4), (378, 720, 376, 862, 2), (368, 460, 364, 620, 2)], c[3], 1.6),
         stroke(both("M 348,446 L 360,446"), c[3], 1.4, 0.6),
         "".join(f'<circle cx="{x}" cy="449" r="3" fill="#ffffff"/>' for x in (370, 410))]
    bottom(7, "\n".join(b))
    # 8: a tartan A-line skirt with a buckle
    c = fam("red")
    g = S.grad(c)
    sk = sym("M 390,444 L 336,444 C 330,480 322,540 316,600 Q 354,612 390,614")
    cl = S.clip(sk)
    tartan = (f'<g clip-path="url(#{cl})">' +
              "".join(f'<rect x="{x}" y="430" width="6" height="200" fill="{c[2]}" opacity="0.55"/>' for x in range(300, 480, 22)) +
              "".join(f'<rect x="300" y="{y}" width="180" height="6" fill="{c[2]}" opacity="0.55"/>' for y in range(440, 620, 22)) +
              "".join(f'<rect x="{x + 9}" y="430" width="2" height="200" fill="#fff1b0" opacity="0.8"/>' for x in range(300, 480, 44)) +
              "".join(f'<rect x="300" y="{y + 9}" width="180" height="2" fill="#fff1b0" opacity="0.8"/>' for y in range(440, 620, 44)) + "</g>")
    b = [piece(sk, f"url(#{g})", c[3]), tartan, sym_folds([(360, 446, 330, 604, -6), (376, 446, 368, 612, -2)], c[3], 1.6),
         waistband(442, 53, 12, c[2], c[3]),
         '<rect x="360" y="442" width="14" height="14" rx="2" fill="none" stroke="#ffd45a" stroke-width="2.4"/>']
    bottom(8, "\n".join(b))
    # 9: joggers with a drawstring and gathered cuffs
    c = fam("teal")
    g = S.grad(c)
    left = trouser_leg_left(444, 850, 356, 385)
    cuff = "M 354,836 Q 370,842 386,836 L 385,864 Q 370,870 355,864 Z"
    b = [piece(left, f"url(#{g})", c[3]), piece(mirror(left), f"url(#{g})", c[3]),
         piece(cuff, c[2], c[3], 1.6) + piece(mirror(cuff), c[2], c[3], 1.6),
         stroke(both("M 344,470 C 340,560 346,640 352,836"), "#ffffff", 3, 0.9),
         waistband(442, 53, 14, c[2], c[3]),
         stroke("M 384,446 L 380,476 M 396,446 L 400,476", "#ffffff", 2.2, 1),
         sym_folds([(352, 790, 378, 800, 3), (354, 810, 380, 818, 3), (356, 700, 374, 712, 2)], c[3], 1.4)]
    bottom(9, "\n".join(b))
    # 10: a tiered ruffle midi skirt
    c = fam("gold")
    tiers = []
    for k, (y, half) in enumerate([(720, 104), (640, 92), (560, 78)]):
        cc = c
        gid = S.grad(cc)
        d = sym(skirt_left(444, 54, y, half, sag=10, hem="scallop", n=5, depth=7, bell=0.5))
        tiers.append(piece(d, f"url(#{gid})", cc[3], 1.6))
        tiers.append(sym_folds([(368, 446 + k * 0, 390 - half + 14, y, -5)], cc[3], 1.4))
    b = tiers + [waistband(442, 53, 12, "#ffffff", c[3]), bow(410, 450, 9, "#ffffff", c[3])]
    bottom(10, "\n".join(b))
    # 11: the plain bottom: a simple knee-length skirt
    c = fam("sky")
    g = S.grad(c)
    sk = sym("M 390,444 L 336,444 C 330,480 322,540 318,620 Q 354,632 390,634")
    b = [piece(sk, f"url(#{g})", c[3]), sym_folds([(360, 446, 330, 622, -6), (376, 446, 370, 630, -2)], c[3], 1.6),
         stroke("M 344,450 C 338,500 332,560 328,612", W, 3, 0.35),
         waistband(442, 53, 10, c[2], c[3])]
    bottom(11, "\n".join(b))


# ================================================================= shoes

def shoes_all():
    def add(n, parts):
        S.add(f"shoes{n}", "\n".join(parts))

    def basic(famname, top=852, bottom=914, half=23):
        c = fam(famname)
        g = S.grad(c, x2=1, y2=0.6)
        d = shoe_left(top, bottom, half)
        return c, g, d

    # 0: plain ballet flats with a little bow
    c, g, d = basic("rose", top=856)
    parts = [pair(d, f"url(#{g})", c[3]),
             stroke(both("M 350,872 Q 369,880 388,872"), c[3], 1.6, 0.7),
             stroke(both("M 352,868 Q 354,890 360,904"), W, 2.4, 0.5)]
    for cx in (369, 411):
        parts.append(bow(cx, 868, 6, c[0], c[3]))
    add(0, parts)
    # 1: Mary Janes with a strap and a button
    c, g, d = basic("red", top=854)
    parts = [pair(d, f"url(#{g})", c[3]),
             pair("M 348,866 L 390,862 L 390,870 L 348,874 Z", c[2], c[3], 1.4),
             '<circle cx="384" cy="866" r="2.6" fill="#fff1b0"/><circle cx="396" cy="866" r="2.6" fill="#fff1b0"/>',
             stroke(both("M 352,880 Q 354,894 360,904"), W, 2.6, 0.55)]
    add(1, parts)
    # 2: sneakers with laces, a white toe cap and a thick sole
    c, g, d = basic("mint", top=846, bottom=916, half=24)
    sole = "M 345,900 Q 369,910 393,900 L 393,912 Q 369,922 345,912 Z"
    toe = "M 348,890 Q 369,880 390,890 L 392,902 Q 369,912 346,902 Z"
    parts = [pair(d, f"url(#{g})", c[3]), pair(toe, "#ffffff", c[3], 1.4), pair(sole, "#ffffff", c[3], 1.6),
             stroke(both("M 360,860 L 378,864 M 359,868 L 379,872 M 360,876 L 378,880"), "#ffffff", 2.4, 1),
             stroke(both("M 352,850 L 386,850"), c[3], 2, 0.6)]
    add(2, parts)
    # 3: tall riding boots to the knee with a cuff and buckle
    c, g, d = basic("wood" if "wood" in FAMILIES else "peach", top=660)
    c = turnable(("#e6b687", "#c98c5c", "#9c6040", "#6a3c2c"))  # caramel, bright enough to turn cleanly
    g = S.grad(c, x2=1, y2=0.1)
    boot = "M 344,662 C 348,720 352,800 347,860 C 345,880 344,900 348,908 C 356,918 382,918 390,908 C 392,890 390,872 388,860 C 386,800 388,720 392,662 Z"
    cuff = "M 342,650 Q 368,660 394,650 L 393,676 Q 368,684 343,676 Z"
    parts = [pair(boot, f"url(#{g})", c[3]), pair(cuff, c[0], c[3], 1.6),
             pair("M 350,774 L 388,770 L 388,780 L 350,784 Z", c[3], c[3], 1),
             '<rect x="372" y="770" width="8" height="12" rx="1" fill="none" stroke="#ffd45a" stroke-width="1.8"/>'
             '<rect x="400" y="770" width="8" height="12" rx="1" fill="none" stroke="#ffd45a" stroke-width="1.8"/>',
             stroke(both("M 352,690 C 356,760 356,820 352,880"), W, 3, 0.35),
             stroke(both("M 374,700 C 376,760 378,820 376,880"), c[3], 1.4, 0.4)]
    add(3, parts)
    # 4: ankle boots with a fluffy cuff
    c = fam("plum")
    g = S.grad(c, x2=1, y2=0.4)
    boot = "M 347,820 C 349,850 346,880 347,900 C 350,916 386,918 390,904 C 393,880 389,850 390,820 Z"
    fluff = "M 343,820 " + scallop_hem(343, 395, lambda x: 820, 5, -7, False) + " L 395,836 " + scallop_hem(395, 343, lambda x: 836, 5, 6) + " Z"
    parts = [pair(boot, f"url(#{g})", c[3]), pair(fluff, "#ffffff", "#c9a3c4", 1.4),
             stroke(both("M 352,846 C 354,870 354,890 358,904"), W, 2.6, 0.45),
             piece(heart_d(375, 880, 5), "#ffc9de", "#b82d6f", 1) + piece(heart_d(405, 880, 5), "#ffc9de", "#b82d6f", 1)]
    add(4, parts)
    # 5: shiny pointed pumps on a slim heel, with a bow on the toe
    c = fam("berry")
    g = S.grad(c, x2=1, y2=0.6)
    d = ("M 354,854 C 350,870 346,890 350,906 C 356,918 364,920 369,921 C 374,920 382,918 388,906 C 392,890 388,870 385,854 "
         "Q 369,866 354,854 Z")
    heel = "M 343,890 L 339,918 L 345,918 L 350,896 Z"
    parts = [pair(heel, c[3], c[3], 1), pair(d, f"url(#{g})", c[3]),
             stroke(both("M 356,860 Q 369,872 383,860"), c[3], 1.6, 0.8),
             pair("M 354,854 Q 369,866 385,854 L 383,860 Q 369,872 356,860 Z", c[2], c[3], 1)]
    for cx in (369, 411):
        parts.append(bow(cx, 880, 8, "#ffc9de", c[3]))
    parts.append(stroke(both("M 353,872 Q 352,892 358,906"), W, 3, 0.6))
    add(5, parts)
    # 6: espadrilles: a woven toe, a braided sole and ribbons tied round the ankle
    c = fam("gold")
    g = S.grad(c, x2=1, y2=0.6)
    d = shoe_left(858, 914, 23)
    cl = S.clip(both(d))
    weave = (f'<g clip-path="url(#{cl})" opacity="0.45">' +
             "".join(f'<path d="M 330,{y} L 450,{y + 30}" stroke="{c[3]}" stroke-width="1.2"/><path d="M 330,{y + 30} L 450,{y}" stroke="#ffffff" stroke-width="1.2"/>'
                     for y in range(850, 930, 8)) + "</g>")
    sole = "M 346,904 Q 369,918 392,904 L 392,912 Q 369,926 346,912 Z"
    parts = [pair(d, f"url(#{g})", c[3]), weave, pair(sole, "#fff5e0", "#b8905f", 1.4),
             stroke(both("M 350,904 L 388,904"), "#b8905f", 1.2, 0.8, 'stroke-dasharray="3 2"'),
             stroke(both("M 360,866 C 352,850 386,840 380,826 M 378,866 C 388,850 352,840 358,826"), "#ff8fbb", 4, 1),
             stroke(both("M 360,866 C 352,850 386,840 380,826 M 378,866 C 388,850 352,840 358,826"), "#b82d6f", 1, 0.6),
             bow(369, 868, 7, "#ff8fbb", "#b82d6f"), bow(411, 868, 7, "#ff8fbb", "#b82d6f"),
             stroke(both("M 352,880 Q 354,894 360,904"), W, 2.6, 0.5)]
    add(6, parts)
    # 7: rain boots with a rubber sole and dots
    c = fam("gold")
    g = S.grad(c, x2=1, y2=0.3)
    boot = "M 343,760 C 347,800 346,860 345,892 C 346,916 390,918 392,900 C 393,860 390,800 394,760 Z"
    cl = S.clip(both(boot))
    parts = [pair(boot, f"url(#{g})", c[3]),
             dots(cl, range(346, 436, 14), range(770, 900, 16), 3.2, "#ffffff", 0.9),
             pair("M 342,756 Q 368,764 395,756 L 394,770 Q 368,778 343,770 Z", c[2], c[3], 1.4),
             pair("M 344,902 Q 369,916 393,902 L 393,910 Q 369,924 344,910 Z", c[3], c[3], 1),
             stroke(both("M 350,780 C 352,820 350,860 352,890"), W, 3, 0.5)]
    add(7, parts)
    # 8: ballet pointe shoes with satin ribbons laced up the ankle
    c, g, d = basic("rose", top=858, half=22)
    parts = [pair(d, f"url(#{g})", c[3]),
             stroke(both("M 352,860 L 386,812 M 386,860 L 352,812 M 352,812 L 386,780 M 386,812 L 354,784"), c[1], 4, 1),
             stroke(both("M 352,860 L 386,812 M 386,860 L 352,812 M 352,812 L 386,780 M 386,812 L 354,784"), c[3], 1, 0.6),
             stroke(both("M 358,900 Q 369,910 380,900"), c[3], 1.4, 0.7),
             stroke(both("M 354,874 Q 356,890 360,902"), W, 3, 0.6)]
    add(8, parts)
    # 9: sparkly crystal slippers
    c = fam("sky")
    d = shoe_left(860, 914, 23)
    g = S.grad(("#ffffff", c[0], c[1], c[3]), x2=1, y2=0.6)
    parts = [pair("M 344,896 L 340,914 L 348,914 L 350,900 Z", c[1], c[3], 1),
             pair(d, f"url(#{g})", c[3]),
             stroke(both("M 352,870 L 384,904 M 386,870 L 356,906 M 369,862 L 369,908"), "#ffffff", 1.4, 0.8)]
    for (x, y, r) in [(360, 878, 5), (378, 892, 4), (402, 880, 5), (420, 894, 4)]:
        parts.append(piece(star_d(x, y, r, 0.35, 4), "#ffffff", c[2], 0.6))
    add(9, parts)
    # 10: roller skates with a toe stop and wheels
    c = fam("lilac")
    g = S.grad(c, x2=1, y2=0.4)
    boot = "M 346,830 C 348,860 345,884 346,898 L 392,898 C 393,884 389,860 390,830 Z"
    plate = "M 342,896 L 396,896 L 396,906 L 342,906 Z"
    parts = [pair(boot, f"url(#{g})", c[3]), pair(plate, "#c8ccd8", "#5a6070", 1.4),
             stroke(both("M 358,846 L 378,850 M 357,858 L 379,862 M 358,870 L 378,874"), "#ffffff", 2.4, 1),
             pair("M 344,828 Q 368,836 392,828 L 392,840 Q 368,848 344,840 Z", c[0], c[3], 1.4)]
    for cx in (352, 386, 394, 428):
        parts.append(f'<circle cx="{cx}" cy="{912}" r="7" fill="#ff8fbb" stroke="#b82d6f" stroke-width="1.6"/>'
                     f'<circle cx="{cx}" cy="{912}" r="2.4" fill="#ffffff"/>')
    add(10, parts)
    # 11: fluffy bunny slippers
    c = fam("rose")
    d = shoe_left(848, 916, 26)
    ear = "M 356,862 C 346,830 350,812 358,814 C 366,818 366,842 364,862 Z"
    ear2 = "M 374,862 C 374,834 382,814 388,818 C 394,826 386,846 382,862 Z"
    parts = [pair(ear, "#ffffff", "#c9a3c4", 1.4), pair(ear2, "#ffffff", "#c9a3c4", 1.4),
             pair("M 357,856 C 354,840 356,828 358,826 C 361,832 362,846 362,858 Z", c[1], c[2], 0.8),
             pair("M 377,858 C 378,842 382,830 385,830 C 386,838 383,850 380,860 Z", c[1], c[2], 0.8),
             pair(d, "#fff4f8", "#c9a3c4", 2),
             '<circle cx="362" cy="880" r="2.8" fill="#381440"/><circle cx="376" cy="880" r="2.8" fill="#381440"/>'
             '<circle cx="404" cy="880" r="2.8" fill="#381440"/><circle cx="418" cy="880" r="2.8" fill="#381440"/>',
             piece(heart_d(369, 890, 3.4), c[2], c[3], 0.8) + piece(heart_d(411, 890, 3.4), c[2], c[3], 0.8),
             f'<ellipse cx="360" cy="892" rx="5" ry="3" fill="{c[1]}" opacity="0.7"/><ellipse cx="378" cy="892" rx="5" ry="3" fill="{c[1]}" opacity="0.7"/>'
             f'<ellipse cx="402" cy="892" rx="5" ry="3" fill="{c[1]}" opacity="0.7"/><ellipse cx="420" cy="892" rx="5" ry="3" fill="{c[1]}" opacity="0.7"/>']
    add(11, parts)


for f in (ball_gown, sundress, tutu_dress, dungaree_dress, party_dress, mermaid_gown, polka_dress, fairy_dress,
          velvet_dress, rainbow_dress, sailor_dress, star_gown, jumpsuit, fringe_dress, plain_dress):
    f()
tops()
bottoms()
shoes_all()

# The side panel's thumbnails: each garment again, as a sticker with a plum edge and a soft shadow, so that its
# shape still reads on its card at a fraction of its size (the garment's own outlines are too fine there). The
# edge is in drawing units, so each kind of garment gets its own: about one and a half picture pixels at the
# scale its thumbnails are drawn (a dress at a tenth, shoes near their own size).
STICKER_EDGE = {"dress": 10, "top": 3.6, "pent": 3.2, "shoes": 1.8}
for kind, edge in STICKER_EDGE.items():
    S.defs.append(
        f'<filter id="sticker_{kind}" x="-0.2" y="-0.2" width="1.4" height="1.4" color-interpolation-filters="sRGB">'
        f'<feMorphology in="SourceAlpha" operator="dilate" radius="{edge}" result="edge"/>'
        '<feFlood flood-color="#7a3d6a" flood-opacity="0.85"/><feComposite in2="edge" operator="in" result="rim"/>'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{edge * 0.8:g}"/><feOffset dx="{edge * 0.4:g}" dy="{edge:g}"/>'
        '<feComponentTransfer result="shadow"><feFuncA type="linear" slope="0.25"/></feComponentTransfer>'
        '<feMerge><feMergeNode in="shadow"/><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
for group in list(S.groups):
    gid, body = re.match(r'<g id="(\w+)">\n(.*)\n</g>$', group, re.S).groups()
    kind = re.match(r"[a-z]+", gid).group(0)
    S.add(f"thumb_{gid}", f'<g filter="url(#sticker_{kind})">\n{body}\n</g>')

REF = ('<g id="reference" style="display:none"><use xlink:href="../emma/figure.svg#figure"/></g>\n')
S.write(HERE / "wardrobe.svg", "Written by draw_wardrobe.py: every garment over Emma's figure (hidden reference layer).", REF)
print("wrote", HERE / "wardrobe.svg")
