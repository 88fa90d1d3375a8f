"""The game's hue turn, for previews and checks: the same sums the hue sprite's shader does.

The game turns a colour about the grey axis of the RGB cube, by a rotation matrix built in single precision
(tip grey onto z, turn about z, tip it back). That keeps a colour's brightness and strength, so a dark or weak
colour turned yellow comes out mustard or khaki, where a turn of the HLS hue would show it clean. Pictures are
premultiplied when loaded, the matrix works on the premultiplied colour, and what leaves the shader is clipped
to 0..1 and rounded to 8 bits. Pixels that are not see-through come out here as on the screen; the odd
half-transparent edge pixel can be a little brighter in the game, where the clip is at 1 and not at its alpha.
"""
import math
import struct

from PIL import Image


def f32(x):
    """x rounded to single precision, as the game holds it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def _times(m, r):
    # Each product and each running sum is a float in the game.
    return [[f32(f32(f32(m[i][0] * r[0][j]) + f32(m[i][1] * r[1][j])) + f32(m[i][2] * r[2][j])) for j in range(3)]
            for i in range(3)]


def _rotate_x(s, c):
    return [[1, 0, 0], [0, c, s], [0, -s, c]]


def _rotate_y(s, c):
    return [[c, 0, -s], [0, 1, 0], [s, 0, c]]


def _rotate_z(s, c):
    return [[c, s, 0], [-s, c, 0], [0, 0, 1]]


def hue_matrix(radians):
    """The game's row-major matrix for a hue; a colour v comes out as out[i] = sum over j of m[j][i] * v[j]."""
    a = f32(1 / f32(1.4142135))
    r3 = f32(1.7320508)
    ys = f32(-1 / r3)
    yc = f32(1.4142135623730951 / r3)
    m = _rotate_x(a, a)
    m = _times(m, _rotate_y(ys, yc))
    m = _times(m, _rotate_z(f32(math.sin(radians)), f32(math.cos(radians))))
    m = _times(m, _rotate_y(-ys, yc))
    return _times(m, _rotate_x(-a, a))


def colour_matrix(radians):
    """The matrix as PIL's RGB conversion takes it: a row of factors and an offset for each colour out."""
    m = hue_matrix(radians)
    return tuple(v for i in range(3) for v in (m[0][i], m[1][i], m[2][i], 0.0))


def turn_premultiplied(image, radians):
    """An RGBa picture turned to a hue: the premultiplied colour through the matrix, clipped and rounded."""
    *colour, alpha = image.split()
    turned = Image.merge("RGB", colour).convert("RGB", colour_matrix(radians))
    return Image.merge("RGBa", (*turned.split(), alpha))


def hue_rotate(image, radians):
    """A straight-alpha RGBA picture as the game draws it at a hue, straight alpha again for composing."""
    if not radians:
        return image
    return turn_premultiplied(image.convert("RGBA").convert("RGBa"), radians).convert("RGBA")
