"""The pictures of playing with a gamepad: the focus glow drawn round the button the d-pad
has selected, and the button hints' glyphs, gamepad ones (face buttons A, B, X, Y, Start,
the d-pad, both sticks, both triggers) and keyboard and mouse ones (Esc, Space, Enter,
the W A S D cluster, the mouse with its left or right button or its wheel lit, the mouse moving),
and blank keycaps and pad pieces, square and wide, that the game writes any other bound input's
name on.

The focus glow is 512 x 256 and the game stretches it over a focused button at 1.12 times
the button's width and 1.3 times its height (manifest.FOCUS_GLOW_STRETCH), so the glow is
fitted in the screen's terms: the button's capsule (paint_gui.button_outline) is mapped into
the glow's pixels, and the gap, the rim and the glow round it are measured in pixels of a
1280 x 720 screen, where a button is 256 x 54.  Its middle is clear, so the button and its
caption show through unchanged.

Glyphs are 128 x 128 and are shown 32 to 40 pixels tall: one bold shape each, a dark ink
outline all round so they read on the night-blue panels and on the lit scene alike, legends
large and in the game's font.  The gamepad's coloured face buttons carry dark letters; its
other parts are night-blue pieces with a moonlit rim and cream legends; keycaps and the
mouse are pale moonlight with dark legends, and whatever the player presses glows warm.
Nothing here is random, so every run writes the same bytes.
"""

import math

import numpy as np

import manifest
from paint_gui import AMBER, CREAM, GOLD, MOON_PALE, MOON_RIM, blank, button_outline, font, over, shape_mask
from paint_gui import star_points, to_rgba
from paint_kit import rgb, soft_blur
from paint_marks import text_mask

# ---- the focus glow ---------------------------------------------------------------------

FOCUS_SIZE = (512, 256)
FOCUS_SCREEN_BUTTON = (256, 54)   # a button's size on a 1280 x 720 screen
RIM_GAP = 1.5                     # screen pixels between the button's edge and the rim
WARM_FROM = 0.4                   # where the faint warmth in that gap begins, clear of the button's edge
RIM_WIDTH = 3.0                   # the rim line's width in screen pixels
GLOW_REACH = 11.5                 # how far past the button's edge the glow has faded away
SUBSAMPLES = 4                    # per pixel and axis, for a smooth rim


def button_in_focus_glow():
    """The button's capsule in the glow picture's pixels, once both are stretched over the button:
    its box (x0, y0, x1, y1) and its corners' radii (across, down)."""
    bw, bh = manifest.BUTTON_FRAME
    (x0, y0, x1, y1), radius, _margin = button_outline(bw, bh)
    gw, gh = FOCUS_SIZE
    kx, ky = manifest.FOCUS_GLOW_STRETCH
    fx, fy = gw / (bw * kx), gh / (bh * ky)   # glow pixels per button pixel
    box = (gw / 2 + (x0 - bw / 2) * fx, gh / 2 + (y0 - bh / 2) * fy,
           gw / 2 + (x1 - bw / 2) * fx, gh / 2 + (y1 - bh / 2) * fy)
    return box, (radius * fx, radius * fy)


def screen_scale():
    """Screen pixels per glow pixel, across and down, over a button on a 1280 x 720 screen."""
    kx, ky = manifest.FOCUS_GLOW_STRETCH
    return kx * FOCUS_SCREEN_BUTTON[0] / FOCUS_SIZE[0], ky * FOCUS_SCREEN_BUTTON[1] / FOCUS_SIZE[1]


