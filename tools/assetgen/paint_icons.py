"""The launcher icon: the kid and her warm lantern, cut out of the first cutscene's
painting (GameData/Textures/GUI/cutscenes/level0.jpg, the kid at her cottage door),
set on a rounded night-blue badge with a crescent moon and stars.  Written as
dist/linux/icons/hicolor/<N>x<N>/apps/org.brambleby.Brambleby.png for every size of
SIZES, RGBA, the corners transparent.

From 128 pixels up the badge shows the whole kid standing on a hill, holding her
lantern up, cut out of the painting; her eyes are drawn firmer there.  At 48 and 64
a painting's shading melts into one orange blob, so the badge shows a simpler, bolder
drawing instead (paint_bust): her head and shoulders in flat shapes of clearly
different values (a dark red hood round a pale face, dark eyes with a catch of
light, pink cheeks, a smile) outlined in ink, and a large lantern with a wide glow
on her right.  The lantern's glass is the brightest thing on every icon.

The kid is cut out along a path drawn over the painting (KID_* below, in the
painting's pixels); the arm she lifts the lantern with is lost in the painting's
glare, so it is painted in her dress's colours.  If the painting is rendered again
with the kid somewhere else, the painter refuses it (check_source) instead of
cutting out the door.  Every icon is checked before it is written and again as read
back from its file (check_icon).  Every random field has a fixed seed: a second run
writes the same bytes.

Usage: /usr/bin/python3 paint_icons.py CUTSCENE_JPG ICONS_DIR
ICONS_DIR is the folder that receives hicolor/ (dist/linux/icons).
"""

import math
import os
import sys

import numpy as np
from PIL import Image, ImageEnhance, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint_gui import AMBER, CREAM, GOLD, MOON_PALE, MOON_RIM, NIGHT_DEEP, over, shape_mask  # noqa: E402
from paint_gui import star_points, to_rgba, vertical  # noqa: E402
from paint_kit import fractal_noise, rgb, soft_blur  # noqa: E402
from paint_pages import lantern_shape  # noqa: E402

APP_ID = "org.brambleby.Brambleby"
SIZES = (48, 64, 128, 256, 512)
SMALL = 64           # this size and below show the bust
SOURCE_SIZE = (2048, 1024)
SEED = 7300

SKY_TOP = rgb("#0b0e26")
SKY_LOW = rgb("#2a3168")
HILL = rgb("#0d1024")
MOON_FACE = rgb("#d8def4")   # paler and cooler than the lantern's cream, so the lantern outshines it
STAR = rgb("#dfe4f6")
EYE = rgb("#2a1610")
# The small icons' flat kid: her hood and cape a red dark enough to set her pale face off.
BUST_HOOD = rgb("#b8281f")
BUST_HOOD_SHADE = rgb("#7c1516")
BUST_FACE = rgb("#ffd8bf")
BUST_CHEEK = rgb("#ff8f8a")
BUST_EYE = rgb("#1c1426")
BUST_MOUTH = rgb("#8a2630")
BUST_SHINE = rgb("#e6e2f2")   # a catch of moonlight, dimmer than the lantern's glass
METAL = rgb("#3a2418")
RED_LEAN = (1.03, 0.9, 0.88)
INK = rgb("#07081a")

