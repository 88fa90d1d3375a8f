#!/usr/bin/env python3
"""Writes face.svg: everything the spa lays on Emma's face, drawn in the spa layer's own coordinates.

SVG y = 1024 - scene y. Emma's head comes from ../emma/head.svg moved by (58, -20) in SVG units, so the
overlays here follow her outline, eyes and lips wherever the art lead moves them.
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
EMMA = 'transform="translate(58 -20)"'


def Y(y):
    return 1024 - y


# --- face landmarks in SVG units of the spa
EYE_L, EYE_R = (291, 389), (466, 389)

DEFS = """
  <filter id="white" x="-0.1" y="-0.1" width="1.2" height="1.2">
    <feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/>
  </filter>
  <filter id="black" x="-0.1" y="-0.1" width="1.2" height="1.2">
    <feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/>
  </filter>
  <filter id="soft4" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="4"/></filter>
  <filter id="soft8" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="8"/></filter>
  <filter id="soft2" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="1.6"/></filter>
  <!-- the skin of her face: inside the outline, without the eyes and the lips -->
  <mask id="skin" maskUnits="userSpaceOnUse" x="0" y="-200" width="768" height="1400">
    <g transform="translate(58 -20)">
      <g filter="url(#white)"><use xlink:href="../emma/head.svg#faceShape"/></g>
      <g fill="#000" stroke="#000" stroke-width="14"><use xlink:href="../emma/head.svg#eyeOpening"/>
      <use xlink:href="../emma/head.svg#eyeOpening" transform="matrix(-1 0 0 1 641 0)"/></g>
      <g filter="url(#black)"><use xlink:href="../emma/head.svg#naturalLips"/></g>
    </g>
  </mask>
  <!-- the skin again for the dullness, which thins out softly towards the eyes, so that her closed lids (drawn
       clean, over it) do not stand out with a hard pale edge -->
  <mask id="dullSkin" maskUnits="userSpaceOnUse" x="0" y="-200" width="768" height="1400">
    <g transform="translate(58 -20)">
      <g filter="url(#white)"><use xlink:href="../emma/head.svg#faceShape"/></g>
      <g filter="url(#soft8)"><g fill="#000" stroke="#000" stroke-width="22"><use xlink:href="../emma/head.svg#eyeOpening"/>
      <use xlink:href="../emma/head.svg#eyeOpening" transform="matrix(-1 0 0 1 641 0)"/></g></g>
      <g filter="url(#black)"><use xlink:href="../emma/head.svg#naturalLips"/></g>
    </g>
  </mask>
  <!-- the same skin with the edges pulled in, so that a mask stops short of her outline like real cream -->
  <mask id="maskArea" maskUnits="userSpaceOnUse" x="0" y="-200" width="768" height="1400">
    <rect x="0" y="-200" width="768" height="1400" fill="#000"/>
    <g filter="url(#soft2)">
    <g transform="translate(378 380) scale(0.955 0.965) translate(-378 -380) translate(58 -20)">
      <g filter="url(#white)"><use xlink:href="../emma/head.svg#faceShape"/></g>
    </g>
    <g transform="translate(58 -20)">
      <g fill="#000" stroke="#000" stroke-width="24"><use xlink:href="../emma/head.svg#eyeOpening"/>
      <use xlink:href="../emma/head.svg#eyeOpening" transform="matrix(-1 0 0 1 641 0)"/></g>
      <g filter="url(#black)"><use xlink:href="../emma/head.svg#naturalLips" transform="translate(320 540) scale(1.3) translate(-320 -540)"/></g>
    </g>
    </g>
  </mask>
  <radialGradient id="smudge" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#8a7570" stop-opacity="0.36"/>
    <stop offset="0.6" stop-color="#9a8078" stop-opacity="0.3"/>
    <stop offset="1" stop-color="#a08880" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="circle" cx="0.5" cy="0.35" r="0.6">
    <stop offset="0" stop-color="#8e6a80" stop-opacity="0.38"/>
    <stop offset="0.55" stop-color="#9a7890" stop-opacity="0.2"/>
    <stop offset="1" stop-color="#9a7098" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="mint" x1="0" y1="200" x2="0" y2="600" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#bff2de"/><stop offset="0.5" stop-color="#96e6c8"/><stop offset="1" stop-color="#6fd3b0"/>
  </linearGradient>
  <linearGradient id="rose" x1="0" y1="200" x2="0" y2="600" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#ffd9e7"/><stop offset="0.5" stop-color="#ffb7d2"/><stop offset="1" stop-color="#ff98bf"/>
  </linearGradient>
  <linearGradient id="honey" x1="0" y1="200" x2="0" y2="600" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff8d1"/><stop offset="0.5" stop-color="#ffe9a6"/><stop offset="1" stop-color="#ffd985"/>
  </linearGradient>
  <radialGradient id="maskShade" cx="300" cy="330" r="320" gradientUnits="userSpaceOnUse">
    <stop offset="0.55" stop-color="#000" stop-opacity="0"/>
    <stop offset="1" stop-color="#2a1040" stop-opacity="0.22"/>
  </radialGradient>
  <radialGradient id="towelFill" cx="330" cy="150" r="260" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#fff0f5"/><stop offset="1" stop-color="#ffc9de"/>
  </radialGradient>
  <linearGradient id="towelBand" x1="0" y1="220" x2="0" y2="300" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff6f9"/><stop offset="1" stop-color="#ffc9de"/>
  </linearGradient>
  <linearGradient id="hairLock" x1="0" y1="220" x2="0" y2="320" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#9c4322"/><stop offset="0.6" stop-color="#cf6a35"/><stop offset="1" stop-color="#f0985c"/>
  </linearGradient>
  <radialGradient id="pimpleFill" cx="0.38" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#ffd0d8"/><stop offset="0.45" stop-color="#ff9aaa"/><stop offset="1" stop-color="#ec7088"/>
  </radialGradient>
  <radialGradient id="pimpleHalo" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ff7f96" stop-opacity="0.45"/><stop offset="1" stop-color="#ff9fb3" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="spotFill" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#f2889a" stop-opacity="0.7"/><stop offset="0.7" stop-color="#f59aab" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#f8aab8" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="dotFill" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#e07a8a" stop-opacity="0.7"/><stop offset="1" stop-color="#ee9aa8" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="noseFill" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#5a3a3a" stop-opacity="0.85"/><stop offset="1" stop-color="#7a5050" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="cuke" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#f4ffe4"/><stop offset="0.62" stop-color="#d9f5b0"/><stop offset="0.8" stop-color="#b6e58a"/>
    <stop offset="0.88" stop-color="#8ccb65"/><stop offset="1" stop-color="#2f6b40"/>
  </radialGradient>
  <radialGradient id="lemon" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fffbe0"/><stop offset="0.7" stop-color="#ffec8a"/><stop offset="0.86" stop-color="#fff5c8"/>
    <stop offset="0.9" stop-color="#ffd84a"/><stop offset="1" stop-color="#e8a81f"/>
  </radialGradient>
  <radialGradient id="berry" cx="0.45" cy="0.4" r="0.6">
    <stop offset="0" stop-color="#ffe0e6"/><stop offset="0.45" stop-color="#ff8fa6"/><stop offset="0.85" stop-color="#f0506e"/>
    <stop offset="1" stop-color="#c0284e"/>
  </radialGradient>
  <radialGradient id="dropFill" cx="0.38" cy="0.6" r="0.6">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/><stop offset="0.5" stop-color="#c4e8fc" stop-opacity="0.75"/>
    <stop offset="1" stop-color="#54a3e6" stop-opacity="0.8"/>
  </radialGradient>
  <radialGradient id="sheen" cx="0.35" cy="0.3" r="0.7">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/><stop offset="0.6" stop-color="#ffffff" stop-opacity="0.35"/>
    <stop offset="0.85" stop-color="#ffffff" stop-opacity="0.15"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.7"/>
  </radialGradient>
  <radialGradient id="skinHand" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#fff0e4"/><stop offset="0.6" stop-color="#ffdfca"/><stop offset="1" stop-color="#f3bea3"/>
  </radialGradient>
  <!-- the mask stamp's hole: clear out to the middle of each edge, soft towards the corners, which stay opaque -->
  <radialGradient id="stampHole" cx="0.5" cy="0.5" r="0.65">
    <stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.77" stop-color="#fff" stop-opacity="0"/>
    <stop offset="1" stop-color="#fff" stop-opacity="1"/>
  </radialGradient>
  <radialGradient id="ringFill" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0.6" stop-color="#ffe58a" stop-opacity="0"/><stop offset="0.78" stop-color="#ffe58a" stop-opacity="0.9"/>
    <stop offset="0.86" stop-color="#ffffff" stop-opacity="1"/><stop offset="1" stop-color="#ff8fbb" stop-opacity="0"/>
  </radialGradient>