def capsule_distance(u, v):
    """How far (u, v), in glow pixels, lies outside the button's capsule, in screen pixels:
    negative inside.  The capsule's corners are quarter ellipses on screen (the button is
    stretched unevenly too); their distance is the first-order estimate of the ellipse's."""
    (x0, y0, x1, y1), (rx, ry) = button_in_focus_glow()
    sx, sy = screen_scale()
    X = np.abs(u - (x0 + x1) / 2) * sx
    Y = np.abs(v - (y0 + y1) / 2) * sy
    hx, hy = (x1 - x0) / 2 * sx, (y1 - y0) / 2 * sy
    RX, RY = rx * sx, ry * sy
    qx, qy = X - (hx - RX), Y - (hy - RY)
    straight = np.maximum(X - hx, Y - hy)
    cx, cy = np.maximum(qx, 1e-6), np.maximum(qy, 1e-6)
    rho = np.hypot(cx / RX, cy / RY)
    slope = np.hypot(cx / RX ** 2, cy / RY ** 2) / rho
    corner = (rho - 1.0) / slope
    return np.where((qx > 0) & (qy > 0), corner, straight)


def focus_field(u, v):
    """At glow pixel positions (u, v): the warmth's alpha in the gap and round the rim, the rim's
    coverage (0 or 1) and how near the rim's middle line they lie (0..1)."""
    d = capsule_distance(u, v)
    rim_out = RIM_GAP + RIM_WIDTH
    rim = ((d >= RIM_GAP) & (d <= rim_out)).astype(np.float32)
    core = np.clip(1.0 - np.abs(d - (RIM_GAP + rim_out) / 2) / (RIM_WIDTH / 2), 0.0, 1.0) * rim
    inner = np.clip((d - WARM_FROM) / (RIM_GAP - WARM_FROM), 0.0, 1.0) ** 2 * 0.5 * (d < RIM_GAP)
    fade = np.clip((d - rim_out) / (GLOW_REACH - rim_out), 0.0, 1.0)
    outer = (1.0 - fade) ** 2.2 * 0.8 * (d > rim_out)
    return np.maximum(inner, outer), rim, core


def sparkles():
    """Two small four-pointed gold stars, one off each end of the button, round on screen."""
    (x0, y0, x1, y1), _radii = button_in_focus_glow()
    sx, sy = screen_scale()
    cy = (y0 + y1) / 2
    reach = RIM_GAP + RIM_WIDTH + 5.0  # screen pixels off the button's end

    def draw(canvas, k):
        for x_end, side in ((x0, -1), (x1, 1)):
            cx = x_end + side * reach / sx
            points = star_points(0, 0, 5.6, 1.6, points=4)
            canvas.polygon([((cx + px / sx) * k, (cy + py / sy) * k) for px, py in points], fill=255)
    return shape_mask(FOCUS_SIZE[0], FOCUS_SIZE[1], draw)


def paint_focus_glow():
    """A warm lantern-gold frame round the focused button: a faint warmth in the thin gap by the
    button's edge, a crisp gold rim line with a cream core, a soft amber glow fading outwards,
    and a small gold star off either end.  Clear wherever the button itself is."""
    width, height = FOCUS_SIZE
    n = SUBSAMPLES
    v, u = np.mgrid[0:height * n, 0:width * n].astype(np.float32)
    u, v = (u + 0.5) / n, (v + 0.5) / n

    def mean(field):
        return field.reshape(height, n, width, n).mean(axis=(1, 3))
    warmth, rim, core = (mean(f) for f in focus_field(u, v))
    colour, alpha = blank(width, height)
    colour, alpha = over(colour, alpha, AMBER, warmth)
    rim_colour = np.asarray(GOLD) + (np.asarray(CREAM) - np.asarray(GOLD)) * np.clip(core / np.maximum(rim, 1e-6),
                                                                                   0, 1)[:, :, None]
    colour, alpha = over(colour, alpha, rim_colour, rim)
    stars = sparkles()
    colour, alpha = over(colour, alpha, AMBER, np.clip(soft_blur(stars, 3) * 1.2, 0, 1) * 0.7)
    colour, alpha = over(colour, alpha, CREAM, stars)
    return to_rgba(colour, alpha)


# ---- glyphs: shared -----------------------------------------------------------------------