# The kid at her cottage door in level0.jpg, in the painting's pixels: her hood (an
# ellipse box), the dress, its yellow hem, the sleeve and hand hanging on her left (the
# picture's right), her legs and boots, and her eyes (centres and radii).
KID_HOOD = (344, 516, 440, 604)
KID_DRESS = [(355, 598), (430, 598), (439, 684), (340, 684)]
KID_HEM = (339, 676, 440, 698)
KID_SLEEVE = [(424, 598), (440, 606), (452, 636), (434, 645), (425, 624)]
KID_HAND = (427, 629, 453, 653)
KID_LEGS = (366, 690, 411, 714)
KID_BOOTS = ((361, 696, 385, 733), (391, 696, 416, 733))
KID_EYES = ((368.5, 558.0), (407.0, 560.0))
KID_EYE_RADII = (6.5, 11.5)
# Patches the check reads: her hood, her cheek, the dress and the hanging hand (whose
# colours the raised arm borrows), and the lantern's glare beside her head.
KID_HOOD_PATCH = (392, 526)
KID_FACE_PATCH = (386, 552)
KID_DRESS_PATCH = (395, 640)
KID_HAND_PATCH = (440, 641)
KID_GLARE = (318, 588)
# The arm she lifts the lantern with is lost in the painting's glare, so it is painted:
# shoulder to hand, the sleeve's width at each end, the hand's radius; the lantern hangs
# from the hand, its glass centred at LANTERN (its scale is in layout).
ARM = ((360.0, 616.0), (325.0, 578.0), 21.0, 14.0, 8.0)
LANTERN = (325.0, 603.0)
FACE = (402.0, 569.0)
BOOT_SOLES = (398.0, 733.0)


def layout(size):
    """How the painting maps onto the icon: (scale in icon pixels per painting pixel, the
    painting point that sits at `at`, at, the lantern's scale in the painting's pixels) and
    whether the bust is shown.  The bust's lantern is drawn larger, so it still shows."""
    if size <= SMALL:
        # Head and shoulders, drawn in the icon's own measure (bust_shapes), the face right of
        # the middle and a little low; the lantern hangs where the painting has it beside her
        # face, 0.42 of the icon away, which leaves it room on the badge.
        scale = 0.42 * size / math.dist(FACE, LANTERN)
        return scale, FACE, (0.6 * size, 0.55 * size), 175.0, True
    # The whole kid, hood to boots 0.68 of the icon high, her boots on the hill.
    scale = 0.68 * size / (KID_BOOTS[0][3] - KID_HOOD[1])
    return scale, BOOT_SOLES, (0.52 * size, 0.85 * size), 130.0, False


def to_icon(size, x, y):
    scale, anchor, at, _lantern, _bust = layout(size)
    return at[0] + (x - anchor[0]) * scale, at[1] + (y - anchor[1]) * scale


def patch(pixels, point, half=3):
    x, y = point
    return pixels[y - half:y + half + 1, x - half:x + half + 1].reshape(-1, 3).mean(axis=0)


def check_source(painting):
    """Refuses a painting whose kid is not where the cut-out path expects her."""
    if painting.size != SOURCE_SIZE:
        raise SystemExit("%s: %dx%d, expected the %dx%d cutscene painting"
                         % ((painting.filename,) + painting.size + SOURCE_SIZE))
    pixels = np.asarray(painting.convert("RGB"), np.float32) / 255.0
    hood, face, dress = patch(pixels, KID_HOOD_PATCH), patch(pixels, KID_FACE_PATCH), patch(pixels, KID_DRESS_PATCH)
    glare = patch(pixels, KID_GLARE)
    eye = patch(pixels, (int(KID_EYES[0][0]), int(KID_EYES[0][1])), 2)
    problems = []
    for name, point, colour in (("hood", KID_HOOD_PATCH, hood), ("dress", KID_DRESS_PATCH, dress)):
        if not (colour[0] > 0.4 and colour[0] > colour[1] + 0.15 and colour[0] > colour[2] + 0.25):
            problems.append("no red %s at %s (%s)" % (name, point, np.round(colour, 2)))
    if not (face.mean() > 0.6 and face.mean() > eye.mean() + 0.12):
        problems.append("no pale face with a dark eye at %s, %s" % (KID_FACE_PATCH, KID_EYES[0]))
    if not glare.min() > 0.85:
        problems.append("no lantern light at %s (%s)" % (KID_GLARE, np.round(glare, 2)))
    if problems:
        raise SystemExit("%s: the kid is not where the icon's cut-out path is drawn: %s; "
                         "redraw KID_* in paint_icons.py" % (painting.filename, "; ".join(problems)))


