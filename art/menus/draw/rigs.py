"""The four cut-out rigs: the title's couple ("Main") and the story's three beats ("View 2", "View 3", "View 4").

Each rig's drawing is laid out in the coordinates of the scene that shows it, moved so that the node's position is
the drawing's origin: the figures stand where the game puts them, and the set-up pose is the drawing itself.
"""
import math

import figures
from kit import Doc, f, heart_d, hue, lit, rect_d, sparkle, star4, ellipse_d

ROSE, LILAC, SKY, PLUM, GOLD, MINT = (hue(n) for n in ("rose", "lilac", "sky", "plum", "gold", "mint"))

# Front-facing figure: slot order back to front, and which bone carries each part.
EMMA_ORDER = ["hairback", "legL", "legR", "torso", "skirt", "armL", "foreL", "armR", "foreR", "head", "eyes", "mouth",
              "hairfront"]
JOHN_ORDER = ["legL", "legR", "torso", "armL", "foreL", "armR", "foreR", "head", "eyes", "mouth", "hairfront"]
BONE_OF = {"hairback": "head", "legL": "legL", "legR": "legR", "torso": "chest", "skirt": "hip", "armL": "armL",
           "foreL": "foreL", "armR": "armR", "foreR": "foreR", "head": "head", "eyes": "head", "mouth": "head",
           "hairfront": "head"}
SWAPS = {"eyes": ["eyes_shut"], "mouth": ["mouth_open", "mouth_kiss"]}


class Rig:
    def __init__(self, name, origin, scale=1.0):
        self.name, self.origin, self.scale = name, origin, scale
        self.doc = Doc((-700, -700, 1400, 2400), name.replace(" ", "").lower() + "_")
        self.bones, self.slots, self.extra, self.anims = [], [], [], {}
        self.figs = {}

    def svg_xy(self, stage):
        """SVG position of a stage point (the rig origin is the drawing's scene origin)."""
        return stage[0] - self.origin[0], 1024 - (stage[1] - self.origin[1])

    def scene(self, stage):
        return stage[0] - self.origin[0], stage[1] - self.origin[1]

    def add_figure(self, key, fig, order, foot, s, root_parent=None):
        tx, ty = self.svg_xy(foot)
        self.figs[key] = (fig, tx, ty, s)
        self.doc.add(figures.place(fig, fig.parts.keys(), tx, ty, s, f"{key}_"))
        p = lambda j: figures.local_to_scene(fig.joints[j], tx, ty, s)  # noqa: E731
        root = f"{key}_root"
        self.bones.append((root, root_parent or "root", (tx, 1024 - ty)))
        chain = [("hip", root), ("chest", "hip"), ("neck", "chest"), ("head", "neck"), ("legL", "hip"),
                 ("legR", "hip"), ("armL", "chest"), ("foreL", "armL"), ("armR", "chest"), ("foreR", "armR")]
        joint = {"hip": "hip", "chest": "chest", "neck": "neck", "head": "head", "legL": "legL", "legR": "legR",
                 "armL": "shoulderL", "foreL": "elbowL", "armR": "shoulderR", "foreR": "elbowR"}
        for b, parent in chain:
            self.bones.append((f"{key}_{b}", parent if parent == root else f"{key}_{parent}", p(joint[b])))
        for part in order:
            c, size = figures.box_to_slot(fig, part, tx, ty, s)
            self.slots.append((f"{key}_{part}", f"{key}_{BONE_OF[part]}", f"{key}_{part}", f"{key}_{part}", c, size))
            for alt in SWAPS.get(part, []):
                if alt in fig.parts:
                    c2, size2 = figures.box_to_slot(fig, alt, tx, ty, s)
                    self.extra.append((f"{key}_{part}", f"{key}_{alt}", f"{key}_{alt}", c2, size2))

    def joint(self, key, j):
        fig, tx, ty, s = self.figs[key]
        return figures.local_to_scene(fig.joints[j], tx, ty, s)

    def point(self, key, local):
        fig, tx, ty, s = self.figs[key]
        return figures.local_to_scene(local, tx, ty, s)

    def prop(self, slot, bone, element_svg, centre_scene, size, alts=()):
        """A drawn prop (already positioned in SVG units) in its own slot on a bone."""
        self.doc.add(f'<g id="{slot}">{element_svg}</g>')
        self.slots.append((slot, bone, slot, slot, centre_scene, size))
        for name, svg in alts:
            self.doc.add(f'<g id="{name}">{svg}</g>')
            self.extra.append((slot, name, name, centre_scene, size))

    def key(self, anim, target, channel, time, value, curve="ease"):
        if isinstance(value, tuple):
            value = f"{f(value[0])},{f(value[1])}"
        elif isinstance(value, float):
            value = f(value)
        self.anims.setdefault(anim, []).append((target, channel, time, value, curve))

    def text(self):
        out = [f"# {self.name}: written by draw/rigs.py from {self.src} (edit the script, not this file).",
               f"source {self.src}"]
        if self.scale != 1:
            out.append(f"scale {f(self.scale)}")
        out.append("\n[bones]")
        out.append("root  -  0,0")
        for b, parent, (x, y) in self.bones:
            out.append(f"{b}  {parent}  {f(x)},{f(y)}")
        out.append("\n[slots]")
        for slot, bone, att, el, (x, y), (w, h) in self.slots:
            out.append(f"{slot}  {bone}  {att}  {el}  {f(x)},{f(y)}  {w}x{h}")
            for s2, a2, e2, (x2, y2), (w2, h2) in self.extra:
                if s2 == slot:
                    out.append(f"+  {s2}  {a2}  {e2}  {f(x2)},{f(y2)}  {w2}x{h2}")
        for anim, keys in self.anims.items():
            out.append(f"\n[animation {anim}]")
            for target, channel, time, value, curve in keys:
                c = "" if channel == "attachment" else (curve or "")
                out.append(f"{target}  {channel}  {f(time)}  {value}  {c}".rstrip())
        return "\n".join(out) + "\n"


