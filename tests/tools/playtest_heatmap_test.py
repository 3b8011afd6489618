#!/usr/bin/python3
"""tools/playtest-heatmap on a preview of the test's own: a grey picture whose
projection puts the world's x and z straight onto its columns and rows."""
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "playtest-heatmap"
WIDTH, HEIGHT = 200, 100

# clip x = x / 100 - 1 and clip y = 1 - z / 50 with w = 1: the world point (x, y, z) lands on pixel (x, z).
PROJECTION = """# a test's projection
0.01 0 0 -1
0 0 -0.02 1
0 0 0 0
0 0 0 1
"""


def record(level, kind, x, y, z):
    return struct.pack("<BBfff", level, kind, x, y, z)


class PlaytestHeatmap(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = pathlib.Path(self.folder.name)
        Image.new("RGB", (WIDTH, HEIGHT), (100, 100, 100)).save(self.path / "level2.png")
        (self.path / "level2.projection.txt").write_text(PROJECTION)

    def tearDown(self):
        self.folder.cleanup()

    def run_tool(self, level, harvested):
        (self.path / "harvested.bin").write_bytes(harvested)
        return subprocess.run([sys.executable, str(TOOL), level, "--file", str(self.path / "harvested.bin"),
                               "--previews", str(self.path), "--out", str(self.path / "map.png")],
                              capture_output=True, text=True, timeout=60)

    def pixel(self, column, row):
        return Image.open(self.path / "map.png").convert("RGB").getpixel((column, row))

    def test_kid_deaths_glow_red_and_enemy_deaths_blue_where_they_happened(self):
        result = self.run_tool("Level2", record(2, 1, 40, -0.9, 25) + record(2, 2, 160, -0.9, 80))
        self.assertEqual(result.returncode, 0, result.stderr)
        red, green, blue = self.pixel(40, 25)
        self.assertGreater(red, 180)
        self.assertLess(blue, 100)
        red, green, blue = self.pixel(160, 80)
        self.assertGreater(blue, 180)
        self.assertLess(red, 100)
        self.assertEqual(self.pixel(100, 5), (60, 60, 60), "far from every death the preview shows, dimmed")
        self.assertIn("Level2: 1 kid deaths (1 on the picture), 1 enemy deaths (1 on the picture)", result.stdout)

    def test_other_levels_other_kinds_and_a_torn_last_record_are_left_out(self):
        harvested = (record(3, 1, 40, 0, 50) + record(2, 7, 100, 0, 50) + record(2, 2, 160, 0, 50)
                     + record(2, 1, 100, 0, 20)[:9])
        result = self.run_tool("2", harvested)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.pixel(40, 50), (60, 60, 60))
        self.assertEqual(self.pixel(100, 20), (60, 60, 60))
        self.assertIn("0 kid deaths (0 on the picture), 1 enemy deaths", result.stdout)

    def test_deaths_outside_the_picture_are_counted_but_not_drawn(self):
        result = self.run_tool("Level2", record(2, 1, 500, 0, 50))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("1 kid deaths (0 on the picture)", result.stdout)

    def test_a_level_without_a_preview_is_a_clear_failure(self):
        result = self.run_tool("Level5", b"")
        self.assertEqual(result.returncode, 1)
        self.assertIn("Level5 has no usable preview", result.stderr)
        self.assertIn("tools/scripts/level-previews 5", result.stderr)

    def test_every_level_has_the_projection_of_its_preview(self):
        previews = ROOT / "GameData" / "Textures" / "GUI" / "previews"
        levels = sorted((ROOT / "GameData" / "Level").glob("Level[0-9]*.xml"))
        self.assertTrue(levels)
        for level in levels:
            self.assertTrue((previews / (level.stem.lower() + ".projection.txt")).exists(), level.name)


if __name__ == "__main__":
    unittest.main()