def limb(p0, p1, w0, w1):
    """A tapering band from p0 (w0 wide) to p1 (w1 wide), as a polygon."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    return [(p0[0] + nx * w0 / 2, p0[1] + ny * w0 / 2), (p1[0] + nx * w1 / 2, p1[1] + ny * w1 / 2),
            (p1[0] - nx * w1 / 2, p1[1] - ny * w1 / 2), (p0[0] - nx * w0 / 2, p0[1] - ny * w0 / 2)]


def drawer(size, shapes):
    """A shape_mask drawer of shapes given in the painting's pixels: ("ellipse", box),
    ("polygon", points) or ("rounded", box, radius)."""
    scale = layout(size)[0]

    def draw(canvas, k):
        for shape in shapes:
            if shape[0] == "polygon":
                canvas.polygon([(px * k, py * k) for px, py in (to_icon(size, x, y) for x, y in shape[1])], fill=255)
                continue
            (x0, y0), (x1, y1) = to_icon(size, *shape[1][:2]), to_icon(size, *shape[1][2:])
            if shape[0] == "ellipse":
                canvas.ellipse([x0 * k, y0 * k, x1 * k, y1 * k], fill=255)
            else:
                canvas.rounded_rectangle([x0 * k, y0 * k, x1 * k, y1 * k], radius=shape[2] * scale * k, fill=255)
    return draw


def circle_box(centre, r):
    return (centre[0] - r, centre[1] - r, centre[0] + r, centre[1] + r)


def kid_masks(size):
    """The painted kid's coverage, her raised sleeve's and her raised hand's."""
    body = [("ellipse", KID_HOOD), ("polygon", KID_DRESS), ("rounded", KID_HEM, 9), ("polygon", KID_SLEEVE),
            ("ellipse", KID_HAND), ("rounded", KID_LEGS, 6)] + [("ellipse", boot) for boot in KID_BOOTS]
    shoulder, hand, w0, w1, hand_r = ARM
    sleeve = [("polygon", limb(shoulder, hand, w0, w1)), ("ellipse", circle_box(shoulder, w0 / 2))]
    return (shape_mask(size, size, drawer(size, body)), shape_mask(size, size, drawer(size, sleeve)),
            shape_mask(size, size, drawer(size, [("ellipse", circle_box(hand, hand_r))])))


def kid_layer(painting, size):
    """The painting resampled onto the icon's pixels, its grain calmed and its colour lifted."""
    scale, anchor, at, _lantern, _bust = layout(size)
    x0 = anchor[0] - at[0] / scale
    y0 = anchor[1] - at[1] / scale
    box = (x0, y0, x0 + size / scale, y0 + size / scale)
    smooth = painting.filter(ImageFilter.MedianFilter(5))
    layer = smooth.resize((size, size), Image.LANCZOS, box=box)
    layer = ImageEnhance.Color(layer).enhance(1.1)
    layer = ImageEnhance.Contrast(layer).enhance(1.15)
    # A touch redder: she is the red-hooded kid, and the painting's lamplight leans orange.
    return np.clip(np.asarray(layer, np.float32) / 255.0 * np.asarray(RED_LEAN), 0.0, 1.0)


def screen(colour, light):
    """Adds light the way a glow does: never past white."""
    return 1.0 - (1.0 - colour) * (1.0 - np.clip(light, 0.0, 1.0))


def disc(size, cx, cy, r):
    return shape_mask(size, size, lambda c, k: c.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k],
                                                         fill=255))


def crescent(size, cx, cy, r):
    """A crescent opening to the lower left."""
    bite = disc(size, cx - 0.42 * r, cy - 0.3 * r, 0.86 * r)
    return disc(size, cx, cy, r) * (1.0 - bite)


def badge_box(size):
    inset = 0.055 * size
    return inset, inset * 0.8, size - inset, size - inset * 1.2, 0.22 * size


def badge_mask(size, grow=0.0):
    x0, y0, x1, y1, radius = badge_box(size)
    return shape_mask(size, size, lambda c, k: c.rounded_rectangle(
        [(x0 - grow) * k, (y0 - grow) * k, (x1 + grow) * k, (y1 + grow) * k], radius=(radius + grow) * k, fill=255))