"""

out = []
add = out.append


def group(gid, body):
    add(f'  <g id="{gid}">\n{body}\n  </g>')


# ------------------------------------------------------------------ the head towel
group("headTowel", """
    <!-- a rose spa towel wrapped round her hair, its two ends twisted across her forehead; a lock of auburn hair
         peeks out at each temple -->
    <path d="M 246,262 C 228,276 222,300 228,326 C 232,340 240,346 248,348 C 244,330 246,306 258,290 C 266,280 276,274 286,270 Z"
          fill="url(#hairLock)" stroke="#5e2414" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="M 510,262 C 528,276 534,300 528,326 C 524,340 516,346 508,348 C 512,330 510,306 498,290 C 490,280 480,274 470,270 Z"
          fill="url(#hairLock)" stroke="#5e2414" stroke-width="2.2" stroke-linejoin="round"/>
    <path d="M 240,296 C 242,284 250,276 260,272 M 516,296 C 514,284 506,276 496,272" fill="none" stroke="#ffd6b5"
          stroke-width="2.6" stroke-linecap="round" opacity="0.8"/>
    <!-- a soft shadow where the wrap meets her forehead -->
    <path d="M 232,304 C 270,284 326,266 378,266 C 430,266 486,284 524,304" fill="none" stroke="#d98a7a"
          stroke-width="14" stroke-linecap="round" opacity="0.3" filter="url(#soft4)"/>
    <!-- the dome of the wrap -->
    <path d="M 208,300 C 190,240 204,160 250,116 C 290,80 336,64 384,64 C 434,64 480,80 518,116
             C 562,160 574,240 556,300 C 540,290 524,280 500,272 L 260,272 C 238,280 222,290 208,300 Z"
          fill="url(#towelFill)" stroke="#b82d6f" stroke-width="3" stroke-linejoin="round"/>
    <path d="M 226,222 C 250,170 300,136 360,128 M 238,176 C 270,130 320,104 380,100 M 540,214 C 520,170 484,142 440,130"
          fill="none" stroke="#f0569a" stroke-width="3" stroke-linecap="round" opacity="0.3"/>
    <ellipse cx="290" cy="132" rx="44" ry="16" fill="#ffffff" opacity="0.7" transform="rotate(-30 290 132)"/>
    <!-- the right end rolls over to the left and down to her temple -->
    <path d="M 548,206 C 500,196 430,208 384,236 C 344,258 290,270 226,300 C 216,304 210,298 214,288
             C 226,262 258,246 296,234 C 340,220 372,200 410,180 C 456,160 514,166 552,184 C 560,190 558,204 548,206 Z"
          fill="url(#towelBand)" stroke="#b82d6f" stroke-width="2.6" stroke-linejoin="round"/>
    <!-- the left end rolls over it to the right -->
    <path d="M 214,206 C 262,196 330,210 372,238 C 410,262 466,272 530,300 C 540,304 546,298 542,288
             C 530,262 498,246 460,234 C 416,220 386,200 348,180 C 302,160 244,166 210,184 C 202,190 204,204 214,206 Z"
          fill="url(#towelBand)" stroke="#b82d6f" stroke-width="2.6" stroke-linejoin="round"/>
    <path d="M 226,190 C 270,178 320,186 356,204 M 396,236 C 430,256 470,266 520,284" fill="none" stroke="#ffffff"
          stroke-width="4" stroke-linecap="round" opacity="0.85"/>
    <path d="M 240,214 C 284,210 326,224 362,246 M 404,258 C 440,274 484,284 526,296" fill="none" stroke="#f0569a"
          stroke-width="2" stroke-linecap="round" opacity="0.35"/>
    <path d="M 470,182 C 500,178 526,182 544,192" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
    <!-- terry loops -->
    <g fill="#f0569a" opacity="0.22">
      <circle cx="300" cy="94" r="2"/><circle cx="340" cy="84" r="2"/><circle cx="420" cy="84" r="2"/><circle cx="460" cy="96" r="2"/>
      <circle cx="500" cy="130" r="2"/><circle cx="262" cy="136" r="2"/><circle cx="520" cy="160" r="2"/><circle cx="250" cy="160" r="2"/>
    </g>
