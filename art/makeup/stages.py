"""Writes stage.tsv: the makeup table as the phone shows it, page by page, and Emma's faces.

Screen stages are 768 x 1280 at true proportion: a point of the 768 x 1024 design space at design y d stands at
stage y 1.25 d - 128; the character layer (squeezed 0.8, lowered 101.2) puts its y at stage y - 126.5. Pictures the
game shows at (1, 0.8) appear at their own proportion; those it leaves at (1, 1) are stretched 1.25 times.
"""
import draw

# tool: (picture, home, page)
TOOLS = [("M_PanelTool1.png", (363, 184), 0)]
TOOLS += [("M_PanelTool2.png", (56, 180), 1)] + [(f"M_PanelTool{s + 2}.png", (x, 180), 1)
                                                  for s, x in zip(range(1, 5), (215, 369, 526, 680))]
TOOLS += [("M_PanelTool2.png", (56, 180), 2)] + [(f"M_PanelTool{s + 6}.png", (x, 180), 2)
                                                  for s, x in zip(range(1, 5), (215, 369, 526, 680))]
TOOLS += [("M_PanelTool2.png", (65, 180), 3), ("M_PanelTool11.png", (325, 208), 3), ("M_PanelTool12.png", (603, 212), 3)]
TOOLS += [("M_PanelTool2.png", (65, 180), 4)] + [(f"M_PanelTool{c + 12}.png", (x, 190), 4)
                                                  for c, x in zip(range(1, 5), (169, 242, 316, 394))]
TOOLS += [("M_PanelTool2.png", (65, 180), 5), ("M_PanelTool17.png", (325, 208), 5), ("M_PanelTool18.png", (603, 212), 5)]
HOMES = (172, 248, 330, 401, 474, 547, 626, 707)
TOOLS += [("M_PanelTool2.png", (65, 180), 6)] + [(f"M_PanelTool{n + 18}.png", (x, 210), 6) for n, x in enumerate(HOMES, 1)]
TOOLS += [("M_PanelTool2.png", (65, 180), 7)] + [(f"M_PanelTool{n + 26}.png", (x, 210), 7) for n, x in enumerate(HOMES, 1)]
TOOLS += [("M_PanelTool35.png", (195, 230), 8), ("M_PanelTool36.png", (563, 230), 8),
          ("M_PanelTool37.png", (195, 200), 9), ("M_PanelTool38.png", (563, 220), 9)]
EXTRAS = {3: [("M_EyeShadowMoveTool1.png", (346, 218)), ("M_EyeShadowMoveTool2.png", (613, 206))],
          4: [(f"M_MoveEyelash{s}_Color1.png", (x, 210)) for s, x in zip(range(1, 5), (472, 540, 617, 689))],
          5: [("M_BlushMove1.png", (358, 206)), ("M_BlushMove2.png", (635, 206))],
          7: [(f"M_GLipstickMove{n}.png", (x, 210)) for n, x in enumerate(HOMES, 1)]}
# the side page each bottom page's first chooser shows: (picture list, slots)
COLOUR_ROW = [(711, 877), (711, 770), (711, 662), (711, 547)]
SIDE = {1: ["M_EyeBrowThumb1.png", "M_EyeBrowThumb2Changed.png", "M_EyeBrowThumb3.png", "M_EyeBrowThumb4.png"],
        2: ["M_EyeBrowThumb1.png", "M_EyeBrowThumb2.png", "M_EyelineThumb3.png", "M_EyeBrowThumb4.png"],
        3: [f"M_EyeShadowThumb{c}.png" for c in range(1, 5)],
        5: [f"M_BlushSThumb{c}.png" for c in range(1, 5)]}


def d(x, y, name, sx=1, sy=1.25):
    scale = "" if (sx, sy) == (1, 1) else f"  scale={sx},{sy}"
    return f"{name:<34} {x},{1.25 * y - 128:g}{scale}"


def c(x, y, name, extra=""):
    return f"{name:<34} {x},{y - 126.5:g}{extra}"


FACE = [("M_UsedLip{l}.png", (320, 486)), ("M_EyeShadowUsed{e}.png", (319, 638)),
        ("M_UsedEyeLine{ls}_Color{lc}.png", (322, 620)), ("M_UsedEyeLash{s}_Color{k}.png", (320, 623)),
        ("M_BlushUsed{b}.png", (324, 539)), ("M_UsedEyeBrow{bs}_Color{bc}.png", (321, 683))]