def sky(size, moon, seed):
    """Night blue darkening to the top, a moonlit haze and the faint tooth of paint."""
    colour = vertical(size, size, SKY_TOP, SKY_LOW)
    y, x = np.mgrid[0:size, 0:size].astype(np.float32)
    d = np.hypot(x - moon[0], y - moon[1]) / size
    colour = colour + np.asarray(rgb("#4a5594")) * (0.45 * np.exp(-d * 4.0))[:, :, None]
    clouds = fractal_noise(size, seed, octaves=3, base_cells=3)
    return np.clip(colour * (0.92 + 0.16 * clouds)[:, :, None], 0.0, 1.0)


def sparkles(size, stars):
    def draw(c, k):
        for sx, sy, r in stars:
            c.polygon([(px * k, py * k) for px, py in star_points(sx * size, sy * size, r * size, r * size * 0.36,
                                                                 points=4)], fill=255)
    return shape_mask(size, size, draw)


def hill(size, seed):
    """The hill the kid stands on: its coverage and a moonlit rim along its crest."""
    rng = np.random.default_rng(seed)
    xs = np.arange(size, dtype=np.float32) / size
    line = 0.84 + 0.24 * (xs - 0.52) ** 2 + 0.008 * np.sin(xs * 9.0 + rng.random() * 6.28)
    depth = np.arange(size, dtype=np.float32)[:, None] - line[None, :] * size
    cover = np.clip(depth + 0.5, 0.0, 1.0)
    crest = np.exp(-((depth - 1.5 * size / 256) / (2.0 * size / 256)) ** 2) * cover
    return cover, crest


def lantern_parts(size):
    """The lantern's glass and metal (with the bail it hangs by) on the icon, and the glass's centre."""
    scale, _anchor, _at, lantern_size, _bust = layout(size)
    centre = to_icon(size, *LANTERN)
    glass, metal = lantern_shape(size, size, centre, lantern_size * scale)
    hand = to_icon(size, *ARM[1])
    top = centre[1] - 0.14 * lantern_size * scale
    width = max(1.0, 0.025 * lantern_size * scale)
    bail = shape_mask(size, size, lambda c, k: c.line([(hand[0] * k, hand[1] * k), (centre[0] * k, top * k)],
                                                      fill=255, width=round(width * k)))
    return glass, np.maximum(metal, bail), centre


def painted_arm(painting, size, seed):
    """The raised sleeve and hand in the colours of her dress and her other hand, brushed."""
    pixels = np.asarray(painting, np.float32) / 255.0
    dress, skin = patch(pixels, KID_DRESS_PATCH, 5), patch(pixels, KID_HAND_PATCH, 3)
    brush = 0.9 + 0.2 * fractal_noise(size, seed, octaves=3, base_cells=6)
    # Redder than the dress it is taken from: it hangs in the lantern's light, which warms it
    # back towards the dress's orange.
    cloth = np.asarray(dress) * np.asarray((1.05, 0.75, 0.72))
    return cloth * brush[:, :, None], np.asarray(skin) * 1.05 * brush[:, :, None]


def arm_shade(size, sleeve):
    """The raised sleeve lit from above by the lantern and shadowed underneath: 1.15 along its
    upper edge to 0.7 along its lower one."""
    below = np.roll(sleeve, max(1, round(size / 128)), axis=0)
    upper = np.clip(sleeve - below, 0.0, 1.0)
    lower = np.clip(below - np.roll(below, -2 * max(1, round(size / 128)), axis=0), 0.0, 1.0) * sleeve
    return 1.0 + 0.15 * soft_blur(upper, size / 256) - 0.3 * soft_blur(lower, size / 128)