""")

# ------------------------------------------------------------------ dirt: soft smudges and a tired dullness
random.seed(7)
sm = []
for (x, y, rx, ry, rot) in [(300, 300, 46, 22, -12), (452, 292, 40, 20, 10), (268, 488, 40, 30, 20), (490, 480, 42, 28, -20),
                            (378, 566, 22, 10, 0), (402, 448, 18, 24, 10), (330, 330, 24, 12, 0), (250, 420, 18, 34, 8),
                            (510, 410, 16, 30, -6), (440, 520, 20, 12, -20)]:
    sm.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#smudge)" transform="rotate({rot} {x} {y})"/>')
strokes = ('<path d="M 254,476 C 268,466 286,466 300,474 M 470,470 C 484,462 500,462 514,472 M 284,294 C 300,286 318,286 330,292'
           ' M 436,288 C 450,282 466,284 476,292" fill="none" stroke="#806860"'
           ' stroke-width="7" stroke-linecap="round" opacity="0.22" filter="url(#soft2)"/>')
group("dirt", f"""
    <g mask="url(#dullSkin)">
      <!-- a grey tiredness over all her skin; washing it off brightens her -->
      <rect x="200" y="150" width="360" height="470" fill="#9a8a98" opacity="0.13"/>
      <g filter="url(#soft4)">{''.join(sm)}</g>
      {strokes}
    </g>
