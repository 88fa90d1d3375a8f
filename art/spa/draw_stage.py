#!/usr/bin/env python3
"""Writes stage.tsv: the spa composed as the game shows it, before, during and after each treatment."""
from pathlib import Path

HERE = Path(__file__).resolve().parent
PIMPLES = [(447, 734), (368, 669), (479, 568), (289, 544), (353, 455)]
HAIRS = [(321, 707), (279, 713), (248, 709), (309, 694), (432, 707), (472, 715), (496, 711), (440, 694)]
BUBBLES = [(286, 744), (340, 750), (383, 751), (431, 745), (372, 698), (377, 636), (376, 580), (329, 564), (269, 555),
           (420, 564), (473, 547), (292, 508), (321, 458), (380, 450), (437, 460), (467, 505)]
DROPS = [(287.16, 750.61), (335.08, 768.58), (444.9, 760.59), (360.04, 721.66), (341.07, 570.9), (387.99, 771.57),
         (391.99, 682.72), (443.9, 567.91), (375.01, 631.8), (482.84, 563.91), (265.19, 568.91), (304.13, 556.93),
         (460.87, 529.97), (401.97, 590.87), (283.17, 526.98), (442.9, 501.02), (312.12, 503.01), (404.97, 740.62)]


def face(dirt=True, dots=True, nose=True, hairs=8, pimples="pimple", circles=True, eyes="open", masks=(), extra=(),
         bubbles=0, drops=False, cucumbers=0):
    rows = ["Spa_Background.png        384,512  scale=1,1.3", "Spa_Face_With_Body_1.png  384,512"]
    rows += [f"{m}  379,617" for m in masks]
    if dirt:
        rows.append("Spa_dirty_mask.png  379,618")
    if dots:
        rows.append("Spa_face_dot.png  379,624")
    if nose:
        rows.append("Spa_nose_dot.png  389,619")
    for i, (x, y) in enumerate(HAIRS[:hairs]):
        rows.append(f"Spa_EyeBrow{i + 1}.png  {x},{y}")
    if pimples:
        for x, y in PIMPLES:
            rows.append(f"{'Spa_pimple.png' if pimples == 'pimple' else 'Spa_pimple_dot.png'}  {x},{y}")
    rows.append("M_EyeLashUsed0.png  378,643" if eyes == "open" else "Spa_OpenEye_1.png  378,645")
    rows.append("Spa_CharTowel.png  385,731")
    if bubbles:
        rows += [f"MS_Bubble{bubbles}.png  {x},{y}" for x, y in BUBBLES]
    if drops:
        rows += [f"HV_sprywater.png  {x},{y}" for x, y in DROPS]
    if circles:
        rows.append("Spa_eye_blackag.png  381,608")
    if cucumbers:
        rows += [f"Spa_left_cucumber_on_face{cucumbers}.png  292,637  scale=1.1,1.1",
                 f"Spa_right_cucumber_on_face{cucumbers}.png  465,643  scale=1.1,1.1"]
    return rows + list(extra)


PANEL = ["M_Bottompanel.png  385,6.6", "common_prev.png  90,-25.4", "common_next.png  650,-25.4"]
PAGES = {
    0: ["Spa_PanelTool1.png  60,137.6", "Spa_PanelTool2.png  200,137.6", "Spa_towel.png  389,67.6", "Spa_shower.png  655,181.6"],
    1: ["Spa_mask_1_bottle.png  140,117.6", "Spa_mask_1_brush.png  176,123.6", "Spa_towel.png  389,67.6", "Spa_shower.png  655,181.6"],
    2: ["Spa_pimple_remover.png  192,55.6", "Spa_PimpleRemoverBottle.png  526,162.2", "Spa_pimple_dot_remover.png  524,46.6"],
    3: ["Spa_mask_2_tube.png  140,117.6", "Spa_mask_2_tube_brush.png  176,123.6", "Spa_towel.png  389,67.6", "Spa_shower.png  655,181.6"],
    4: [f"{n}  {x},{y}" for k, (px, lx, rx, ly, ry) in enumerate([(147, 125, 170, 172.6, 172.6), (387, 367, 410, 169.6, 168.6), (629, 606, 655, 175.6, 175.6)], 1)
        for n, x, y in [("Spa_cucumber_pleat.png", px, 113.6), (f"Spa_cucumber_on_pleat_Left{k}.png", lx, ly), (f"Spa_cucumber_on_pleat_Right{k}.png", rx, ry)]],
    5: ["Spa_EyblackRemoverPanel.png  220,51.6", "Spa_tweezer.png  543,58.6"],
    6: ["Spa_mask_2_tube.png  140,117.6", "Spa_shinner_brush.png  450,84.6", "Spa_shinner_bottle.png  515,84.6"],
}