def bust_shapes(size):
    """The small icons' kid as coverage masks, in fractions of the icon: hood with its cape,
    face, eyes, the eyes' catches of light, cheeks and smile.  Her face sits where the painted
    bust's face sits (layout), so the lantern keeps its place."""
    fx, fy = to_icon(size, *FACE)
    fx, fy = fx / size, fy / size

    def ellipses(boxes):
        return shape_mask(size, size, lambda c, k: [c.ellipse([v * size * k for v in box], fill=255) for box in boxes])

    def box(cx, cy, rx, ry):
        return (cx - rx, cy - ry, cx + rx, cy + ry)

    cape = shape_mask(size, size, lambda c, k: c.rounded_rectangle(
        [(fx - 0.27) * size * k, (fy + 0.12) * size * k, (fx + 0.27) * size * k, (fy + 0.6) * size * k],
        radius=0.16 * size * k, fill=255))
    hood = np.maximum(ellipses([box(fx, fy - 0.01, 0.25, 0.24)]), cape)
    face = ellipses([box(fx, fy + 0.025, 0.175, 0.155)])
    eyes = ellipses([box(fx - 0.07, fy + 0.005, 0.03, 0.048), box(fx + 0.07, fy + 0.005, 0.03, 0.048)])
    shine = ellipses([box(fx - 0.078, fy - 0.015, 0.012, 0.012), box(fx + 0.062, fy - 0.015, 0.012, 0.012)])
    cheeks = ellipses([box(fx - 0.115, fy + 0.075, 0.035, 0.022), box(fx + 0.115, fy + 0.075, 0.035, 0.022)])
    smile = shape_mask(size, size, lambda c, k: c.arc(
        [(fx - 0.06) * size * k, (fy + 0.03) * size * k, (fx + 0.06) * size * k, (fy + 0.11) * size * k],
        start=20, end=160, fill=255, width=max(1, round(0.028 * size * k))))
    return hood, face, eyes, shine, cheeks, smile


def paint_bust(colour, opaque, size):
    """The small icons' kid over the sky: flat shapes, an ink line round her, the hood shaded
    darker towards its rim."""
    hood, face, eyes, shine, cheeks, smile = bust_shapes(size)
    line = max(1.0, size / 48.0)
    colour, _ = over(colour, opaque, INK, np.clip(soft_blur(hood, line) * 3.0, 0.0, 1.0))
    shade = np.clip(1.0 - soft_blur(hood, size / 16.0) * 1.4, 0.0, 1.0)[:, :, None]
    colour, _ = over(colour, opaque, BUST_HOOD * (1 - shade) + BUST_HOOD_SHADE * shade, hood)
    colour, _ = over(colour, opaque, INK, np.clip(soft_blur(face, line * 0.5) * 2.5, 0.0, 1.0) * 0.6)
    colour, _ = over(colour, opaque, BUST_FACE, face)
    colour, _ = over(colour, opaque, BUST_CHEEK, cheeks * 0.8)
    colour, _ = over(colour, opaque, BUST_EYE, eyes)
    colour, _ = over(colour, opaque, BUST_SHINE, shine * eyes)
    colour, _ = over(colour, opaque, BUST_MOUTH, smile)
    return colour


def paint_whole_kid(colour, opaque, painting, size, x, d, lantern):
    """The painted kid cut out over the sky: an ink line round her (half outside her, half over
    her edge, which hides the last of the door along the cut), the painted kid and her painted
    arm, a moonlit rim on her right and a warm one on the lantern's side, her eyes firmer."""
    px = size / 256.0
    body, sleeve, hand = kid_masks(size)
    whole = np.maximum.reduce([body, sleeve, hand])
    line = 2.0 * px + 0.5
    colour, _ = over(colour, opaque, INK, np.clip(soft_blur(whole, line) * 3.0, 0.0, 1.0))
    colour, _ = over(colour, opaque, kid_layer(painting, size), body)
    cloth, skin = painted_arm(painting, size, SEED + 2)
    arm_ink = np.clip(soft_blur(np.maximum(sleeve, hand), line * 0.6) * 3.0, 0.0, 1.0)
    colour, _ = over(colour, opaque, INK, arm_ink * body * 0.9)
    colour, _ = over(colour, opaque, cloth * arm_shade(size, sleeve)[:, :, None], sleeve)
    colour, _ = over(colour, opaque, skin, hand)
    inner_edge = whole * np.clip(soft_blur(1.0 - whole, line * 0.6) * 2.5, 0.0, 1.0)
    colour, _ = over(colour, opaque, INK, inner_edge * 0.85)
    shift = max(1, round(2.5 * px))
    rim = np.clip(whole - np.roll(whole, -shift, axis=1), 0.0, 1.0) * (x > lantern[0] + 0.15 * size)
    colour = screen(colour, (rim * 0.4)[:, :, None] * np.asarray(MOON_PALE))
    warm = np.clip(whole - np.roll(whole, shift, axis=1), 0.0, 1.0) * np.exp(-d / 0.2)
    colour = screen(colour, (warm * 0.7)[:, :, None] * np.asarray(AMBER))
    # Her eyes, firmer, so her face reads.
    rx, ry = KID_EYE_RADII[0] * 1.1, KID_EYE_RADII[1] * 1.05
    eyes = shape_mask(size, size, drawer(size, [("ellipse", (ex - rx, ey - ry, ex + rx, ey + ry))
                                                 for ex, ey in KID_EYES]))
    colour, _ = over(colour, opaque, EYE, eyes * 0.6)
    return colour