GLYPH = manifest.GLYPH[0]
INK = rgb("#0a0c1c")          # every glyph's outline
LEGEND = rgb("#141832")       # dark legends on pale keys and coloured buttons
OUTLINE = 5.5                 # the outline's width in picture pixels
SLATE_TOP, SLATE_BOTTOM = rgb("#56619e"), rgb("#2a3270")   # the gamepad's night-blue pieces
KEY_TOP, KEY_BOTTOM = rgb("#f8f9ff"), MOON_PALE               # a keycap's face
SKIRT_TOP, SKIRT_BOTTOM = rgb("#9aa3d2"), rgb("#5a6496")      # a keycap's sides
LIT_TOP, LIT_BOTTOM = rgb("#ffe27a"), rgb("#ff9a2a")         # what the player presses

# A face button's fill, light and dark, softened to the palette: A green, B red, X blue, Y yellow.
FACE_BUTTONS = {
    "A": (rgb("#9cf0b4"), rgb("#2f9a62")),
    "B": (rgb("#ff9a94"), rgb("#d23c50")),
    "X": (rgb("#9cc8ff"), rgb("#3a62d2")),
    "Y": (rgb("#fff0a0"), rgb("#e0a020")),
}


def mask(draw, width=GLYPH):
    return shape_mask(width, GLYPH, draw)


def dilate(field, radius):
    """The field grown by `radius` pixels under a round brush whose edge is soft, so an
    antialiased shape keeps its antialiased edge."""
    r = int(math.ceil(radius + 0.5))
    height, width = field.shape
    padded = np.pad(field, r)
    out = np.zeros_like(field)
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            weight = min(1.0, radius + 0.5 - math.hypot(dx, dy))
            if weight > 0:
                out = np.maximum(out, padded[r + dy:r + dy + height, r + dx:r + dx + width] * weight)
    return out


def inked(body):
    """A glyph's start: a soft shadow a little below it and the dark ink outline round `body`."""
    colour, alpha = blank(body.shape[1], body.shape[0])
    ring = dilate(body, OUTLINE)
    shadow = np.roll(soft_blur(ring, 1.5), 3, axis=0)
    colour, alpha = over(colour, alpha, INK, shadow * 0.45)
    return over(colour, alpha, INK, ring)


def shade(top, bottom, y0=0, y1=GLYPH, width=GLYPH):
    """Colours running from `top` at row y0 to `bottom` at row y1, held beyond them."""
    t = np.clip((np.arange(GLYPH, dtype=np.float32) - y0) / (y1 - y0), 0.0, 1.0)[:, None, None]
    field = (1.0 - t) * np.asarray(top, np.float32) + t * np.asarray(bottom, np.float32)
    return np.repeat(field, width, axis=1)


def dome(light, dark, cx=0.42, cy=0.34, reach=0.62):
    """Light at an upper-left point, dark towards the far edge: a domed look."""
    y, x = np.mgrid[0:GLYPH, 0:GLYPH].astype(np.float32) / GLYPH
    d = np.clip(np.hypot(x - cx, y - cy) / reach, 0.0, 1.0)[:, :, None]
    return (1 - d) * np.asarray(light, np.float32) + d * np.asarray(dark, np.float32)


def disc(radius, cx=GLYPH / 2, cy=GLYPH / 2):
    return mask(lambda c, k: c.ellipse([(cx - radius) * k, (cy - radius) * k, (cx + radius) * k,
                                        (cy + radius) * k], fill=255))


def box(x0, y0, x1, y1, radius, width=GLYPH):
    return mask(lambda c, k: c.rounded_rectangle([x0 * k, y0 * k, x1 * k, y1 * k], radius=radius * k, fill=255),
                width)


def legend(text, size, cx, cy):
    """Coverage of `text` whose ink is centred on (cx, cy)."""
    left, top, right, bottom = font(size).getbbox(text, anchor="la")
    return text_mask(GLYPH, GLYPH, text, size, (cx - (left + right) / 2, cy - (top + bottom) / 2), anchor="la")


def sheen(shape, strength=0.35, drop=7):
    """A soft moonlit gleam along the upper edge of a shape: the shape less itself moved down."""
    return np.clip(shape - np.roll(shape, drop, axis=0), 0, 1) * shape * strength