""")

# ------------------------------------------------------------------ face dots: a rash of little red dots on cheeks, chin and forehead
random.seed(11)
dots = []
def scatter(cx, cy, rx, ry, n):
    for _ in range(n):
        a = random.random() * 2 * math.pi
        r = math.sqrt(random.random())
        x, y = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
        s = 2.4 + random.random() * 2.2
        dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{s * 1.8:.1f}" fill="url(#dotFill)"/>'
                    f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{s * 0.55:.1f}" fill="#e0707e" opacity="0.45"/>')
scatter(275, 478, 40, 28, 10)
scatter(482, 478, 40, 28, 10)
scatter(378, 290, 70, 16, 6)
scatter(378, 566, 28, 10, 4)
group("faceDots", f'<g mask="url(#skin)">{"".join(dots)}</g>')

# ------------------------------------------------------------------ nose dots: tiny blackheads on her nose
random.seed(5)
nd = []
for _ in range(8):
    a = random.random() * math.pi + math.pi * 0.0
    x = 378 + (random.random() - 0.5) * 36
    y = 446 + (random.random() - 0.5) * 22
    r = 1.1 + random.random() * 0.7
    nd.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 1.9:.1f}" fill="url(#noseFill)" opacity="0.7"/>'
              f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.6:.1f}" fill="#7a5050" opacity="0.45"/>')
group("noseDots", f'<g mask="url(#skin)">{"".join(nd)}</g>')

# ------------------------------------------------------------------ the three masks, each covering her skin but eyes and lips
def mask(gid, fill, texture):
    group(gid, f"""
    <g mask="url(#maskArea)">
      <rect x="200" y="150" width="360" height="470" fill="url(#{fill})"/>
      {texture}
      <rect x="200" y="150" width="360" height="470" fill="url(#maskShade)"/>
      <ellipse cx="300" cy="300" rx="54" ry="22" fill="#ffffff" opacity="0.45" transform="rotate(-18 300 300)"/>
      <ellipse cx="262" cy="452" rx="16" ry="9" fill="#ffffff" opacity="0.55"/>
      <ellipse cx="474" cy="458" rx="10" ry="6" fill="#ffffff" opacity="0.4"/>
    </g>""")

random.seed(3)
flecks = ''.join(f'<circle cx="{220 + random.random() * 320:.1f}" cy="{200 + random.random() * 400:.1f}" r="{1.2 + random.random() * 2.2:.1f}"'
                 f' fill="{random.choice(["#42bb9c", "#22806f", "#ecfdf5"])}" opacity="0.55"/>' for _ in range(140))
swirls = ('<path d="M 260,330 C 300,320 340,336 380,326 C 420,316 460,332 500,324 M 250,520 C 280,512 300,530 330,520'
          ' M 430,520 C 460,510 480,528 510,518 M 340,290 C 370,280 400,296 430,286" fill="none" stroke="#ffffff"'
          ' stroke-width="4" stroke-linecap="round" opacity="0.35"/>')
mask("mask1", "mint", flecks + swirls)
random.seed(4)
seeds = ''.join(f'<ellipse cx="{220 + random.random() * 320:.1f}" cy="{200 + random.random() * 400:.1f}" rx="1.6" ry="2.6"'
                f' fill="#fff5e0" opacity="0.8" transform="rotate({random.random() * 180:.0f} 0 0)"/>' for _ in range(0))
creamy = ('<path d="M 256,340 C 296,326 336,346 376,334 C 416,322 456,342 498,330 M 262,420 C 290,410 320,426 344,414'
          ' M 414,414 C 440,404 470,420 494,410 M 300,548 C 330,538 356,552 380,542 C 404,532 430,546 456,538"'
          ' fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.45"/>'
          '<path d="M 270,360 C 300,350 330,364 360,354 M 400,362 C 432,352 462,366 490,356" fill="none"'
          ' stroke="#f0569a" stroke-width="3" stroke-linecap="round" opacity="0.25"/>')
mask("mask2", "rose", creamy)
random.seed(6)
glints = ''.join(f'<circle cx="{230 + random.random() * 300:.1f}" cy="{210 + random.random() * 380:.1f}" r="{1 + random.random() * 1.6:.1f}"'
                 f' fill="#ffffff" opacity="0.8"/>' for _ in range(50))
honey = ('<path d="M 256,330 C 300,318 340,338 378,326 C 420,314 460,334 500,322 M 270,500 C 300,490 330,506 356,496'
         ' M 402,496 C 430,486 460,502 488,492" fill="none" stroke="#e89a1f" stroke-width="3" stroke-linecap="round"'
         ' opacity="0.3"/>')
mask("mask3", "honey", glints + honey)

# ------------------------------------------------------------------ dark circles under both eyes
def circle_pair():
    s = []
    for cx, sign in ((EYE_L[0], -1), (EYE_R[0], 1)):
        # a crescent hugging the lower lid, thickest below the iris, rising to the outer corner
        ox = cx + 54 * sign
        ix = cx - 46 * sign
        s.append(f'<path d="M {ix},430 C {ix + 20 * sign},446 {cx - 10 * sign},452 {cx},452 C {cx + 30 * sign},452 {ox - 8 * sign},440 {ox},414'
                 f' C {ox + 4 * sign},440 {cx + 34 * sign},474 {cx},474 C {cx - 28 * sign},474 {ix + 6 * sign},458 {ix},430 Z"'
                 f' fill="#8a6a78" opacity="0.22"/>')
        s.append(f'<ellipse cx="{cx}" cy="456" rx="44" ry="16" fill="url(#circle)"/>')
    return ''.join(s)
group("eyeCircles", f'<g mask="url(#skin)" filter="url(#soft4)">{circle_pair()}</g>')

# ------------------------------------------------------------------ stray brow hairs, one picture each, centred on its place
# (dx, dy) of the hair's root from its picture centre and the tip's offset from the root, in SVG units
HAIRS = {
    1: (321, 317, (0, 4), (6, -16)),
    2: (279, 311, (0, 4), (-2, -17)),
    3: (248, 315, (2, 6), (-12, -12)),
    4: (309, 330, (0, -4), (4, 15)),
    5: (432, 317, (0, 4), (-6, -16)),
    6: (472, 311, (0, 4), (2, -17)),
    7: (496, 313, (-2, 6), (13, -12)),
    8: (440, 330, (0, -4), (-4, 15)),
}
for n, (x, y, (dx, dy), (tx, ty)) in HAIRS.items():
    rx, ry = x + dx, y + dy
    ex, ey = rx + tx, ry + ty
    mx, my = rx + tx * 0.5 + ty * 0.18, ry + ty * 0.5 - tx * 0.18
    group(f"hair{n}", f'<path d="M {rx},{ry} Q {mx:.1f},{my:.1f} {ex},{ey}" fill="none" stroke="#6a3c2c" stroke-width="3"'
                      f' stroke-linecap="round"/><path d="M {rx},{ry} Q {mx:.1f},{my:.1f} {ex},{ey}" fill="none"'
                      f' stroke="#9c6040" stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>')

# ------------------------------------------------------------------ a pimple, and the pink spot it leaves; both drawn about (0, 0)
group("pimple", """
    <circle cx="0" cy="0" r="20" fill="url(#pimpleHalo)"/>
    <path d="M -10,3 C -10,-6 -5,-11 0,-11 C 5,-11 10,-6 10,3 C 7,7 -7,7 -10,3 Z" fill="url(#pimpleFill)"
          stroke="#d9606f" stroke-width="1.6"/>
    <ellipse cx="-3" cy="-5" rx="3.6" ry="2.4" fill="#ffffff" opacity="0.85"/>