def paint_icon(painting, size):
    _scale, _anchor, at, _lantern, bust = layout(size)
    opaque = np.ones((size, size), np.float32)
    moon = (0.79 if bust else 0.77) * size, (0.2 if bust else 0.19) * size
    colour = sky(size, moon, SEED + size)
    px = size / 256.0   # one pixel of the 256 icon, the unit the strokes are measured in

    # The moon and the stars, cool and paler than the lantern.
    moon_mask = crescent(size, moon[0], moon[1], (0.085 if bust else 0.08) * size)
    colour = screen(colour, soft_blur(moon_mask, 6 * px)[:, :, None] * 0.5 * np.asarray(MOON_RIM))
    colour, _ = over(colour, opaque, vertical(size, size, MOON_FACE, MOON_PALE), moon_mask)
    if bust:
        stars = ((0.2, 0.2, 0.06), (0.42, 0.12, 0.03))
    else:
        stars = ((0.2, 0.2, 0.045), (0.33, 0.12, 0.025), (0.9, 0.42, 0.03), (0.62, 0.11, 0.022),
                 (0.14, 0.66, 0.022))
    twinkle = sparkles(size, stars)
    colour = screen(colour, soft_blur(twinkle, 3 * px)[:, :, None] * 0.6 * np.asarray(MOON_RIM))
    colour, _ = over(colour, opaque, STAR, twinkle)

    glass, metal, lantern = lantern_parts(size)
    y, x = np.mgrid[0:size, 0:size].astype(np.float32)
    d = np.hypot(x - lantern[0], y - lantern[1]) / size
    reach = 1.8 if bust else 1.35   # the small icon's glow reaches further, so it still shows

    if not bust:
        cover, crest = hill(size, SEED + 1)
        colour, _ = over(colour, opaque, HILL, cover)
        colour = screen(colour, crest[:, :, None] * 0.55 * np.asarray(MOON_RIM))
        # The lantern's warm pool on the hill at her feet.
        pool = np.exp(-(((x - at[0] + 0.08 * size) / (0.22 * size)) ** 2 + ((y - at[1]) / (0.05 * size)) ** 2))
        colour = screen(colour, (pool * cover * 0.45)[:, :, None] * np.asarray(AMBER))

    # The lantern warms the air round her before she is laid over it.
    colour = screen(colour, (np.exp(-d / (0.14 * reach)) * 0.7)[:, :, None] * np.asarray(AMBER))

    if bust:
        colour = paint_bust(colour, opaque, size)
    else:
        colour = paint_whole_kid(colour, opaque, painting, size, x, d, lantern)

    # The lantern itself, its glass the brightest thing, and its light over everything.
    colour, _ = over(colour, opaque, METAL, metal)
    colour, _ = over(colour, opaque, vertical(size, size, CREAM, rgb("#ffe7a0")), glass)
    glow = np.exp(-d / (0.06 * reach)) * 0.8 + np.exp(-d / (0.02 * reach)) * 0.6
    colour = screen(colour, glow[:, :, None] * np.asarray(AMBER))
    colour = screen(colour, (np.exp(-d / (0.02 * reach)) * 0.6)[:, :, None] * np.asarray(CREAM))

    # The badge: the picture inside a rounded square, a moonlit rim, a soft shadow under it.
    badge = badge_mask(size)
    out_colour, out_alpha = np.zeros((size, size, 3), np.float32), np.zeros((size, size), np.float32)
    shadow = np.roll(soft_blur(badge_mask(size, 0.5 * px), 5 * px), max(1, round(4 * px)), axis=0)
    out_colour, out_alpha = over(out_colour, out_alpha, INK, shadow * 0.5)
    out_colour, out_alpha = over(out_colour, out_alpha, NIGHT_DEEP, badge)
    inner = badge_mask(size, -max(1.0, 5 * px))
    out_colour, out_alpha = over(out_colour, out_alpha, colour, inner)
    light = vertical(size, size, MOON_PALE, MOON_RIM) * 0.9 + np.asarray(GOLD) * 0.1
    out_colour, out_alpha = over(out_colour, out_alpha, light, np.clip(badge - inner, 0.0, 1.0) * 0.85)
    return to_rgba(out_colour, out_alpha)