def night_piece(shape, rim=4.5):
    """A gamepad part: ink outline, a moonlit rim, a night-blue body.  Returns the colour, alpha
    and the body's own coverage (inside the rim)."""
    body = np.clip(shape - dilate(1.0 - shape, rim), 0, 1)
    width = shape.shape[1]
    colour, alpha = inked(shape)
    colour, alpha = over(colour, alpha, shade(CREAM, MOON_RIM, width=width), shape)
    colour, alpha = over(colour, alpha, shade(SLATE_TOP, SLATE_BOTTOM, width=width), body)
    colour, alpha = over(colour, alpha, MOON_PALE, sheen(body, 0.3, 6))
    return colour, alpha, body


def cream_legend(colour, alpha, letters):
    """Cream letters with a thin ink edge, on a night-blue piece."""
    colour, alpha = over(colour, alpha, INK, np.clip(dilate(letters, 2.0), 0, 1) * 0.85)
    return over(colour, alpha, shade(CREAM, rgb("#f4e2a8")), letters)


# ---- gamepad glyphs ---------------------------------------------------------------------

def paint_face_button(letter):
    """A round face button: a bright rim, a domed face in the button's colour, a big dark letter."""
    light, dark = FACE_BUTTONS[letter]
    outer = disc(56)
    colour, alpha = inked(outer)
    colour, alpha = over(colour, alpha, np.asarray(light) * 0.6 + np.asarray(CREAM) * 0.4, outer)
    face = disc(50.5)
    colour, alpha = over(colour, alpha, dome(light, dark), face)
    gleam = np.clip(disc(44, 58, 56) - disc(46, 64, 66), 0, 1) * face
    colour, alpha = over(colour, alpha, CREAM, soft_blur(gleam, 1.5) * 0.55)
    mark = legend(letter, 78, 64, 66)
    colour, alpha = over(colour, alpha, LEGEND, mark)
    return to_rgba(colour, alpha)


def paint_start():
    """The Start button: a small rounded night-blue button with three cream lines."""
    shape = box(16, 30, 112, 98, 26)
    colour, alpha, _body = night_piece(shape, 5)
    lines = mask(lambda c, k: [c.rounded_rectangle([38 * k, (y - 5) * k, 90 * k, (y + 5) * k], radius=5 * k,
                                                   fill=255) for y in (46, 64, 82)])
    colour, alpha = cream_legend(colour, alpha, lines)
    return to_rgba(colour, alpha)


def paint_blank_piece(width):
    """A night-blue pad piece with nothing on it, `width` pixels wide: the game writes the bound
    button's name on it in cream (LB, Back, D-pad up)."""
    shape = box(14, 22, width - 14, 106, 30, width)
    colour, alpha, _body = night_piece(shape, 5)
    return to_rgba(colour, alpha)


def paint_dpad():
    """The d-pad: a night-blue cross, a cream arrow on each arm and a dimple in the middle."""
    arm, reach = 21, 58
    shape = np.maximum(box(64 - arm, 64 - reach, 64 + arm, 64 + reach, 9),
                       box(64 - reach, 64 - arm, 64 + reach, 64 + arm, 9))
    colour, alpha, body = night_piece(shape, 5)
    dimple = disc(11)
    colour, alpha = over(colour, alpha, shade(rgb("#1a1f48"), rgb("#3a447e")), dimple * body)

    def arrows(c, k):
        for ax, ay in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            tip = 64 + 50 * ax, 64 + 50 * ay
            base = 64 + 27 * ax, 64 + 27 * ay
            side = (ay * 14, ax * 14)
            c.polygon([(tip[0] * k, tip[1] * k), ((base[0] + side[0]) * k, (base[1] + side[1]) * k),
                       ((base[0] - side[0]) * k, (base[1] - side[1]) * k)], fill=255)
    colour, alpha = cream_legend(colour, alpha, mask(arrows))
    return to_rgba(colour, alpha)


