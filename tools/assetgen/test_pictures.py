"""Checks of the whole GUI pictures that the build runs before painting (no Blender
needed): a level preview the game rendered is never written over, the curtains
meet in one seam, the cutscene frame leaves its middle clear and keeps its gold
where the enlarged frame still shows it, the title's halo fades out before the
picture's edge, every picture and cutscene of the table has its painter, the focus
glow is clear over the button it frames and rings it with an opaque gold rim just
outside its edge, and the button hints' glyphs have clear corners, an opaque middle,
a dark outline, contrast left at 40 pixels, four face buttons of four hues and the
mouse's lit button on its own side; a see-through ghost in a cutscene render comes out without
grain, and the paper's tooth fades out on pale paint.

Usage: /usr/bin/python3 test_pictures.py
"""

import colorsys
import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image, ImageOps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import manifest  # noqa: E402
import paint_cutscenes  # noqa: E402
import paint_glyphs  # noqa: E402
import paint_gui  # noqa: E402
import paint_marks  # noqa: E402
import paint_pages  # noqa: E402
import paint_pictures  # noqa: E402


def tiny_page():
    return Image.new("RGBA", manifest.PREVIEW_SIZE, (20, 30, 60, 255))


class LevelPreviews(unittest.TestCase):
    def test_an_existing_preview_is_left_as_it_is_and_only_missing_ones_are_written(self):
        with tempfile.TemporaryDirectory() as gui_dir:
            folder = os.path.join(gui_dir, manifest.PREVIEW_FOLDER)
            os.makedirs(folder)
            rendered = os.path.join(folder, manifest.preview_file(3))
            with open(rendered, "wb") as f:
                f.write(b"the game's own render of level 3")
            with contextlib.redirect_stdout(io.StringIO()):
                _image, written = paint_pictures.paint_missing_previews(gui_dir, tiny_page)
            with open(rendered, "rb") as f:
                self.assertEqual(f.read(), b"the game's own render of level 3")
            self.assertNotIn(rendered, written)
            self.assertEqual(len(written), manifest.LEVEL_COUNT - 1)
            for index in range(manifest.LEVEL_COUNT):
                self.assertTrue(os.path.isfile(os.path.join(folder, manifest.preview_file(index))), index)
            # A second run finds every file there and writes none.
            _image, written = paint_pictures.paint_missing_previews(gui_dir, tiny_page)
            self.assertEqual(written, [])

    def test_a_stand_in_of_the_wrong_size_is_refused(self):
        with tempfile.TemporaryDirectory() as gui_dir, self.assertRaises(SystemExit):
            paint_pictures.paint_missing_previews(gui_dir, lambda: Image.new("RGBA", (640, 360)))


class PictureChecks(unittest.TestCase):
    def test_the_size_and_the_promised_opacity_are_held_to(self):
        curtain = next(p for p in manifest.PICTURES if p.texture_set == "MainMenuCurtainLeft")
        with self.assertRaises(SystemExit):
            paint_pictures.check(curtain, Image.new("RGBA", (1024, 1024), (0, 0, 0, 255)))
        with self.assertRaises(SystemExit):
            paint_pictures.check(curtain, Image.new("RGBA", manifest.CURTAIN, (0, 0, 0, 254)))
        paint_pictures.check(curtain, Image.new("RGBA", manifest.CURTAIN, (0, 0, 0, 255)))

    def test_every_picture_and_cutscene_of_the_table_has_its_painter(self):
        self.assertEqual(sorted(paint_pictures.PAINTERS), sorted(p.texture_set for p in manifest.PICTURES))
        self.assertEqual(sorted(paint_cutscenes.LOOKS), sorted(c.name for c in manifest.CUTSCENES))


def grain(picture, rows, columns):
    """How far pixels stray from their neighbourhood, in levels of 255, over a patch."""
    picture = np.asarray(picture, np.float32)
    return float(np.abs(picture - paint_cutscenes.blur(picture, 2.0))[rows, columns].mean())