def stage(name, rows, page=None, held=()):
    out = [f"[stage {name} 768x1280 0.8]"] + rows
    if page is not None:
        out += PANEL + PAGES[page]
    out += ["Menu.png  80,1048"] + list(held)
    return "\n".join(out) + "\n"


def at(name, finger, offset):
    return f"{name}  {finger[0] + offset[0]},{finger[1] + offset[1]}"


S = ["# Written by draw_stage.py: the spa as the game composes it (spa layer positions, back to front)."]
S.append(stage("page0-before", face(), 0))
S.append(stage("page0-rub", face(eyes="shut", bubbles=1), 0, [at("Spa_Hand.png", (400, 600), (0, 0))]))
S.append(stage("page0-wash", face(eyes="shut", bubbles=1), 0,
               [at("Spa_moving_shower.png", (420, 480), (-150, -500))]))
S.append(stage("page0-dry", face(drops=True), 0, [at("Spa_moving_towel.png", (300, 560), (0, 100))]))
S.append(stage("page1-painting", face(eyes="shut", masks=["demo_mask1_half.png"]), 1,
               [at("Spa_mask_1_brush_use.png", (420, 460), (-30, 100))]))
S.append(stage("page1-mask", face(eyes="shut", masks=["Spa_mask_1_face_mask.png"]), 1,
               [at("Spa_mask_1_brush_use.png", (420, 460), (-30, 100))]))
S.append(stage("page1-washed", face(dirt=False, drops=True), 1))
S.append(stage("page2-pimples", face(dirt=False), 2, [at("Spa_moving_pimple_remover.png", (440, 470), (0, 100))]
               + [f"round-indication2.png  {x},{y}  scale=0.5,0.5" for x, y in PIMPLES]))
S.append(stage("page2-spots", face(dirt=False, pimples="spot"), 2, [at("Spa_moving_pimple_dot_remover.png", (440, 470), (35, 0))]))
S.append(stage("page3-painting", face(dirt=False, pimples=None, eyes="shut", masks=["demo_mask2_half.png"]), 3,
               [at("Spa_mask_2_tube_brush_use.png", (300, 420), (-30, 100))]))
S.append(stage("page3-mask", face(dirt=False, pimples=None, eyes="shut", masks=["Spa_mask_2_face_mask.png"]), 3,
               [at("Spa_mask_2_tube_brush_use.png", (300, 420), (-30, 100))]))
S.append(stage("page4-cucumbers", face(dirt=False, dots=False, pimples=None, eyes="shut", cucumbers=1), 4,
               [at("Spa_cucumber_on_pleat_Left2.png", (420, 300), (0, 100))]))
S.append(stage("page5-brows", face(dirt=False, dots=False, pimples=None, hairs=3), 5,
               ["Spa_tweezer_animation_1.png  500,630"]))
S.append(stage("page5-circles", face(dirt=False, dots=False, pimples=None, hairs=0, circles=False,
                                     extra=["demo_eye_circles_half.png  381,608"]), 5,
               ["demo_roller_turned.png  311,495"]))
S.append(stage("page6-mask3", face(dirt=False, dots=False, pimples=None, hairs=0, circles=False, masks=["Spa_mask_3_face_mask.png"]), 6,
               [at("Spa_Hand.png", (380, 560), (0, 30))]))
S.append(stage("after", face(dirt=False, dots=False, nose=False, pimples=None, hairs=0, circles=False), 6))
# every carried tool with a small hit box laid where its effect lands: carried offset, then the tip as drawn
TOOLS = [("Spa_mask_1_brush_use.png", (230, 420), (-30, 100), (-15, 80)),
         ("Spa_mask_2_tube_brush_use.png", (330, 420), (-30, 100), (-20, 65)),
         ("Spa_moving_pimple_remover.png", (470, 430), (0, 100), (40, 85)),
         ("Spa_moving_pimple_dot_remover.png", (590, 430), (0, 100), (35, 70)),
         ("Spa_tweezer_animation_2.png", (150, 560), (0, 100), (-60, 65)),
         ("Spa_moving_towel.png", (650, 640), (0, 100), (17, 67)),
         ("demo_roller_turned.png", (420, 700), (0, 100), (-20, 80)),
         ("Spa_moving_shower.png", (160, 180), (-150, -500), (120, 740))]
rows = []
for name, f, carry, tip in TOOLS:
    rows.append(at(name, f, carry))
    rows.append(f"pimplyeDumy.png  {f[0] + carry[0] + tip[0]},{f[1] + carry[1] + tip[1]}  scale=0.3,0.3")
S.append(stage("tips", face(), None, rows))
(HERE / "stage.tsv").write_text("\n".join(S))
