#!/usr/bin/env python3
"""Writes guides.svg and stage.tsv: the salon as the game composes it, for the contact sheet.

The scene is not squeezed as a whole, so a stage row at design (x, y) stands at stage y 1.25 y - 128, pictures
the game shows at scale 1 are drawn at (1, 1.25) and buttons it squeezes to (1, 0.8) at (1, 1). The hand layer
turns and zooms, which a stage row cannot, so it comes from a guide picture: the hand, its nails and what lies on
them drawn from the same groups with the same turns and scales the game uses. (preview.py composes the baked
pictures themselves, cut at the game's alpha threshold.)
"""
from draw_hand import FINGER_BUILD, nail_d
from geometry import FINGERS, apply, mul, nail_frame, rotate, scale, svg_matrix, translate
from svgkit import HERE, write_svg

FINGER_VIEW = {1: (10, (1163, -1190)), 2: (-5, (589, -1595)), 3: (-10, (79, -1754)), 4: (-15, (-480, -1505)),
               5: (-30, (-1178, -357))}


def layer(pos, s, rot):
    """The hand layer's transform in design units (y up), turning clockwise about (384, 512)."""
    # y up, clockwise by rot: rotate(-rot) in y-up maths
    m = mul(translate(pos[0] + 384, pos[1] + 512), mul(rotate(-rot), mul(scale(s), translate(-384, -512))))
    return m


def screen_matrix(view):
    """Hand drawing (phone units) to the phone screen (768 x 1280, y down)."""
    to_design = scale(1, -1 / 1.25)                       # hand phone -> hand layer design (y up)
    if view == "hand":
        lay = layer((0, 0), 0.48, 0)
    else:
        rot, pos = FINGER_VIEW[view]
        lay = layer(pos, 2.2, rot)
    to_phone = mul(translate(0, 1280), scale(1, -1.25))   # design (y up) -> phone screen
    return mul(to_phone, mul(lay, to_design))


DECOR = {1: ("colour", None, ("gem1", 0, -60)), 2: ("pattern", 2, None), 3: ("pattern", 4, ("clip2", 0, 40)),
         4: ("colour", None, ("gem2", 0, -80)), 5: ("pattern", 11, None)}


def hand_layer(shape, decorated, tag):
    parts = ['<use xlink:href="hand.svg#hand"/>']
    nail = "default" if shape is None else str(shape)
    for i in (1, 2, 3, 4, 5):
        inner = [f'<use xlink:href="hand.svg#nail_{nail}"/>']
        if decorated:
            kind, n, sticker = DECOR[i]
            art = (f'<use xlink:href="polish.svg#colourArt"/>' if kind == "colour"
                   else f'<use xlink:href="items.svg#patternArt{n}"/>')
            inner.append(f'<clipPath id="gc{tag}{nail}{i}"><path d="{nail_d(nail)}"/></clipPath>'
                         f'<g clip-path="url(#gc{tag}{nail}{i})">{art}</g>')
            if sticker:
                g, x, y = sticker
                src = "items.svg#gem" + g[3:] if g.startswith("gem") else "items.svg#clip" + g[4:]
                inner.append(f'<use xlink:href="{src}" transform="translate({x},{y})"/>')
        parts.append(f'<g transform="{svg_matrix(nail_frame(i))}">' + "".join(inner) + '</g>')
    parts.append(f'<g opacity="0.392"><use xlink:href="hand.svg#gloss_{nail}"/></g>')
    return "".join(parts)