def see_through_ghost(folder, size=(256, 128)):
    """A render as cutscenes.py writes it, of a pale see-through ghost against the open sky on the
    left and against near ground on the right: its cover and distance speckled as few samples
    leave them, its colour mottled."""
    width, height = size
    rng = np.random.default_rng(5)
    colour = np.full((height, width, 3), (0.3, 0.34, 0.4), np.float32)
    alpha = np.zeros((height, width), np.float32)
    alpha[height // 2:, :] = 1.0
    mist = np.where(alpha > 0, 0.1, 1.0).astype(np.float32)
    ghost = (slice(20, 108), slice(60, 196))
    colour[ghost] = (0.86, 0.94, 0.97)
    alpha[ghost] = np.where(alpha[ghost] > 0, 1.0, 0.96 + rng.normal(0, 0.03, alpha[ghost].shape))
    mist[ghost] = 0.12 + np.abs(rng.normal(0, 0.04, mist[ghost].shape))
    colour = colour + rng.normal(0, 0.015, colour.shape).astype(np.float32)
    rgba = np.dstack([colour, np.clip(alpha, 0, 1)])
    Image.fromarray(np.round(np.clip(rgba, 0, 1) * 255).astype(np.uint8), "RGBA").save(
        os.path.join(folder, "level0.png"))
    Image.fromarray(np.round(np.clip(mist, 0, 1) * 65535).astype(np.uint16)).save(
        os.path.join(folder, "level0_mist_0001.png"))
    with open(os.path.join(folder, "level0.json"), "w") as f:
        json.dump({"size": size, "horizon": height // 2, "marks": {}}, f)


class CutscenePainting(unittest.TestCase):
    def test_a_see_through_ghost_comes_out_without_grain_against_sky_and_ground(self):
        with tempfile.TemporaryDirectory() as folder:
            see_through_ghost(folder)
            picture = paint_cutscenes.compose(folder, "level0")
        for name, rows in (("against the sky", slice(28, 56)), ("against the ground", slice(72, 100))):
            self.assertLess(grain(picture, rows, slice(70, 186)), 1.5, name)

    def test_settling_a_pass_takes_out_speckle_and_keeps_the_silhouette_where_it_is(self):
        rng = np.random.default_rng(3)
        field = np.where(np.arange(64)[None, :] < 32, 0.2, 0.8) * np.ones((64, 1))
        speckled = (field + rng.normal(0, 0.05, field.shape)).astype(np.float32)
        settled = paint_cutscenes.settled(speckled)
        inside = (slice(4, 60), slice(4, 28))
        self.assertLess(settled[inside].std(), speckled[inside].std() / 2)
        self.assertTrue(np.all(settled[4:60, 29] < 0.5) and np.all(settled[4:60, 34] > 0.5))

    def test_the_paper_grain_shows_on_dark_paint_and_fades_out_on_pale(self):
        size = (192, 96)
        tooth = {}
        for value in (0.3, 0.9):
            flat = np.full((size[1], size[0], 3), value, np.float32)
            painted = paint_cutscenes.paper(flat, size, 7) * 255
            tooth[value] = grain(painted, slice(8, 88), slice(8, 184))
        self.assertGreater(tooth[0.3], 0.3)
        self.assertLess(tooth[0.9], tooth[0.3] / 2)


class Curtains(unittest.TestCase):
    def test_the_two_curtains_are_mirror_images_meeting_in_one_gold_seam(self):
        left = paint_pages.paint_curtain_left()
        right = paint_pages.paint_curtain_right()
        self.assertEqual(np.asarray(ImageOps.mirror(left)).tobytes(), np.asarray(right).tobytes())
        left_edge = np.asarray(left)[:, -1, :3].astype(int)
        right_edge = np.asarray(right)[:, 0, :3].astype(int)
        self.assertEqual(left_edge.tolist(), right_edge.tolist())
        # The seam is the gold braid: warm (red over blue) down the inner edge above the fringe.
        braid = np.asarray(left)[:900, -14, :3].astype(int)
        self.assertTrue((braid[:, 0] > braid[:, 2] + 40).mean() > 0.9)


class CutsceneFrame(unittest.TestCase):
    def test_the_middle_is_clear_and_the_gold_survives_the_enlargement(self):
        frame = np.asarray(paint_pages.paint_cutscene_overlay()).astype(int)
        height, width = frame.shape[:2]
        mx, my = round(width * paint_pages.OPEN_MIDDLE), round(height * paint_pages.OPEN_MIDDLE)
        self.assertEqual(int(frame[my:height - my, mx:width - mx, 3].max()), 0)
        self.assertGreater(int(frame[0, 0, 3]), 200)
        # Gold (bright, warm, covering) lies only where the frame, enlarged 1.12 about its middle,
        # is still on the screen.
        cut = (1.0 - 1.0 / 1.12) / 2.0
        cx, cy = round(width * cut), round(height * cut)
        gold = (frame[:, :, 3] > 128) & (frame[:, :, 0] > 180) & (frame[:, :, 0] > frame[:, :, 2] + 40)
        self.assertGreater(int(gold.sum()), 1000)
        outside = gold.copy()
        outside[cy:height - cy, cx:width - cx] = False
        self.assertEqual(int(outside.sum()), 0)


class TitleHalo(unittest.TestCase):
    def test_the_halo_is_full_behind_the_title_and_nothing_at_the_edges(self):
        halo = np.asarray(paint_marks.paint_title_glow())[:, :, 3].astype(int)
        self.assertGreater(int(halo.max()), 200)
        edges = np.concatenate([halo[0], halo[-1], halo[:, 0], halo[:, -1]])
        self.assertEqual(int(edges.max()), 0)


def luminance(pixels):
    """Relative brightness 0..1 of RGB(A) pixels given as 0..255."""
    rgb = pixels[..., :3].astype(float) / 255.0
    return rgb @ np.array([0.2126, 0.7152, 0.0722])


class FocusGlow(unittest.TestCase):
    """The glow as the game draws it: stretched over a button 1.12 times its width and 1.3 times
    its height, centred on it.  Measured on a 1280 x 720 screen, where a button is 256 x 54."""

    @classmethod
    def setUpClass(cls):
        cls.glow = np.asarray(paint_glyphs.paint_focus_glow()).astype(int)
        height, width = cls.glow.shape[:2]
        bw, bh = manifest.BUTTON_FRAME
        kx, ky = manifest.FOCUS_GLOW_STRETCH
        # The idle button's own picture, carried into the glow's pixels: a glow pixel (u, v) shows
        # the button's pixel ((u - width / 2) * kx * bw / width + bw / 2, likewise down).
        ax, ay = kx * bw / width, ky * bh / height
        button = paint_gui.button_frame(bw, bh, 0, 500).getchannel("A")
        stretched = button.transform((width, height), Image.AFFINE,
                                     (ax, 0, bw / 2 - ax * width / 2, 0, ay, bh / 2 - ay * height / 2),
                                     resample=Image.BILINEAR)
        cls.button = np.asarray(stretched).astype(int)
        inside = cls.button > 128
        surrounded = np.roll(inside, 1, 0) & np.roll(inside, -1, 0) & np.roll(inside, 1, 1) & np.roll(inside, -1, 1)
        rim = inside & ~surrounded
        cls.edge = np.argwhere(rim)   # (row, column) of the button's outermost pixels
        cls.screen = (kx * 256 / width, ky * 54 / height)  # screen pixels per glow pixel

    def test_it_is_clear_wherever_the_button_lies(self):
        self.assertGreater(int((self.button > 128).sum()), 40000)
        self.assertEqual(int(self.glow[:, :, 3][self.button > 128].max()), 0)
        # Nor more than a breath over the button's antialiased edge.
        self.assertLess(int(self.glow[:, :, 3][self.button > 0].max()), 24)

    def test_an_opaque_gold_rim_rings_the_button_just_outside_its_edge(self):
        height, width = self.glow.shape[:2]
        sx, sy = self.screen
        cx, cy = (width - 1) / 2, (height - 1) / 2
        for angle in np.linspace(0, 2 * np.pi, 96, endpoint=False):
            # Out from the middle in steps of a tenth of a screen pixel, in the screen's directions.
            dx, dy = np.cos(angle) / sx * 0.1, np.sin(angle) / sy * 0.1
            edge = rim = None
            for step in range(1, 4000):
                u, v = int(round(cx + dx * step)), int(round(cy + dy * step))
                if not (0 <= u < width and 0 <= v < height):
                    break
                if edge is None and self.button[v, u] < 128:
                    edge = step
                if edge is not None and self.glow[v, u, 3] == 255:
                    rim = step
                    red, green, blue = self.glow[v, u, :3]
                    self.assertTrue(red > 200 and green > 150 and red > blue + 60, (angle, red, green, blue))
                    break
            self.assertIsNotNone(edge, angle)
            self.assertIsNotNone(rim, "no opaque rim at %.2f" % angle)
            # The rim's inner side lies a little outside the button: between half a screen pixel
            # and three from the nearest pixel of the button's edge.
            gap = np.hypot((self.edge[:, 1] - u) * sx, (self.edge[:, 0] - v) * sy).min()
            self.assertTrue(0.5 < gap < 3.0, (angle, gap))

    def test_it_fades_out_before_the_picture_ends(self):
        glow = self.glow[:, :, 3]
        edges = np.concatenate([glow[0], glow[-1], glow[:, 0], glow[:, -1]])
        self.assertEqual(int(edges.max()), 0)


class Glyphs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.glyphs = {name: np.asarray(paint_glyphs.PAINTERS[name]()).astype(int) for name, _file in manifest.GLYPHS}

    def test_corners_are_clear_and_the_middle_is_opaque(self):
        for name, glyph in self.glyphs.items():
            alpha = glyph[:, :, 3]
            for corner in (alpha[:10, :10], alpha[:10, -10:], alpha[-10:, :10], alpha[-10:, -10:]):
                self.assertEqual(int(corner.max()), 0, name)
            self.assertEqual(int(alpha[56:72, 56:72].min()), 255, name)

    def test_every_glyph_is_outlined_in_dark_ink(self):
        for name, glyph in self.glyphs.items():
            alpha = glyph[:, :, 3]
            solid = alpha >= 230
            # Solid pixels within three pixels of the outside: the glyph's own edge.
            outside = alpha < 128
            near = np.zeros_like(outside)
            for dy in range(-3, 4):
                for dx in range(-3, 4):
                    near |= np.roll(np.roll(outside, dy, axis=0), dx, axis=1)
            edge = luminance(glyph[solid & near])
            self.assertGreater(edge.size, 200, name)
            self.assertGreater(float(np.mean(edge < 0.12)), 0.9, name)

    def test_legends_keep_their_contrast_at_40_pixels(self):
        # Where a glyph's legend sits, in its 128 pixels: the middle, each of the four keys, each
        # of the d-pad's arrows, Enter's word and its arrow.
        spots = {"GlyphKeysWASDTS": [(64, 44), (23, 83), (64, 83), (105, 83)],
                 "GlyphKeyEnterTS": [(64, 40), (62, 82)],
                 "GlyphPadDpadTS": [(64, 26), (64, 102), (26, 64), (102, 64)]}
        for name, glyph in self.glyphs.items():
            small = np.asarray(Image.fromarray(glyph.astype(np.uint8), "RGBA").resize((40, 40), Image.LANCZOS))
            for x, y in spots.get(name, [(64, 64)]):
                # A window of 7 x 7 of the 40 pixels round the spot: about 22 of the 128.
                column, row = round(x * 40 / 128), round(y * 40 / 128)
                window = small[row - 3:row + 4, column - 3:column + 4]
                light = luminance(window[window[:, :, 3] == 255])
                spread = float(np.percentile(light, 90) - np.percentile(light, 10))
                self.assertGreater(spread, 0.4, (name, x, y))

    def test_the_face_buttons_are_green_red_blue_and_yellow(self):
        y, x = np.mgrid[0:128, 0:128]
        ring = (np.hypot(x - 64, y - 64) > 36) & (np.hypot(x - 64, y - 64) < 46)
        for letter, expected in (("A", 140), ("B", 355), ("X", 215), ("Y", 45)):
            red, green, blue = self.glyphs["GlyphPad%sTS" % letter][ring][:, :3].mean(axis=0) / 255.0
            hue, _light, saturation = colorsys.rgb_to_hls(red, green, blue)
            self.assertGreater(saturation, 0.35, letter)
            self.assertLess(abs((hue * 360 - expected + 180) % 360 - 180), 30, (letter, hue * 360))

    def test_the_blank_glyphs_have_clear_corners_and_an_even_face_for_the_game_to_write_on(self):
        for name, _file, (width, height) in manifest.BLANK_GLYPHS:
            glyph = np.asarray(paint_glyphs.PAINTERS[name]()).astype(int)
            self.assertEqual(glyph.shape[:2], (height, width), name)
            alpha = glyph[:, :, 3]
            for corner in (alpha[:10, :10], alpha[:10, -10:], alpha[-10:, :10], alpha[-10:, -10:]):
                self.assertEqual(int(corner.max()), 0, name)
            face = glyph[40:80, 40:width - 40]
            self.assertEqual(int(face[:, :, 3].min()), 255, name)
            light = luminance(face[:, :, :3].reshape(-1, 3))
            self.assertLess(float(light.max() - light.min()), 0.25, name)

    def test_the_lit_mouse_button_glows_warm_on_its_own_side(self):
        for name, side in (("GlyphMouseLeftTS", -1), ("GlyphMouseRightTS", 1)):
            glyph = self.glyphs[name]
            warm = (glyph[:, :, 3] == 255) & (glyph[:, :, 0] > 220) & (glyph[:, :, 2] < 140)
            self.assertGreater(int(warm.sum()), 300, name)
            columns = np.nonzero(warm)[1]
            self.assertTrue(np.all((columns - 63.5) * side > 0), name)
        for name in ("GlyphKeyEscTS", "GlyphMouseMoveTS"):
            glyph = self.glyphs[name]
            lit_button = (glyph[:48, :, 0] > 220) & (glyph[:48, :, 2] < 140) & (np.arange(128)[None, :] > 40) & \
                (np.arange(128)[None, :] < 88)
            self.assertEqual(int(lit_button.sum()), 0, name)

    def test_every_glyph_and_the_glow_come_out_the_same_twice(self):
        first = dict(self.glyphs, FocusGlowTS=np.asarray(paint_glyphs.paint_focus_glow()).astype(int))
        for name, picture in first.items():
            self.assertEqual(np.asarray(paint_glyphs.PAINTERS[name]()).tobytes(), picture.astype(np.uint8).tobytes(),
                             name)


if __name__ == "__main__":
    unittest.main()