def girl(look=None, hair=0, extras=()):
    rows = [c(322, 619, "makeup_white_part.png"), c(321, 615, f"M_EyeBallUsed{look['lens'] if look else 0}.png"),
            c(325, 421, "charecter---Extended.png")]
    if look is None:
        rows += [c(320, 486, "M_LipsUsed0.png"), c(320, 623, "M_EyeLashUsed0.png"), c(321, 683, "M_EyebrowUsed0.png")]
    else:
        for pattern, (x, y) in FACE:
            name = pattern.format(**look)
            rows.append(c(x, y, name))
    rows += list(extras)
    rows.append(c(258.2, 359.25, f"M_HairUsed{hair}.png", "  hue=0.2"))
    return rows


def screen(page, look=None):
    rows = [f"[stage page{page} 768x1280 1]", d(384, 512, "makeup_bg.png")]
    rows += girl(look)
    rows.append(d(153, 960, "Menu.png", 1, 1))
    rows.append(d(384, 134, "M_Bottompanel.png"))
    for name, (x, y), p in TOOLS:
        if p == page:
            if name == "M_PanelTool2.png":
                rows.append(d(x, y - 24, "DropShadow.png", 1, 1))
            rows.append(d(x, y, name, 1, 1))
    for name, (x, y) in EXTRAS.get(page, []):
        rows.append(d(x, y, name, 1, 1))
    rows.append(d(704, 330, "common_next.png", 1, 1))
    rows.append(d(55, 330, "common_next.png", 1, 1))
    rows.append(d(50, 450, "PanelOpen.png", 1, 1))
    if page in SIDE:
        rows.append(d(686, 718, "M_Sidepanel.png"))
        rows.append(d(716, 452, "M_Sidenext.png"))
        rows.append(d(716, 970, "M_Sidenext.png"))
        for name, (x, y) in zip(SIDE[page], COLOUR_ROW):
            rows.append(d(x, y, name, 1, 1))
    return rows


LOOKS = [dict(lens=3, l=1, e=1, ls=2, lc=1, s=1, k=1, b=1, bs=1, bc=1),
         dict(lens=5, l=2, e=2, ls=1, lc=2, s=2, k=4, b=4, bs=2, bc=2),
         dict(lens=1, l=7, e=6, ls=3, lc=4, s=3, k=1, b=5, bs=3, bc=4),
         dict(lens=2, l=3, e=3, ls=4, lc=1, s=4, k=2, b=2, bs=4, bc=3)]


def main():
    out = ["# Written by draw.py (stages.py): the makeup table page by page, and Emma bare, painted and made up.", ""]
    for page in range(10):
        out += screen(page, LOOKS[page % 4] if page in (3, 6, 9) else None) + [""]
    out += ["[stage bare 768x1280 1]"] + girl() + [""]
    # each layer painted fully, alone, in its first colours
    for pattern, (x, y) in FACE:
        key = pattern.split("{")[0].replace("M_", "").replace(".png", "")
        rows = [r for r in girl() if not (("Lash" in key and "EyeLashUsed0" in r) or ("Brow" in key and "EyebrowUsed0" in r))]
        rows.insert(-1, c(x, y, pattern.format(**LOOKS[0])))
        out += [f"[stage layer-{key} 768x1280 1]"] + rows + [""]
    for n, look in enumerate(LOOKS, 1):
        hair, acc = (3, 7, 1, 9)[n - 1], (2, 5, 8, 11)[n - 1]
        extras = [c(308, 262, f"M_NecklaceUsed{acc}.png", "  hue=0.2"), c(318.1, 433.1, f"M_EaringUsed{acc}.png", "  hue=0.2")]
        rows = girl(look, hair, extras)
        rows.append(c(333, 852, f"M_BowUsed{acc - 1 if acc > 10 else acc}.png"))
        out += [f"[stage look{n} 768x1280 1]"] + rows + [""]
    # the glitter pictures, all at once
    glit = girl()
    for name, (x, y) in (("M_UsedLipG2.png", (320, 486)), ("M_EyeShadowUsedG5.png", (319, 638)),
                         ("M_BlushUsedG1.png", (324, 539))):
        glit.insert(-1, c(x, y, name))
    out += ["[stage glitter 768x1280 1]"] + glit + [""]
    (draw.HERE / "stage.tsv").write_text("\n".join(out))