def main():
    body = []
    looks = {"bare": (None, False), "decorated": (3, True)}
    for view in ["hand", 1, 2, 3, 4, 5]:
        for look, (shape, dec) in looks.items():
            if view != "hand" and look == "bare":
                continue
            m = screen_matrix(view)
            body.append(f'<g id="guide_{view}_{look}"><g transform="{svg_matrix(m)}">{hand_layer(shape, dec, str(view) + look)}</g></g>')
    write_svg("guides.svg", [], body, viewbox="0 0 768 1280", size=(768, 1280),
              note="Written by draw_stage.py: the hand layer as the game shows it, for the stages only.")

    def at(x, y, name, squeezed=False, extra=""):
        sy = "1,1" if squeezed else "1,1.25"
        return f"{name:34} {x:g},{1.25 * y - 128:g}  scale={sy}{extra}"

    rows = ["# Written by draw_stage.py. Each stage is the phone: design y shows 1.25 times as tall.", ""]

    def panels(view, category=None, page=1, main_page=1):
        out = []
        if view != "hand":
            out.append(at(52, 473, "nailview_removerbottel.png"))
            out.append(at(85, 416, "nailview_removerCotn.png"))
        if category:
            out.append(at(377, 259, "NailView_panel2.png"))
            count = {1: 9, 2: 5, 3: 12, 4: 35, 5: 35, 6: 30, 7: 20, 8: 12, 9: 11}[category]
            k = 3 if category == 1 else 5
            pages = -(-count // k)
            if category != 2:
                out.append(at(728, 261, "NailView_Next.png", True))
                out.append(at(39, 261, "NailView_Previous.png", True))
            rings = [(137, 270), (265, 270), (384, 260), (506, 260), (633, 270), (137, 260), (265, 245), (384, 270),
                     (506, 270), (633, 260), (137, 270), (265, 270)]
            for j in range((page - 1) * k + 1, min(page * k, count) + 1):
                if category == 1:
                    x, y = [(200, 260), (384, 263), (568, 263)][(j - 1) % 3]
                elif category == 2:
                    x, y = [(137, 261), (265, 261), (384, 261), (506, 261), (633, 261)][j - 1]
                elif category == 3:
                    x, y = rings[j - 1]
                else:
                    x, y = [(137, 270), (265, 270), (384, 270), (506, 270), (633, 270)][(j - 1) % 5]
                out.append(at(x, y, f"NailView_thumb_{category}_{j}.png", True))
        out.append(at(377, 84, "NailView_panel1.png"))
        thumbs = {1: (149, 85), 2: (373, 85), 3: (622, 84), 4: (155, 51), 5: (384, 51), 6: (629, 65), 7: (384, 85),
                  8: (218, 84), 9: (539, 83)}
        shown = [1, 2, 3] if view == "hand" else {1: [4, 5, 6], 2: [7], 3: [8, 9]}[main_page]
        for n in shown:
            out.append(at(*thumbs[n], f"NailView_mainthumb{n}.png", True))
        if view != "hand":
            out.append(at(728, 81, "NailView_Next.png", True))
            out.append(at(39, 81, "NailView_Previous.png", True))
            out.append(at(706, 805, "nailview_Apply-all.png", True))
            out.append(at(706, 960, "nailview_done.png", True))
        else:
            out.append(at(706, 960, "nallView_Camera.png", True))
        out.append(at(80, 960, "Menu.png", True))
        return out

    def stage(name, view, look, bg, **kw):
        rows.append(f"[stage {name} 768x1280]")
        rows.append(at(384, 512, f"NailView_bg{bg}.png"))
        rows.append(f"{'nails_guide_' + str(view) + '_' + look + '.png':34} 384,512")
        if view == "hand" and look == "decorated":
            rows.append(at(376, 589, "NailVIew_ring2.png"))
        if view == "hand" and look == "bare":
            for x, y in [(92, 773), (290, 919), (433, 931), (571, 841), (656, 505)]:
                rows.append(at(x, y, "NailView_taphint.png"))
        rows.extend(panels(view, **kw))
        rows.append("")

    stage("hand-bare", "hand", "bare", 1)
    stage("hand-decorated", "hand", "decorated", 7)
    for i in range(1, 6):
        stage(f"finger{i}", i, "decorated", i + 1, main_page=1 + (i - 1) % 3)
    # every page of every category
    pages = {1: 3, 2: 1, 3: 3, 4: 7, 5: 7, 6: 6, 7: 4, 8: 3, 9: 3}
    for c, count in pages.items():
        for p in range(1, count + 1):
            view = "hand" if c <= 3 else 3
            main_page = {4: 1, 5: 1, 6: 1, 7: 2, 8: 3, 9: 3}.get(c, 1)
            stage(f"panel{c}-{p}", view, "bare" if view == "hand" else "decorated", 1 + (c + p) % 9,
                  category=c, page=p, main_page=main_page)
    (HERE / "stage.tsv").write_text("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