def paint_stick(letter):
    """A thumbstick seen from above: a round night-blue cap with a moonlit rim, a ring of grip
    bumps round its dished top and its letter in the middle."""
    shape = disc(57)
    colour, alpha, body = night_piece(shape, 5)
    dish = disc(40)
    colour, alpha = over(colour, alpha, INK, np.clip(disc(42) - dish, 0, 1) * 0.8)
    colour, alpha = over(colour, alpha, dome(rgb("#2a3270"), rgb("#4a5490"), 0.62, 0.7, 0.7), dish)

    def bumps(c, k):
        for i in range(16):
            a = 2 * math.pi * (i + 0.5) / 16
            x, y = 64 + 47 * math.cos(a), 64 + 47 * math.sin(a)
            c.ellipse([(x - 3.2) * k, (y - 3.2) * k, (x + 3.2) * k, (y + 3.2) * k], fill=255)
    colour, alpha = over(colour, alpha, MOON_PALE, mask(bumps) * 0.9)
    colour, alpha = cream_legend(colour, alpha, legend(letter, 64, 64, 64))
    return to_rgba(colour, alpha)


def trigger_outline():
    """The left trigger seen from the front: square at its foot, its top sweeping up to the
    outer (left) side in one curve.  Points in picture pixels."""
    left, right, foot, low_top = 18, 110, 112, 56
    points = []
    for t in np.linspace(0, 1, 40):                    # the top: a cubic from the inner side over to the outer
        p0, p1, p2, p3 = (right, low_top), (86, 18), (34, 6), (left, 40)
        b = [(1 - t) ** 3 * p0[i] + 3 * (1 - t) ** 2 * t * p1[i] + 3 * (1 - t) * t ** 2 * p2[i] + t ** 3 * p3[i]
             for i in (0, 1)]
        points.append(tuple(b))
    corner = 14
    for a in np.linspace(180, 90, 10):                 # foot, outer corner
        points.append((left + corner + corner * math.cos(math.radians(a)),
                       foot - corner + corner * math.sin(math.radians(a))))
    for a in np.linspace(90, 0, 10):                   # foot, inner corner
        points.append((right - corner + corner * math.cos(math.radians(a)),
                       foot - corner + corner * math.sin(math.radians(a))))
    return points


def paint_trigger(side):
    """A trigger with its name, "LT" or "RT"; the right one is the left one's mirror image."""
    points = trigger_outline()
    if side == "R":
        points = [(GLYPH - x, y) for x, y in points]
    shape = mask(lambda c, k: c.polygon([(x * k, y * k) for x, y in points], fill=255))
    colour, alpha, _body = night_piece(shape, 5)
    colour, alpha = cream_legend(colour, alpha, legend(side + "T", 52, 64 + (3 if side == "L" else -3), 79))
    return to_rgba(colour, alpha)


# ---- keyboard and mouse glyphs -------------------------------------------------------------

def keycap(x0, y0, x1, y1, radius=14, side=5, front=10, width=GLYPH):
    """A keycap's whole shape and its top face: the face sits back from the sides, more at the
    front, so the cap stands up off the picture."""
    whole = box(x0, y0, x1, y1, radius, width)
    top = box(x0 + side, y0 + side - 1, x1 - side, y1 - front, max(2, radius - side), width)
    return whole, top


def paint_keys(caps, legends):
    """Keycaps (whole, top face) under one ink outline, with dark legends on their faces."""
    body = np.clip(sum(whole for whole, _top in caps), 0, 1)
    width = body.shape[1]
    colour, alpha = inked(body)
    for whole, top in caps:
        colour, alpha = over(colour, alpha, shade(SKIRT_TOP, SKIRT_BOTTOM, width=width), whole)
        colour, alpha = over(colour, alpha, shade(KEY_TOP, KEY_BOTTOM, width=width), top)
    colour, alpha = over(colour, alpha, LEGEND, np.clip(legends, 0, 1))
    return colour, alpha


