#!/usr/bin/env python3
# Writes the spa's replay scripts, in_order.replay and other_order.replay, next to this file. Positions are points of
# the level; the level shows squeezed by 0.8 about the window's centre, so they are turned into screen positions
# here. SHOTS in a script stands for the folder the pictures go to.
import os
HERE = os.path.dirname(os.path.abspath(__file__))

def S(x, y): return (round(x, 1), round(512 + 0.8 * (y - 512), 1))
def pt(x, y):
    a, b = S(x, y); return f"{a:g} {b:g}"
out = []
def L(s=""): out.append(s)
def shot(name): L(f"shot SHOTS/{name}.png")

FACE_CP = [(291.15,499.02),(343.07,719.66),(351.05,761.59),(416.95,759.59),(477.85,721.66),(242.23,595.86),(255.21,549.94),(298.14,541.95),(326.09,468.07),(415.95,459.09),(447.89,487.04),(475.85,525.98),(334.08,560.92),(372.02,446.11),(378.01,596.86),(516.78,588.87),(417.94,572.9),(402.97,717.66),(375.01,667.74),(379.01,630.8),(287.16,735.63),(475.85,565.91)]
EYE_CP = [(289.16,587.88),(511.79,624.81),(514.78,636.8),(340.07,609.84),(505.8,612.83),(246.23,607.84),(278.17,588.87),(255.21,600.85),(496.81,602.85),(476.85,590.87),(464.87,590.87),(452.89,590.87),(267.19,595.86),(486.83,594.86),(299.14,590.87),(439.91,594.86),(415.95,606.84),(329.09,603.85),(320.1,598.86),(310.12,594.86),(241.23,617.83),(427.93,600.85)]
DROPS = [(287.16,750.61),(335.08,768.58),(444.9,760.59),(360.04,721.66),(341.07,570.9),(387.99,771.57),(391.99,682.72),(443.9,567.91),(375.01,631.8),(482.84,563.91),(265.19,568.91),(304.13,556.93),(460.87,529.97),(401.97,590.87),(283.17,526.98),(442.9,501.02),(312.12,503.01),(404.97,740.62)]
PIMPLES = [(447,734),(368,669),(479,568),(289,544),(353,455)]
HAIRS = [(321,707),(279,713),(248,709),(309,694),(432,707),(472,715),(496,711),(440,694)]
H = 44
def home(x, y, drop=2.85): return (x, y - drop * H)
SOAP1 = home(60,263); TOWEL = home(389,193); SHOWER = home(655,307)
BRUSH = home(176,249); TUBE = home(140,243); PIMPLER = home(192,181); SPOTTER = home(524,172)
TWEEZER = home(543,184); ERASER = home(220,177); SHINER = home(450,210)
LEFT = [None, home(125,298), home(367,295), home(606,301)]
RIGHT = [None, home(170,298), home(410,294), home(655,301)]
NEXT = (650, -25.4); PREV = (90, -25.4)

def page(arrow, name, before=False):
    L(f"mark page {name}"); L(f"tap {pt(*arrow)}"); L("wait 0.7")
    if before: shot(f"{name}_before")

def release(settle=0.7):
    L("up"); L(f"wait {settle}")

DURING = [None]
def during():
    if DURING[0]: shot(DURING[0]); DURING[0] = None