""")
group("spot", """
    <ellipse cx="0" cy="0" rx="11" ry="9" fill="url(#spotFill)"/>
""")
group("pop", """
    <circle cx="0" cy="0" r="18" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.9"/>
    <circle cx="0" cy="0" r="18" fill="none" stroke="#ff8fbb" stroke-width="1.6"/>
    <g fill="#ffe58a" stroke="#e89a1f" stroke-width="0.8">
      <path d="M 0,-30 L 3,-24 L 0,-20 L -3,-24 Z"/><path d="M 0,30 L 3,24 L 0,20 L -3,24 Z"/>
      <path d="M -30,0 L -24,3 L -20,0 L -24,-3 Z"/><path d="M 30,0 L 24,3 L 20,0 L 24,-3 Z"/>
    </g>
    <g fill="#ffffff"><circle cx="-16" cy="-16" r="3"/><circle cx="16" cy="-16" r="2.4"/><circle cx="16" cy="16" r="3"/><circle cx="-16" cy="16" r="2.4"/></g>
""")
group("marker", """
    <circle cx="0" cy="0" r="52" fill="url(#ringFill)"/>
    <circle cx="0" cy="0" r="44" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="14 9" stroke-linecap="round"/>
    <circle cx="0" cy="0" r="44" fill="none" stroke="#ff8fbb" stroke-width="2" stroke-dasharray="14 9" stroke-linecap="round"/>
    <g fill="#fff8d1" stroke="#e89a1f" stroke-width="1.2">
      <path d="M 0,-58 L 4,-50 L 0,-42 L -4,-50 Z"/><path d="M 0,58 L 4,50 L 0,42 L -4,50 Z"/>
      <path d="M -58,0 L -50,4 L -42,0 L -50,-4 Z"/><path d="M 58,0 L 50,4 L 42,0 L 50,-4 Z"/>
    </g>