def paint_key(text, size, box_=(14, 14, 114, 108), radius=16):
    x0, y0, x1, y1 = box_
    cap = keycap(x0, y0, x1, y1, radius)
    mark = legend(text, size, (x0 + x1) / 2, (y0 + y1 - 5) / 2)
    return to_rgba(*paint_keys([cap], mark))


def paint_blank_key(width):
    """A keycap with an empty face, `width` pixels wide: the game writes the bound key's name on
    it, centred on the face (a little above the picture's middle, as paint_key's legends)."""
    cap = keycap(14, 14, width - 14, 108, 16, width=width)
    return to_rgba(*paint_keys([cap], np.zeros((GLYPH, width), np.float32)))


def paint_enter():
    """The Enter key: its name over a bold return arrow."""
    x0, y0, x1, y1 = 12, 10, 116, 110
    cap = keycap(x0, y0, x1, y1, 16)
    word = legend("Enter", 31, 64, 40)

    def arrow(c, k):
        w = 8
        c.line([(90 * k, 58 * k), (90 * k, 82 * k), (48 * k, 82 * k)], fill=255, width=round(w * k), joint="curve")
        c.ellipse([(86 * k), (54 * k), (94 * k), (62 * k)], fill=255)
        c.polygon([(30 * k, 82 * k), (52 * k, 68 * k), (52 * k, 96 * k)], fill=255)
    return to_rgba(*paint_keys([cap], np.maximum(word, mask(arrow))))


def paint_wasd():
    """W over A, S and D: four small keycaps in the cluster's shape under one outline."""
    size, gap = 39, 2.5
    bottom_y0 = 64 + gap / 2
    top_y0 = 64 - gap / 2 - size
    xs = [64 - size * 1.5 - gap, 64 - size / 2, 64 + size / 2 + gap]
    caps, marks = [], []
    for letter, x, y in (("W", xs[1], top_y0), ("A", xs[0], bottom_y0), ("S", xs[1], bottom_y0),
                         ("D", xs[2], bottom_y0)):
        caps.append(keycap(x, y, x + size, y + size, 8, 3, 6))
        marks.append(legend(letter, 27, x + size / 2, y + (size - 3) / 2))
    return to_rgba(*paint_keys(caps, np.maximum.reduce(marks)))


def mouse_outline(cx, cy, half_width, half_height, squareness=2.6):
    """A mouse seen from above: a rounded egg, a little fuller at the palm."""
    points = []
    for a in np.linspace(0, 2 * math.pi, 96, endpoint=False):
        c, s = math.cos(a), math.sin(a)
        x = cx + half_width * math.copysign(abs(c) ** (2 / squareness), c) * (1.0 + 0.06 * max(s, 0))
        y = cy + half_height * math.copysign(abs(s) ** (2 / squareness), s)
        points.append((x, y))
    return points


def mouse_parts(cx, cy, scale):
    """The mouse's shape, its left and right buttons, the seams between them and its wheel."""
    hw, hh = 37 * scale, 54 * scale
    body = mouse_outline(cx, cy, hw, hh)
    shape = mask(lambda c, k: c.polygon([(x * k, y * k) for x, y in body], fill=255))
    split = cy - 10 * scale
    left = shape * mask(lambda c, k: c.rectangle([0, 0, cx * k, split * k], fill=255))
    right = shape * mask(lambda c, k: c.rectangle([cx * k, 0, GLYPH * k, split * k], fill=255))
    seam = 3.2 * scale

    def seams(c, k):
        c.line([(cx * k, (cy - hh) * k), (cx * k, split * k)], fill=255, width=round(2 * seam * k))
        c.line([((cx - hw) * k, split * k), ((cx + hw) * k, split * k)], fill=255, width=round(2 * seam * k))
    lines = mask(seams) * shape
    wheel = box(cx - 6 * scale, cy - 42 * scale, cx + 6 * scale, cy - 18 * scale, 6 * scale)
    return shape, left, right, lines, wheel, (cy - hh, split)


