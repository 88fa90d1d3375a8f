"""Where the nail salon's hand and nails are, shared by the drawing script and the preview.

The hand layer shows 1.25 times as tall on the phone as in design units, so the hand is drawn in "phone units":
SVG x = hand-layer x, SVG y = -1.25 x hand-layer y. A nail picture (240 x 526) is drawn in its own frame of
240 x 657.5 phone units about its centre and baked squeezed to 0.8; a finger layer turns it and scales it, so the
nail frame maps onto the hand drawing by NAIL_FRAME[i] and every fingertip is drawn in the frame of its nail.
"""
import math

STRETCH = 1.25                     # phone height / design height
NAIL_BOX = (240, 526)              # pixels of every nail, polish and pattern picture
NAIL_FRAME_H = 526 * STRETCH        # the nail frame's height in phone units

# finger: nail centre on the hand layer (design units), finger scale, turn (degrees, clockwise)
FINGERS = {
    1: ((-234, 1034), 0.40, -14),
    2: ((199, 1333), 0.48, 5),
    3: ((512, 1377), 0.50, 9),
    4: ((801, 1180), 0.50, 14),
    5: ((994, 432), 0.40, 40),
}
HAND_CENTRE = (333, 506)           # the hand picture's centre on the hand layer
HAND_SIZE = (1640, 2130)
RING_PLACE = (376, 589)            # the ring sprite on the scene layer, hand view
HAND_SCALE = 0.48
OVERLAY_PLACE = (384, 759)         # the shape overlay on the hand layer, scale 2.08
OVERLAY_SCALE = 2.08
OVERLAY_SIZE = (768, 786)


def phone(x, y):
    """Hand-layer design point to the drawing's SVG point."""
    return (x, -STRETCH * y)


def mul(a, b):
    """Affine matrices as (a, b, c, d, e, f), SVG order: x' = a x + c y + e, y' = b x + d y + f."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def scale(sx, sy=None):
    return (sx, 0, 0, sx if sy is None else sy, 0, 0)


def rotate(deg):
    r = math.radians(deg)
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def svg_matrix(m):
    return "matrix(" + " ".join(f"{v:.5f}" for v in m) + ")"


def nail_frame(i):
    """Nail frame (phone units about the nail centre, y down) to the hand drawing."""
    (cx, cy), s, turn = FINGERS[i]
    px, py = phone(cx, cy)
    return mul(translate(px, py), mul(scale(1, STRETCH), mul(rotate(turn), scale(s, s / STRETCH))))