""")

# ------------------------------------------------------------------ slices on her eyes, one pair per plate; drawn about (0, 0)
def slice_face(kind, r):
    if kind == 1:  # cucumber
        seeds = ''.join(f'<ellipse cx="{math.cos(a) * r * 0.32:.1f}" cy="{math.sin(a) * r * 0.32:.1f}" rx="{r * 0.07:.1f}" ry="{r * 0.035:.1f}"'
                        f' fill="#e9f9cf" stroke="#8ccb65" stroke-width="0.8" transform="rotate({math.degrees(a):.0f} {math.cos(a) * r * 0.32:.1f} {math.sin(a) * r * 0.32:.1f})"/>'
                        for a in [i * math.pi / 4 for i in range(8)])
        return (f'<circle r="{r}" fill="url(#cuke)" stroke="#2f6b40" stroke-width="2.4"/>'
                f'<circle r="{r * 0.56}" fill="none" stroke="#bfe890" stroke-width="2" opacity="0.9"/>{seeds}'
                f'<path d="M {-r * 0.62},{-r * 0.42} C {-r * 0.4},{-r * 0.7} {-r * 0.05},{-r * 0.76} {r * 0.2},{-r * 0.66}" fill="none" stroke="#ffffff" stroke-width="{r * 0.1:.1f}" stroke-linecap="round" opacity="0.75"/>')
    if kind == 2:  # lemon
        segs = ''.join(f'<path d="M 0,0 L {math.cos(a - 0.3) * r * 0.74:.1f},{math.sin(a - 0.3) * r * 0.74:.1f} A {r * 0.74:.1f} {r * 0.74:.1f} 0 0 1 {math.cos(a + 0.3) * r * 0.74:.1f},{math.sin(a + 0.3) * r * 0.74:.1f} Z"'
                       f' fill="#ffe58a" stroke="#fffbe6" stroke-width="2"/>' for a in [i * math.pi / 4 + 0.39 for i in range(8)])
        return (f'<circle r="{r}" fill="url(#lemon)" stroke="#a5620f" stroke-width="2.4"/>'
                f'<circle r="{r * 0.84}" fill="#fff8d1"/>{segs}<circle r="{r * 0.09}" fill="#fffbe6"/>'
                f'<path d="M {-r * 0.62},{-r * 0.42} C {-r * 0.4},{-r * 0.7} {-r * 0.05},{-r * 0.76} {r * 0.2},{-r * 0.66}" fill="none" stroke="#ffffff" stroke-width="{r * 0.1:.1f}" stroke-linecap="round" opacity="0.8"/>')
    # strawberry, cut across: a heart of red with a pale heart inside and little seeds
    h = r
    heart = f'M 0,{h * 0.92} C {-h * 0.5},{h * 0.6} {-h * 1.0},{h * 0.2} {-h * 0.96},{-h * 0.3} C {-h * 0.92},{-h * 0.78} {-h * 0.42},{-h * 0.98} 0,{-h * 0.74} C {h * 0.42},{-h * 0.98} {h * 0.92},{-h * 0.78} {h * 0.96},{-h * 0.3} C {h * 1.0},{h * 0.2} {h * 0.5},{h * 0.6} 0,{h * 0.92} Z'
    seeds = ''.join(f'<ellipse cx="{x * h:.1f}" cy="{y * h:.1f}" rx="{h * 0.04:.1f}" ry="{h * 0.07:.1f}" fill="#fff5e0" opacity="0.9"/>'
                    for x, y in [(-0.6, -0.2), (0.6, -0.2), (-0.4, 0.3), (0.4, 0.3), (0, 0.6), (-0.75, -0.55), (0.75, -0.55), (-0.3, -0.62), (0.3, -0.62)])
    return (f'<path d="{heart}" fill="url(#berry)" stroke="#b82d6f" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="{heart}" fill="#ffe0e6" opacity="0.85" transform="scale(0.5) translate(0 -6)"/>{seeds}'
            f'<path d="M {-h * 0.6},{-h * 0.5} C {-h * 0.45},{-h * 0.72} {-h * 0.2},{-h * 0.78} {-h * 0.05},{-h * 0.66}" fill="none" stroke="#ffffff" stroke-width="{h * 0.1:.1f}" stroke-linecap="round" opacity="0.8"/>')

for k in (1, 2, 3):
    group(f"faceSlice{k}", slice_face(k, 50))
    group(f"plateSlice{k}", f'<g transform="scale(0.38 0.38)">{slice_face(k, 50)}</g>'
                            f'<ellipse cx="0" cy="{50 * 0.4 + 3}" rx="15" ry="3" fill="#2f6b40" opacity="0.18"/>')

# ------------------------------------------------------------------ a water drop, foam, the hand, and the mechanisms; drawn about (0, 0)
group("drop", """
    <path d="M 0,-17 C 4,-10 12,-2 12,6 C 12,13 6,18 0,18 C -6,18 -12,13 -12,6 C -12,-2 -4,-10 0,-17 Z" fill="url(#dropFill)"
          stroke="#2f69ad" stroke-width="1.4" stroke-opacity="0.6"/>
    <ellipse cx="-4" cy="4" rx="3" ry="5" fill="#ffffff" opacity="0.9"/>
    <circle cx="4" cy="11" r="1.6" fill="#ffffff" opacity="0.7"/>