def paint_mouse(lit=None, cx=64, cy=64, scale=1.0, extra=None):
    """A pale mouse with its seams and wheel in ink; the `lit` button ("left", "right", or the
    wheel: "middle") glows warm.  `extra` is more coverage drawn in gold under the same outline."""
    shape, left, right, lines, wheel, (top, split) = mouse_parts(cx, cy, scale)
    body = shape if extra is None else np.maximum(shape, extra)
    colour, alpha = inked(body)
    if extra is not None:
        colour, alpha = over(colour, alpha, shade(CREAM, GOLD), extra)
    colour, alpha = over(colour, alpha, shade(KEY_TOP, rgb("#a8b0da")), shape)
    if lit in ("left", "right"):
        button = left if lit == "left" else right
        colour, alpha = over(colour, alpha, shade(LIT_TOP, LIT_BOTTOM, top + 6, split), button)
        glow = np.clip(soft_blur(button, 5) * 1.2, 0, 1) * shape * (1 - button)
        colour, alpha = over(colour, alpha, AMBER, glow * 0.55)
    colour, alpha = over(colour, alpha, INK, lines)
    if lit == "middle":
        colour, alpha = over(colour, alpha, AMBER, np.clip(soft_blur(dilate(wheel, 4.0), 4) * 1.4, 0, 1) * 0.8)
    colour, alpha = over(colour, alpha, INK, dilate(wheel, 2.0))
    wheel_top, wheel_bottom = (LIT_TOP, LIT_BOTTOM) if lit == "middle" else (MOON_RIM, SLATE_BOTTOM)
    colour, alpha = over(colour, alpha, shade(wheel_top, wheel_bottom), wheel)
    return to_rgba(colour, alpha)


def paint_mouse_move():
    """A smaller mouse between two pairs of gold motion arcs, one pair either side."""
    cx, cy = 64, 66

    def arcs(c, k):
        for radius, spread in ((42, 30), (54, 26)):
            for middle in (0, 180):
                c.arc([(cx - radius) * k, (cy - radius) * k, (cx + radius) * k, (cy + radius) * k],
                      middle - spread, middle + spread, fill=255, width=round(6.5 * k))
    return paint_mouse(None, cx, cy, 0.66, mask(arcs))


PAINTERS = {
    "FocusGlowTS": paint_focus_glow,
    "GlyphPadATS": lambda: paint_face_button("A"),
    "GlyphPadBTS": lambda: paint_face_button("B"),
    "GlyphPadXTS": lambda: paint_face_button("X"),
    "GlyphPadYTS": lambda: paint_face_button("Y"),
    "GlyphPadStartTS": paint_start,
    "GlyphPadDpadTS": paint_dpad,
    "GlyphPadLeftStickTS": lambda: paint_stick("L"),
    "GlyphPadRightStickTS": lambda: paint_stick("R"),
    "GlyphPadLTTS": lambda: paint_trigger("L"),
    "GlyphPadRTTS": lambda: paint_trigger("R"),
    "GlyphKeyEscTS": lambda: paint_key("Esc", 44),
    "GlyphKeySpaceTS": lambda: paint_key("Space", 35, (6, 30, 122, 100), 14),
    "GlyphKeyEnterTS": paint_enter,
    "GlyphKeysWASDTS": paint_wasd,
    "GlyphMouseLeftTS": lambda: paint_mouse("left"),
    "GlyphMouseRightTS": lambda: paint_mouse("right"),
    "GlyphMouseMoveTS": paint_mouse_move,
    "GlyphMouseMiddleTS": lambda: paint_mouse("middle"),
    "GlyphKeyCapTS": lambda: paint_blank_key(manifest.GLYPH[0]),
    "GlyphKeyCapWideTS": lambda: paint_blank_key(manifest.GLYPH_WIDE[0]),
    "GlyphPadPieceTS": lambda: paint_blank_piece(manifest.GLYPH[0]),
    "GlyphPadPieceWideTS": lambda: paint_blank_piece(manifest.GLYPH_WIDE[0]),
}
