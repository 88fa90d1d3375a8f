"""The four cut-out rigs: the title's couple ("Main") and the story's three beats ("View 2", "View 3", "View 4").

Each rig's drawing is laid out in the coordinates of the scene that shows it, moved so that the node's position is
the drawing's origin: the figures stand where the game puts them, and the set-up pose is the drawing itself.
"""
import math

import figures
from kit import Doc, f, handset, heart_d, hue, lit, rect_d, smooth, sparkle, star4, ellipse_d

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
                t = f"{time:.3f}".rstrip("0").rstrip(".")
                out.append(f"{target}  {channel}  {t}  {value}  {c}".rstrip())
        return "\n".join(out) + "\n"


def ik(rig, key, side, target, bend=1):
    """Rotations (upper, fore) that put the hand of arm side ('L' or 'R') on target, from the set-up pose."""
    fig, tx, ty, s = rig.figs[key]
    sh = rig.joint(key, "shoulder" + side)
    el = rig.joint(key, "elbow" + side)
    wrist_local = {"L": (-66, -200), "R": (66, -200)} if fig.name == "emma" else {"L": (-76, -216), "R": (76, -216)}
    wr = rig.point(key, fig.map(wrist_local[side]))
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
    rig.add_figure("j", john, JOHN_ORDER, (676, -108), 1.0)
    rig.add_figure("e", emma, EMMA_ORDER, (508, -108), 1.0)
    # A lipstick print appears on his cheek when she kisses it.
    mx, my = rig.point("j", john.map((-36, -458), head=True))
    mark = (f'<g transform="translate({f(mx)} {f(1024 - my)}) rotate(-12)">'
            '<path d="M-11,-1 Q-6,-7 0,-3 Q6,-7 11,-1 Q6,3 0,2 Q-6,3 -11,-1 Z" fill="#f0569a" opacity="0.85"/>'
            '<path d="M-10,1 Q0,11 10,1 Q0,5 -10,1 Z" fill="#e0407f" opacity="0.85"/></g>')
    rig.prop("j_mark", "j_head", "", (mx, my), (40, 32), alts=[("j_mark_on", mark)])
    # drawn on his face, under her head
    entry = rig.slots.pop()
    rig.slots.insert([s[0] for s in rig.slots].index("j_hairfront") + 1, entry)
    hx, hy = 594, 640
    sx, sy = rig.svg_xy((hx, hy))
    rig.bones.append(("heart", "root", rig.scene((hx, hy))))
    rig.prop("heart", "heart", heart_prop(rig.doc, sx, sy, 56), rig.scene((hx, hy)), (80, 80))
    K = "Kiss"
    for t, v in [(0, (0, 0)), (0.6, (24, 28)), (1.7, (24, 28)), (2.3, (0, 0)), (3.0, (0, 0))]:
        rig.key(K, "e_root", "translate", t, v)
    for bone, peak in [("e_chest", -7), ("e_head", -5), ("e_legL", -16), ("j_chest", 6), ("j_head", 8)]:
        for t, v in [(0, 0), (0.6, peak), (1.7, peak), (2.3, 0), (3.0, 0)]:
            rig.key(K, bone, "rotate", t, float(v))
    # Her hand finds his; his arm comes round towards her.
    for bone, peak in [("e_armR", 28), ("e_foreR", 12), ("j_armL", -18), ("j_foreL", -10), ("e_armL", -6)]:
        for t, v in [(0, 0), (0.7, peak), (1.7, peak), (2.3, 0), (3.0, 0)]:
            rig.key(K, bone, "rotate", t, float(v))
    for slot, t, v in [("e_eyes", 0, "e_eyes"), ("e_eyes", 0.5, "e_eyes_shut"), ("e_eyes", 1.8, "e_eyes"),
                       ("e_mouth", 0, "e_mouth"), ("e_mouth", 0.5, "e_mouth_kiss"), ("e_mouth", 1.8, "e_mouth"),
                       ("j_eyes", 0, "j_eyes"), ("j_eyes", 0.75, "j_eyes_shut"), ("j_eyes", 2.0, "j_eyes"),
                       ("j_mouth", 0, "j_mouth"), ("j_mouth", 0.75, "j_mouth_open"), ("j_mouth", 2.0, "j_mouth"),
                       ("j_mark", 0, "j_mark"), ("j_mark", 0.62, "j_mark_on"), ("j_mark", 2.3, "j_mark")]:
        rig.key(K, slot, "attachment", t, v)
    for t, v, c in [(0, (0, 0), "stepped"), (0.7, (0.2, 0.2), "out"), (1.0, (1.2, 1.2), "ease"), (1.2, (1, 1), "ease"),
                    (2.2, (1.1, 1.1), "ease"), (2.6, (0, 0), "ease"), (3.0, (0, 0), "stepped")]:
        rig.key(K, "heart", "scale", t, v, c)
    for t, v in [(0, (0, 0)), (0.7, (0, 0)), (2.6, (0, 60)), (3.0, (0, 0))]:
        rig.key(K, "heart", "translate", t, v, "stepped" if t in (0, 2.6) else "ease")
    return rig