""")

def foam(tint, line, seed):
    random.seed(seed)
    parts = []
    blobs = [(-22, 6, 24), (14, 10, 26), (-4, -16, 22), (26, -14, 16), (-34, -14, 14), (0, 26, 16), (34, 18, 13), (-30, 28, 11)]
    for x, y, r in blobs:
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.7" stroke="{line}" stroke-width="1.6"/>')
    for x, y, r in blobs:
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#sheen)"/>')
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r * 0.86:.1f}" fill="none" stroke="{tint}" stroke-width="{r * 0.16:.1f}" opacity="0.45"/>')
        parts.append(f'<ellipse cx="{x - r * 0.38:.1f}" cy="{y - r * 0.4:.1f}" rx="{r * 0.26:.1f}" ry="{r * 0.16:.1f}" fill="#ffffff" transform="rotate(-30 {x - r * 0.38:.1f} {y - r * 0.4:.1f})"/>')
    return ''.join(parts)

group("bubble1", foam("#ff8fbb", "#f0569a", 1))
group("bubble2", foam("#84dfc0", "#42bb9c", 2))
group("bubble3", foam("#bf9cf0", "#9668d8", 3))

group("hand", """
    <!-- an open helping hand, palm towards her face, fingers up; the finger is at its middle -->
    <path d="M -40,96 C -44,70 -50,44 -62,20 C -72,0 -84,-14 -80,-24 C -76,-34 -62,-30 -54,-20 L -40,-2
             L -44,-62 C -45,-74 -30,-76 -28,-64 L -22,-18 L -20,-80 C -20,-92 -4,-92 -4,-80 L -2,-18 L 4,-74
             C 6,-86 22,-84 20,-72 L 16,-16 L 26,-58 C 29,-70 44,-66 41,-54 L 30,2 C 34,26 32,52 26,96 Z"
          fill="url(#skinHand)" stroke="#b96b5e" stroke-width="3" stroke-linejoin="round"/>
    <path d="M -22,-18 L -24,-4 M -2,-18 L -2,-2 M 16,-16 L 14,0" fill="none" stroke="#e89c86" stroke-width="2.4"
          stroke-linecap="round"/>
    <path d="M -30,30 C -16,40 6,40 20,30" fill="none" stroke="#e89c86" stroke-width="2.4" stroke-linecap="round" opacity="0.8"/>
    <g fill="#ffffff" opacity="0.6"><ellipse cx="-32" cy="-56" rx="3" ry="6"/><ellipse cx="-12" cy="-72" rx="3" ry="6"/>
      <ellipse cx="10" cy="-66" rx="3" ry="6"/><ellipse cx="32" cy="-54" rx="3" ry="5"/></g>
    <g fill="#ffc9de" stroke="#f0569a" stroke-width="1.2"><ellipse cx="-36" cy="-69" rx="5" ry="3.4"/><ellipse cx="-12" cy="-85" rx="5" ry="3.4"/>
      <ellipse cx="12" cy="-79" rx="5" ry="3.4"/><ellipse cx="34" cy="-62" rx="4.6" ry="3"/></g>
    <!-- a lilac sleeve cuff -->
    <path d="M -48,92 C -20,84 18,84 36,92 L 40,118 C 14,110 -22,110 -50,118 Z" fill="#dfcafa" stroke="#6540a3"
          stroke-width="2.6" stroke-linejoin="round"/>
    <path d="M -44,98 C -20,92 14,92 34,98" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