def ik(rig, key, side, target, bend=1):
    """Rotations (upper, fore) that put the hand of arm side ('L' or 'R') on target, from the set-up pose."""
    fig, tx, ty, s = rig.figs[key]
    sh = rig.joint(key, "shoulder" + side)
    el = rig.joint(key, "elbow" + side)
    wrist_local = {"L": (-66, -200), "R": (66, -200)} if fig.name == "emma" else {"L": (-76, -216), "R": (76, -216)}
    wr = rig.point(key, wrist_local[side])
    l1 = math.dist(sh, el)
    l2 = math.dist(el, wr)
    dx, dy = target[0] - sh[0], target[1] - sh[1]
    d = min(math.hypot(dx, dy), (l1 + l2) * 0.999)
    a = math.atan2(dy, dx)
    cos_b = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    b = math.acos(max(-1, min(1, cos_b)))
    up = a + b * bend
    ex, ey = sh[0] + l1 * math.cos(up), sh[1] + l1 * math.sin(up)
    fore = math.atan2(target[1] - ey, target[0] - ex)
    up0 = math.atan2(el[1] - sh[1], el[0] - sh[0])
    fore0 = math.atan2(wr[1] - el[1], wr[0] - el[0])
    r1 = math.degrees(up - up0)
    r2 = math.degrees(fore - fore0) - r1
    norm = lambda v: (v + 180) % 360 - 180  # noqa: E731
    return norm(r1), norm(r2)


def heart_prop(doc, cx, cy, w):
    d = heart_d(cx, cy, w)
    return lit(doc, d, ROSE, (cx - w / 2, cy - w / 2, cx + w / 2, cy + w / 2), line_w=max(2, w * 0.06))


def title_couple():
    """The title's couple: she stands on tiptoe and pecks his cheek; he blushes and beams; a heart pops."""
    rig = Rig("Main", (617, -65), scale=2)
    rig.src = "couple.svg"
    emma, john = figures.emma(rig.doc), figures.john(rig.doc)
    rig.add_figure("j", john, JOHN_ORDER, (690, -104), 0.92)
    rig.add_figure("e", emma, EMMA_ORDER, (522, -104), 0.92)
    hx, hy = 606, 500
    sx, sy = rig.svg_xy((hx, hy))
    rig.bones.append(("heart", "root", rig.scene((hx, hy))))
    rig.prop("heart", "heart", heart_prop(rig.doc, sx, sy, 56), rig.scene((hx, hy)), (80, 80))
    K = "Kiss"
    for t, v in [(0, (0, 0)), (0.6, (14, 26)), (1.7, (14, 26)), (2.3, (0, 0)), (3.0, (0, 0))]:
        rig.key(K, "e_root", "translate", t, v)
    for bone, peak in [("e_chest", -7), ("e_head", -5), ("e_legL", -16), ("j_chest", 4), ("j_head", 7)]:
        for t, v in [(0, 0), (0.6, peak), (1.7, peak), (2.3, 0), (3.0, 0)]:
            rig.key(K, bone, "rotate", t, float(v))
    # Her hand finds his; his arm comes round towards her.
    for bone, peak in [("e_armR", 28), ("e_foreR", 12), ("j_armL", -18), ("j_foreL", -10), ("e_armL", -6)]:
        for t, v in [(0, 0), (0.7, peak), (1.7, peak), (2.3, 0), (3.0, 0)]:
            rig.key(K, bone, "rotate", t, float(v))
    for slot, t, v in [("e_eyes", 0, "e_eyes"), ("e_eyes", 0.5, "e_eyes_shut"), ("e_eyes", 1.8, "e_eyes"),
                       ("e_mouth", 0, "e_mouth"), ("e_mouth", 0.5, "e_mouth_kiss"), ("e_mouth", 1.8, "e_mouth"),
                       ("j_eyes", 0, "j_eyes"), ("j_eyes", 0.75, "j_eyes_shut"), ("j_eyes", 2.0, "j_eyes"),
                       ("j_mouth", 0, "j_mouth"), ("j_mouth", 0.75, "j_mouth_open"), ("j_mouth", 2.0, "j_mouth")]:
        rig.key(K, slot, "attachment", t, v)
    for t, v, c in [(0, (0, 0), "stepped"), (0.7, (0.2, 0.2), "out"), (1.0, (1.2, 1.2), "ease"), (1.2, (1, 1), "ease"),
                    (2.2, (1.1, 1.1), "ease"), (2.6, (0, 0), "ease"), (3.0, (0, 0), "stepped")]:
        rig.key(K, "heart", "scale", t, v, c)
    for t, v in [(0, (0, 0)), (0.7, (0, 0)), (2.6, (0, 60)), (3.0, (0, 0))]:
        rig.key(K, "heart", "translate", t, v, "stepped" if t in (0, 2.6) else "ease")
    return rig