def check_icon(image, size):
    """What a launcher needs of the icon: square RGBA of the size, clear corners, an opaque
    middle, and the lantern as the brightest, warmest light."""
    if image.mode != "RGBA" or image.size != (size, size):
        raise SystemExit("icon %d: %s %dx%d, expected RGBA %dx%d" % ((size, image.mode) + image.size + (size, size)))
    pixels = np.asarray(image).astype(np.int32)
    alpha = pixels[:, :, 3]
    corners = [int(alpha[0, 0]), int(alpha[0, -1]), int(alpha[-1, 0]), int(alpha[-1, -1])]
    if max(corners) != 0:
        raise SystemExit("icon %d: the corners are not transparent (alpha %s)" % (size, corners))
    middle = alpha[size // 4:size * 3 // 4, size // 4:size * 3 // 4]
    if middle.min() != 255:
        raise SystemExit("icon %d: see-through pixels in the middle (alpha down to %d)" % (size, middle.min()))
    lx, ly = (round(v) for v in to_icon(size, *LANTERN))
    value = pixels[:, :, :3].sum(axis=2)
    r = max(1, size // 24)
    if value[max(0, ly - r):ly + r + 1, max(0, lx - r):lx + r + 1].max() < value.max():
        raise SystemExit("icon %d: the lantern at (%d, %d) is not the brightest thing" % (size, lx, ly))
    around = pixels[max(0, ly - 4 * r):ly + 4 * r + 1, max(0, lx - 4 * r):lx + 4 * r + 1, :3]
    around = around.reshape(-1, 3).mean(axis=0)
    if not around[0] > around[2] + 40:
        raise SystemExit("icon %d: the light round the lantern is not warm (%s)" % (size, np.round(around)))


def icon_path(icons_dir, size):
    return os.path.join(icons_dir, "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")


def main(argv):
    if len(argv) != 3:
        raise SystemExit("usage: paint_icons.py CUTSCENE_JPG ICONS_DIR")
    source, icons_dir = argv[1], argv[2]
    if not os.path.isfile(source):
        raise SystemExit("%s: no such picture (paint the cutscenes first)" % source)
    try:
        painting = Image.open(source)
        painting.load()
    except OSError as error:
        raise SystemExit("%s: not a picture Pillow can read (%s)" % (source, error))
    check_source(painting)
    painting = painting.convert("RGB")
    for size in SIZES:
        image = paint_icon(painting, size)
        check_icon(image, size)
        path = icon_path(icons_dir, size)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        image.save(path, optimize=False)
        with Image.open(path) as written:
            written.load()
            check_icon(written, size)
        print("icon", path)


if __name__ == "__main__":
    main(sys.argv)