def soap_rub(zones=((320,700),(430,700),(320,520),(430,520)), moves=90):
    L("# the soap: picked up, then rubbed over the face until its sixteen bubbles are full")
    L(f"down {pt(*SOAP1)}")
    for (x, y) in zones:
        L(f"glide {pt(x, y)} 6")
        for _ in range(moves // 30):
            L(f"glide {pt(x + 6, y + 6)} 15"); L(f"glide {pt(x, y)} 15")
        if (x, y) == zones[len(zones) // 2]: during()
    release()

def shower_wash(hold=5.0, water=(378, 620)):
    L("# the shower: its water held over the face")
    L(f"down {pt(*SHOWER)}")
    L(f"glide {pt(water[0] + 30, water[1] - 240)} 20")
    if DURING[0]: L("wait 0.4"); during()
    L(f"wait {hold}")
    release()

def towel_dry(drops=DROPS):
    L("# the towel over every drop")
    L(f"down {pt(*TOWEL)}")
    for i, (x, y) in enumerate(drops):
        L(f"glide {pt(x - 18, y - 168)} 4")
        if i == len(drops) // 2: during()
    release()

def mask(tool_home, offset, checkpoints=FACE_CP, steps=3):
    L(f"down {pt(*tool_home)}")
    for i, (x, y) in enumerate(checkpoints):
        L(f"glide {pt(x - offset[0], y - offset[1])} {steps}")
        if i == 4: during()
    release()

def pimples(spots=PIMPLES, tool=PIMPLER, tip=(40, 185)):
    L(f"down {pt(*tool)}")
    for i, (x, y) in enumerate(spots):
        L(f"glide {pt(x - tip[0], y - tip[1])} 5")
        if i == 2: during()
    release()

def cucumbers():
    L(f"down {pt(*LEFT[1])}"); L(f"glide {pt(292, 637 - 100)} 8"); release()
    L(f"down {pt(*RIGHT[1])}"); L(f"glide {pt(465, 643 - 100)} 8"); L("wait 1"); during(); release(1.5)

def hairs(hs=HAIRS):
    L(f"down {pt(*TWEEZER)}")
    for i, (x, y) in enumerate(hs):
        L(f"glide {pt(x + 60, y - 165)} 5")
        if i == 3: during()
    release()

def eye_circles(cps=EYE_CP):
    L(f"down {pt(*ERASER)}")
    for i, (x, y) in enumerate(sorted(cps, key=lambda p: p[0])):
        L(f"glide {pt(x + 20, y - 180)} 3")
        if i == 10: during()
    release()

def shine(moves=60):
    L(f"down {pt(*SHINER)}")
    L(f"glide {pt(378, 600)} 10")
    for _ in range(moves // 20):
        L(f"glide {pt(420, 640)} 10"); L(f"glide {pt(340, 580)} 10")
        during()
    release()


def write(name):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(out) + "\n")


def in_order():
    out.clear()
    L("# The whole spa in page order, by touches alone: every treatment is finished once and the level celebrates.")
    L("# Generated positions: a point (x, y) of the level shows at (x, 512 + 0.8 (y - 512)) on screen.")
    L("# From the title through Play and Skip to the village, and into house 1.")
    L("wait 5"); L("tap 236 462"); L("wait 1.5"); L("tap 689 957"); L("wait 5.5"); L("tap 326 243")
    L("wait 1.3"); shot("0_entry")
    L("mark deaf"); L(f"tap {pt(*SOAP1)}")
    L("wait 4"); shot("0_ready")
    L("mark page 0")
    DURING[0] = "0_soap_during"; soap_rub(); shot("0_soap")
    DURING[0] = "0_washed_during"; shower_wash(); shot("0_washed")
    DURING[0] = "0_dried_during"; towel_dry(); shot("0_dried")
    page(NEXT, "1", before=True)
    L("# mask 1"); DURING[0] = "1_mask_during"; mask(BRUSH, (-45, 180)); shot("1_mask")
    DURING[0] = "1_washed_during"; shower_wash(1.5); shot("1_washed")
    DURING[0] = "1_dried_during"; towel_dry(); shot("1_dried")
    page(NEXT, "2", before=True)
    L("# pimples, then the spots they leave"); DURING[0] = "2_pimples_during"; pimples(); shot("2_pimples")
    DURING[0] = "2_spots_during"; pimples(tool=SPOTTER, tip=(35, 170)); shot("2_spots")
    page(NEXT, "3", before=True)
    L("# mask 2"); DURING[0] = "3_mask_during"; mask(BRUSH, (-50, 165)); shot("3_mask")
    DURING[0] = "3_washed_during"; shower_wash(1.5); shot("3_washed")
    DURING[0] = "3_dried_during"; towel_dry(); shot("3_dried")
    page(NEXT, "4", before=True)
    L("# a slice on each eye"); DURING[0] = "4_cucumbers_during"; cucumbers(); shot("4_cucumbers")
    page(NEXT, "5", before=True)
    L("# the stray brow hairs, then the dark circles"); DURING[0] = "5_hairs_during"; hairs(); shot("5_hairs")
    DURING[0] = "5_circles_during"; eye_circles(); shot("5_circles")
    page(NEXT, "6", before=True)
    L("# mask 3 rubbed in by hand, then the shine"); DURING[0] = "6_mask_during"; mask(TUBE, (0, 50)); shot("6_mask")
    DURING[0] = "6_shine_during"; shine(); shot("6_shine")
    L("wait 2"); shot("6_after")
    L("mark back"); L("back"); L("wait 1.5")
    write('in_order.replay')


def other_order():
    out.clear()
    L("# The whole spa by touches alone, the pages taken from the last back to the first, and treatments broken off")
    L("# midway and taken up again: each treatment still counts once, and the level celebrates once.")
    L("# Generated positions: a point (x, y) of the level shows at (x, 512 + 0.8 (y - 512)) on screen.")
    L("wait 5"); L("tap 236 462"); L("wait 1.5"); L("tap 689 957"); L("wait 5.5"); L("tap 326 243")
    L("# While she speaks, nothing answers: a soap, the next arrow, the back key.")
    L("wait 1.5"); L("mark deaf"); L(f"tap {pt(*SOAP1)}"); L(f"tap {pt(*NEXT)}"); L("back")
    L("wait 1.5"); L(f"tap {pt(*SOAP1)}"); L(f"tap {pt(*NEXT)}")
    L("wait 1.6"); L("mark awake")
    L("# page 0, broken off: a little soap, a little water")
    soap_rub(zones=((320,700),(430,700)), moves=30)
    shower_wash(1.0)
    shot("a_page0_broken")
    for p in range(1, 7):
        page(NEXT, str(p))
    L("# page 6: mask 3 given up after a few strokes (it is wiped), then rubbed in whole; then the shine")
    L(f"down {pt(*TUBE)}")
    for (x, y) in FACE_CP[:3]: L(f"glide {pt(x, y - 50)} 3")
    release()
    shot("b_mask3_wiped")
    mask(TUBE, (0, 50))
    shine()
    page(PREV, "5")
    L("# page 5: half the circles, the hairs, then the rest of the circles")
    eye_circles(EYE_CP[:8])
    hairs()
    eye_circles()
    page(PREV, "4")
    L("# page 4: one slice, then away and back: the slice returns to its plate")
    L(f"down {pt(*LEFT[2])}"); L(f"glide {pt(292, 637 - 100)} 8"); release()
    page(PREV, "3"); page(NEXT, "4")
    shot("c_slices_back")
    L(f"down {pt(*RIGHT[3])}"); L(f"glide {pt(465, 643 - 100)} 8"); release()
    L(f"down {pt(*LEFT[1])}"); L(f"glide {pt(292, 637 - 100)} 8"); release(2.5)
    page(PREV, "3")
    L("# page 3: mask 2, its wash, its drying")
    mask(BRUSH, (-50, 165)); shower_wash(1.5); towel_dry()
    page(PREV, "2")
    L("# page 2: two pimples, then the other three, then the spots")
    pimples(spots=PIMPLES[:2]); pimples(spots=PIMPLES[2:]); pimples(tool=SPOTTER, tip=(35, 170))
    page(PREV, "1")
    L("# page 1: half of mask 1, away and back, then all of it; its wash broken off, so the mask is painted again")
    L(f"down {pt(*BRUSH)}")
    for (x, y) in FACE_CP[:4]: L(f"glide {pt(x + 45, y - 180)} 3")
    release()
    page(NEXT, "2"); page(PREV, "1")
    mask(BRUSH, (-45, 180))
    shower_wash(0.1)
    shot("d_wash1_broken")
    mask(BRUSH, (-45, 180))
    L("mark wash again")
    DURING[0] = "d_wash1_again"; shower_wash(1.5)
    towel_dry()
    page(PREV, "0")
    L("# page 0: the soap until its bubbles are full, the wash, the drying")
    soap_rub(); shower_wash(); towel_dry()
    L("wait 1"); shot("e_done")
    L("# more play after the celebration changes nothing")
    L(f"tap {pt(*SOAP1)}"); L("wait 1")
    L("mark menu"); L("tap 80 940.8"); L("wait 2")
    write('other_order.replay')


if __name__ == "__main__":
    in_order()
    other_order()