def hand_phone(rig, key, side, w, case=figures.ROSE):
    """A phone in a figure's hand, on its own bone under the forearm so it can stay upright as the arm turns."""
    fig, tx, ty, s = rig.figs[key]
    wrist = {"emma": (66, -194), "john": (76, -208)}[fig.name]
    c = rig.point(key, fig.map((wrist[0] * (1 if side == "R" else -1), wrist[1])))
    bone = f"{key}_phone"
    rig.bones.append((bone, f"{key}_fore{side}", c))
    sx, sy = c[0], 1024 - c[1]
    rig.prop(bone, bone, figures.phone_small(rig.doc, sx, sy, w, case=case), c, (int(w * 1.3) // 2 * 2 + 8, int(w * 2.2) // 2 * 2 + 8))
    return bone


def swing(rig, anim, bone, t0, t1, step, amp, phase=1, curve="ease"):
    t, k = t0, 0
    while t < t1 - 1e-6:
        rig.key(anim, bone, "rotate", t, float(amp * phase * (1 if k % 2 == 0 else -1)) if t > t0 else 0.0, curve)
        t += step
        k += 1
    rig.key(anim, bone, "rotate", t1, 0.0, curve)


def reach(rig, anim, key, side, target, times, bend, phone=None):
    """Keys an arm from rest to target and back: times = (leave, arrive, hold until, rest again)."""
    r1, r2 = ik(rig, key, side, target, bend)
    leave, arrive, hold, back = times
    for t, k in ((leave, 0), (arrive, 1), (hold, 1), (back, 0)):
        if t is None:
            continue
        rig.key(anim, f"{key}_arm{side}", "rotate", t, float(r1 * k))
        rig.key(anim, f"{key}_fore{side}", "rotate", t, float(r2 * k))
        if phone:
            rig.key(anim, phone, "rotate", t, float(-(r1 + r2) * k))


def view2():
    """They meet in the park: he walks up and waves, she waves back; then he hands her his phone."""
    rig = Rig("View 2", (400, -134.25))
    rig.src = "view2.svg"
    emma, john = figures.emma(rig.doc), figures.john(rig.doc)
    S = 1.3
    rig.add_figure("j", john, JOHN_ORDER, (562, -150), S)
    rig.add_figure("e", emma, EMMA_ORDER, (226, -150), S)
    # It is his phone she types her number into: sky blue, not her rose one.
    jp = hand_phone(rig, "j", "L", 44, SKY)
    ep = hand_phone(rig, "e", "R", 44, SKY)
    meet = rig.scene((400, 250))
    # Entry, 2.4 s: he walks in from the right, both wave, and both are back at rest for Idle.
    A = "Entry"
    rig.key(A, jp, "attachment", 0, "-")
    rig.key(A, ep, "attachment", 0, "-")
    rig.key(A, "j_root", "translate", 0, (400, 0), "out")
    rig.key(A, "j_root", "translate", 1.4, (0, 0))
    for k in range(8):
        rig.key(A, "j_hip", "translate", k * 0.175, (0, 0 if k % 2 == 0 else 10))
    rig.key(A, "j_hip", "translate", 1.4, (0, 0))
    swing(rig, A, "j_legL", 0, 1.4, 0.175, 14)
    swing(rig, A, "j_legR", 0, 1.4, 0.175, 14, -1)
    swing(rig, A, "j_armL", 0, 1.4, 0.175, 10, -1)
    for bone, side in (("j_armR", 1), ("e_armR", 1)):
        pass
    # His wave (right arm up, forearm waving) and hers.
    for key, start in (("j", 1.4), ("e", 1.5)):
        up, down = start + 0.2, start + 0.72
        rig.key(A, f"{key}_armR", "rotate", start - 0.1 if key == "j" else 0, 0.0)
        rig.key(A, f"{key}_armR", "rotate", up, 140.0)
        rig.key(A, f"{key}_armR", "rotate", down, 140.0)
        rig.key(A, f"{key}_armR", "rotate", 2.4, 0.0)
        for i in range(5):
            rig.key(A, f"{key}_foreR", "rotate", up + 0.13 * i, float(0 if i in (0, 4) else (25 if i % 2 else -15)))
        rig.key(A, f"{key}_foreR", "rotate", 2.4, 0.0)
    rig.key(A, "e_head", "rotate", 0, 0.0)
    rig.key(A, "e_head", "rotate", 0.9, -6.0)
    rig.key(A, "e_head", "rotate", 2.4, 0.0)
    rig.key(A, "j_head", "rotate", 1.2, 0.0)
    rig.key(A, "j_head", "rotate", 1.7, 5.0)
    rig.key(A, "j_head", "rotate", 2.4, 0.0)
    for slot, t, v in [("e_eyes", 0, "e_eyes"), ("e_eyes", 0.8, "e_eyes_shut"), ("e_eyes", 0.92, "e_eyes"),
                       ("e_mouth", 0, "e_mouth"), ("e_mouth", 1.3, "e_mouth_open"), ("e_mouth", 2.2, "e_mouth"),
                       ("j_mouth", 0, "j_mouth"), ("j_mouth", 1.4, "j_mouth_open"), ("j_mouth", 2.2, "j_mouth")]:
        rig.key(A, slot, "attachment", t, v)
    # Idle, 1 s, queued one after another: breathing that ends where it starts.
    for anim in ("Idle", "Idle_EB"):
        rig.key(anim, jp, "attachment", 0, "-")
        rig.key(anim, ep, "attachment", 0, "-")
        for bone, amp in (("e_chest", 1.2), ("e_head", -2.5), ("j_chest", -1.0), ("j_head", 2.0), ("e_armL", -2.0),
                          ("j_armR", 2.0)):
            rig.key(anim, bone, "rotate", 0, 0.0)
            rig.key(anim, bone, "rotate", 0.5, float(amp))
            rig.key(anim, bone, "rotate", 1.0, 0.0)
        rig.key(anim, "e_root", "translate", 0, (0, 0))
        rig.key(anim, "e_root", "translate", 0.5, (0, 3))
        rig.key(anim, "e_root", "translate", 1.0, (0, 0))
    for slot, t, v in [("e_eyes", 0, "e_eyes"), ("e_eyes", 0.42, "e_eyes_shut"), ("e_eyes", 0.54, "e_eyes"),
                       ("j_eyes", 0, "j_eyes"), ("j_eyes", 0.5, "j_eyes_shut"), ("j_eyes", 0.62, "j_eyes")]:
        rig.key("Idle_EB", slot, "attachment", t, v)
    # Phone, 3.2 s: his phone comes out, he holds it out, she takes it and holds it up between them by 2.4 s,
    # where the story zooms in on it.
    P = "Phone"
    rig.key(P, ep, "attachment", 0, "-")
    rig.key(P, jp, "attachment", 0, jp)
    reach(rig, P, "j", "L", (meet[0] + 30, meet[1] + 6), (0.1, 0.9, 1.3, 2.0), bend=1, phone=jp)
    reach(rig, P, "e", "R", meet, (0.8, 1.3, None, None), bend=1, phone=ep)
    rig.key(P, jp, "attachment", 1.3, "-")
    rig.key(P, ep, "attachment", 1.3, ep)
    for slot, t, v in [("e_mouth", 0, "e_mouth"), ("e_mouth", 1.4, "e_mouth_open"), ("j_mouth", 0, "j_mouth_open"),
                       ("j_mouth", 1.8, "j_mouth"), ("e_eyes", 0, "e_eyes"), ("e_eyes", 2.0, "e_eyes_shut"),
                       ("e_eyes", 2.12, "e_eyes")]:
        rig.key(P, slot, "attachment", t, v)
    rig.key(P, "e_head", "rotate", 0.6, 0.0)
    rig.key(P, "e_head", "rotate", 1.4, -8.0)
    rig.key(P, "e_head", "rotate", 3.2, -8.0)
    rig.key(P, "j_head", "rotate", 0.0, 0.0)
    rig.key(P, "j_head", "rotate", 0.9, 6.0)
    rig.key(P, "j_head", "rotate", 3.2, 6.0)
    rig.key(P, "e_root", "translate", 3.2, (0, 0))
    return rig


KEYPAD = {str(n): ((n - 1) % 3, (n - 1) // 3) for n in range(1, 10)}
KEYPAD.update({"*": (0, 3), "0": (1, 3), "#": (2, 3)})
NUMBER = "480708"


def big_phone(doc, cx, cy, w, h, gid):
    """The close-up of his phone: a sky-blue case, a screen with the number line and a keypad."""
    out = [f'<g id="{gid}">']
    body = rect_d(cx - w / 2, cy - h / 2, w, h, 38)
    out.append(lit(doc, body, SKY, (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), line_w=5))
    sx0, sy0, sw, sh = cx - w / 2 + 18, cy - h / 2 + 40, w - 36, h - 80
    scr = doc.lin(0, sy0, 0, sy0 + sh, [(0, "#fdfeff"), (1, "#eef9ff")])
    out.append(f'<path d="{rect_d(sx0, sy0, sw, sh, 20)}" fill="{scr}" stroke="#2f69ad" stroke-width="3"/>')
    out.append(f'<path d="{rect_d(sx0 + 14, sy0 + 14, sw - 28, 66, 14)}" fill="#ffffff" stroke="#dfcafa" stroke-width="2.5"/>')
    out.append(f'<path d="{rect_d(cx - 30, cy - h / 2 + 16, 60, 10, 5)}" fill="#2f69ad" opacity="0.6"/>')
    keys = {}
    kw, kh = (sw - 40) / 3, 64
    for label, (col, row) in KEYPAD.items():
        kx = sx0 + 20 + kw * (col + 0.5)
        ky = sy0 + 112 + kh * (row + 0.5)
        keys[label] = (kx, ky)
        out.append(f'<circle cx="{f(kx)}" cy="{f(ky)}" r="26" fill="#eef9ff" stroke="#c4e8fc" stroke-width="2.5"/>'
                   f'<text x="{f(kx)}" y="{f(ky + 11)}" text-anchor="middle" font-family="URW Gothic" font-weight="bold" '
                   f'font-size="30" fill="#733d72">{label}</text>')
    callx, cally = cx, sy0 + 112 + kh * 4 + 40
    keys["call"] = (callx, cally)
    out.append(lit(doc, ellipse_d(callx, cally, 30, 30), MINT, (callx - 30, cally - 30, callx + 30, cally + 30), line_w=3))
    out.append(f'<g transform="translate({f(callx + 3)} {f(cally)}) scale(0.75) translate({f(-callx - 3)} {f(-cally)})">{handset(callx + 3, cally, -20, MINT[4])}</g>')
    out.append("</g>")
    return "\n".join(out), keys, (cx, sy0 + 14 + 33)


def pointing_hand(doc, tip_x, tip_y, s):
    """Her right hand seen from above, index finger out, its fingertip at (tip_x, tip_y)."""
    d = ("M0,0 C-8,0 -12,8 -12,20 L-12,70 C-26,64 -40,70 -42,84 C-60,82 -70,96 -66,112 C-62,150 -40,180 -4,196 "
         "L60,210 C80,180 84,140 76,104 C74,86 62,80 50,84 C46,72 34,66 22,70 C18,60 12,56 12,56 L12,20 C12,8 8,0 0,0 Z")
    g = lit(doc, d, figures.SKIN, (-70, 0, 84, 210), line_w=3.5, gloss=False)
    nail = '<path d="M-7,4 Q0,-1 7,4 L6,18 Q0,21 -6,18 Z" fill="#ffc9de" stroke="#e89c86" stroke-width="1.5"/>'
    folds = (f'<path d="M-10,52 h20 M-40,92 q6,6 12,6 M22,74 q4,8 10,10" fill="none" stroke="{figures.SKIN[4]}" '
             f'stroke-width="2" stroke-linecap="round" opacity="0.6"/>')
    # The forearm runs down out of the picture, into a lilac sleeve with a puffed cuff.
    arm = lit(doc, "M-6,180 L66,200 L110,520 L10,520 Z", figures.SKIN, (-6, 180, 110, 520), line_w=3.5, gloss=False)
    sleeve = lit(doc, "M-14,330 C20,300 80,300 104,330 L150,760 L-30,760 Z", LILAC, (-30, 300, 150, 760), line_w=3.5)
    cuff = '<path d="M-14,330 C20,300 80,300 104,330" fill="none" stroke="#f6efff" stroke-width="8" stroke-linecap="round"/>'
    return f'<g transform="translate({f(tip_x)} {f(tip_y)}) rotate(-18) scale({f(s)})">{arm}{sleeve}{cuff}{g}{nail}{folds}</g>'


def holding_hand(doc, x, y, s):
    """Her left hand wrapped round the phone's left edge: the thumb lies over the case."""
    d = ("M0,0 C20,-10 40,-4 46,10 C52,28 40,40 22,44 L18,60 C30,70 30,86 16,92 C28,104 24,120 8,124 "
         "C14,140 4,152 -12,150 L-60,150 L-70,40 C-50,10 -24,6 0,0 Z")
    g = lit(doc, d, figures.SKIN, (-70, -10, 52, 152), line_w=3.5, gloss=False)
    arm = lit(doc, "M-70,40 L-60,150 L-150,420 L-250,380 Z", figures.SKIN, (-250, 40, -60, 420), line_w=3.5, gloss=False)
    sleeve = lit(doc, "M-170,260 C-140,240 -100,250 -86,290 L-150,700 L-420,640 Z", LILAC, (-420, 240, -86, 700), line_w=3.5)
    cuff = '<path d="M-170,260 C-140,240 -100,250 -86,290" fill="none" stroke="#f6efff" stroke-width="8" stroke-linecap="round"/>'
    return f'<g transform="translate({f(x)} {f(y)}) scale({f(s)})">{arm}{sleeve}{cuff}{g}</g>'


def view3():
    """Close on her hands: she types his number, six digits, and presses call."""
    rig = Rig("View 3", (369, -315.5))
    rig.src = "view3.svg"
    doc = rig.doc
    pc = (384, 560)
    w, h = 320, 620
    psx, psy = rig.svg_xy(pc)
    rig.bones.append(("phone", "root", rig.scene(pc)))
    ph, keys, disp = big_phone(doc, psx, psy, w, h, "phone_art")
    rig.prop("phone", "phone", ph, rig.scene(pc), (w + 20, h + 20))
    # The number line: empty, then one more digit per press.
    dsc = (disp[0], 1024 - disp[1])
    shown = []
    for n in range(7):
        txt = NUMBER[:n]
        txt = txt[:3] + " " + txt[3:] if n > 3 else txt
        caret = f'<path d="M{f(disp[0] + len(txt) * 13 + 4)},{f(disp[1] - 18)} v36" stroke="#f0569a" stroke-width="3"/>' if n < 6 else ""
        art = (f'<text x="{f(disp[0])}" y="{f(disp[1] + 14)}" text-anchor="middle" font-family="URW Gothic" font-weight="bold" '
               f'font-size="42" fill="#55245a" letter-spacing="2">{txt}</text>{caret}')
        shown.append((f"digits{n}", art))
    rig.bones.append(("digits", "phone", dsc))
    rig.prop("digits", "digits", shown[0][1], dsc, (280, 70), alts=shown[1:])
    # A glow that flashes on the key being pressed.
    fx, fy = keys["5"]
    flash_c = (fx, 1024 - fy)
    rig.bones.append(("flash", "phone", flash_c))
    glow = doc.rad(fx, fy, 40, [(0, "#ffffff", 1), (0.5, "#ffe58a", 0.8), (1, "#ffe58a", 0)])
    rig.prop("flash", "flash", "", flash_c, (96, 96), alts=[("flash_on", f'<circle cx="{f(fx)}" cy="{f(fy)}" r="40" fill="{glow}"/>')])
    # Hands: the left holds the case, the right taps with its index finger (its tip is the bone's pivot).
    lx, ly = psx - w / 2 + 6, psy + 40
    rig.bones.append(("holder", "phone", (lx, 1024 - ly)))
    rig.prop("holder", "holder", holding_hand(doc, lx, ly, 1.0), (lx - 120, 1024 - ly - 300), (600, 760))
    rest = (psx + w / 2 - 20, psy + 190)
    rig.bones.append(("finger", "root", (rest[0], 1024 - rest[1])))
    rig.prop("finger", "finger", pointing_hand(doc, rest[0], rest[1], 1.0), (rest[0] + 120, 1024 - rest[1] - 360), (520, 860))
    # For the contact sheet: the close-up at its last digit, drawn from the rig's own parts.
    doc.add('<g id="dial_preview"><use xlink:href="#phone"/><use xlink:href="#digits6"/><use xlink:href="#holder"/>'
            '<use xlink:href="#finger"/></g>')
    D = "Dial"
    rig.key(D, "flash", "attachment", 0, "flash")
    rig.key(D, "digits", "attachment", 0, "digits")
    rig.key(D, "finger", "translate", 0, (0, 0))
    presses = [(0.3 * (i + 1), d) for i, d in enumerate(NUMBER)] + [(2.1, "call")]
    for i, (t, label) in enumerate(presses):
        kx, ky = keys[label]
        off = (kx - rest[0], -(ky - rest[1]))
        hover = (off[0] + 6, off[1] + 16)
        rig.key(D, "finger", "translate", t - 0.14, hover)
        rig.key(D, "finger", "translate", t, off, "out")
        rig.key(D, "finger", "translate", t + 0.1, hover)
        rig.key(D, "finger", "scale", t - 0.06, (1, 1))
        rig.key(D, "finger", "scale", t, (0.95, 0.95))
        rig.key(D, "finger", "scale", t + 0.1, (1, 1))
        rig.key(D, "flash", "translate", t, (kx - fx, -(ky - fy)), "stepped")
        rig.key(D, "flash", "attachment", t, "flash_on")
        rig.key(D, "flash", "attachment", t + 0.14, "flash")
        if label != "call":
            rig.key(D, "digits", "attachment", t, f"digits{i + 1}")
    rig.key(D, "finger", "translate", 2.4, (20, -60))
    rig.key(D, "phone", "rotate", 0, 0.0)
    rig.key(D, "phone", "rotate", 1.2, -1.5)
    rig.key(D, "phone", "rotate", 2.4, 0.0)
    return rig


def view4():
    """The next morning in her room: she answers his call, phone to her ear, and chats with a smile."""
    rig = Rig("View 4", (369, -328))
    rig.src = "view4.svg"
    emma = figures.emma(rig.doc)
    rig.add_figure("e", emma, EMMA_ORDER, (384, -112), 1.3)
    ep = hand_phone(rig, "e", "R", 40)
    # Held to her ear, the phone lies under the locks that fall over her cheek.
    entry = rig.slots.pop()
    rig.slots.insert([s[0] for s in rig.slots].index("e_hairfront"), entry)
    ear = rig.point("e", emma.map((74, -452), head=True))
    hx, hy = rig.point("e", emma.map((0, -600), head=True))
    sx, sy = rig.svg_xy((0, 0))
    rig.bones.append(("heart", "root", (hx - 40, hy)))
    rig.prop("heart", "heart", heart_prop(rig.doc, hx - 40, 1024 - hy, 60), (hx - 40, hy), (84, 84))
    C = "Call"
    # Her hand comes to just inside the ear, so that the phone shows on her cheek beside the locks.
    reach(rig, C, "e", "R", (ear[0] - 8, ear[1] - 30), (0.1, 0.8, None, None), bend=-1)
    # The phone turns to lie along her cheek.
    r1, r2 = ik(rig, "e", "R", (ear[0] - 8, ear[1] - 30), -1)
    rig.key(C, ep, "rotate", 0.1, 0.0)
    rig.key(C, ep, "rotate", 0.8, float(-(r1 + r2) + 12))
    rig.key(C, "e_head", "rotate", 0.3, 0.0)
    rig.key(C, "e_head", "rotate", 0.9, -7.0)
    rig.key(C, "e_head", "rotate", 1.7, -4.0)
    rig.key(C, "e_head", "rotate", 2.4, -7.0)
    reach(rig, C, "e", "L", rig.point("e", emma.map((-10, -330))), (0.5, 1.1, None, None), bend=1)
    rig.key(C, "e_root", "translate", 0.9, (0, 0))
    rig.key(C, "e_root", "translate", 1.3, (0, 10))
    rig.key(C, "e_root", "translate", 1.6, (0, 0))
    rig.key(C, "e_legL", "rotate", 0.9, 0.0)
    rig.key(C, "e_legL", "rotate", 1.3, -14.0)
    rig.key(C, "e_legL", "rotate", 1.8, 0.0)
    mouth = [("e_mouth", 0, "e_mouth")]
    for k, t in enumerate([1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2]):
        mouth.append(("e_mouth", t, "e_mouth_open" if k % 2 == 0 else "e_mouth"))
    for slot, t, v in mouth + [("e_mouth", 2.35, "e_mouth_open"), ("e_eyes", 0, "e_eyes"), ("e_eyes", 1.2, "e_eyes_shut"),
                               ("e_eyes", 1.5, "e_eyes")]:
        rig.key(C, slot, "attachment", t, v)
    for t, v, c in [(0, (0, 0), "stepped"), (1.3, (0.2, 0.2), "out"), (1.6, (1.2, 1.2), "ease"), (1.8, (1, 1), "ease"),
                    (2.4, (1, 1), "ease")]:
        rig.key(C, "heart", "scale", t, v, c)
    rig.key(C, "heart", "translate", 1.3, (0, 0))
    rig.key(C, "heart", "translate", 2.4, (0, 40))
    return rig