""")

group("dummyBrush", """
    <!-- opaque corners round a soft transparent disc: a stamp of it wipes a round hole. Its size is also the box of
         every face checkpoint, so it decides how much of her face a mask needs before it counts as done -->
    <rect x="-48" y="-48" width="96" height="96" fill="url(#stampHole)"/>
""")
group("dummyFace", """
    <rect x="-250" y="-400" width="500" height="800" rx="60" fill="#ffffff" opacity="0.25" stroke="#b82d6f" stroke-width="4"/>
""")
group("dummyTip", """
    <rect x="-40" y="-40" width="80" height="80" rx="12" fill="#ffffff" opacity="0.3" stroke="#b82d6f" stroke-width="3"/>
""")

# ------------------------------------------------------------------ for the contact sheet only: treatments half done
STROKES = ("M 250,330 C 300,300 350,330 400,300 C 440,280 480,300 510,320 M 250,420 C 280,470 300,520 340,560"
           " M 500,420 C 470,470 450,520 410,560")
add(f'''  <mask id="halfStrokes" maskUnits="userSpaceOnUse" x="0" y="-200" width="768" height="1400">
    <path d="{STROKES}" fill="none" stroke="#fff" stroke-width="62" stroke-linecap="round" stroke-linejoin="round" filter="url(#soft2)"/>
  </mask>
  <mask id="leftWiped" maskUnits="userSpaceOnUse" x="0" y="-200" width="768" height="1400">
    <rect x="0" y="-200" width="768" height="1400" fill="#fff"/>
    <path d="M 236,444 C 270,470 310,470 346,440" fill="none" stroke="#000" stroke-width="46" stroke-linecap="round"/>
  </mask>''')
group("mask1Half", '<g mask="url(#halfStrokes)"><use xlink:href="#mask1"/></g>')
group("mask2Half", '<g mask="url(#halfStrokes)"><use xlink:href="#mask2"/></g>')
group("eyeCirclesHalf", '<g mask="url(#leftWiped)"><use xlink:href="#eyeCircles"/></g>')

svg = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by draw_face.py: what the spa lays on Emma's face, in the spa layer's coordinates (SVG y = 1024 - scene y).
     Small pieces (pimple, drop, foam, slices, hand) are drawn about (0, 0) and exported with the option svg. -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="768" height="1280" viewBox="0 -128 768 1280">
  <defs>{DEFS}
  </defs>
{chr(10).join(out)}
</svg>
'''
(HERE / "face.svg").write_text(svg)
