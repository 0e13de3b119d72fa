"""Builds tiny drawings with the real rasteriser and looks at what the game would load."""

import contextlib
import io
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

from art.cache import Cache
from build_art import build

RED, GREEN, BLUE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)
DOT = '<g id="dot"><circle r="8" fill="{}"/></g>'
SQUARE = '<rect width="9" height="9"/>'


class BuildArtTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        self.source, self.out, self.cache = folder / "art", folder / "out", Cache(folder / "cache")
        self.draw("kit", DOT.format("#f00"))

    def draw(self, name, body, root='viewBox="-20 -20 40 40"'):
        file = self.source / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {root}>{body}</svg>')

    def build(self, atlas="a"):
        """The atlas's pictures by name, each with its page's file and size added."""
        self.assertEqual(build(self.source, self.out, self.cache), [])
        pages = ElementTree.parse(self.out / "atlases" / f"{atlas}.xml").getroot()
        return {picture.get("name"): {**picture.attrib, "file": page.get("file"),
                                      "pageSize": (int(page.get("width")), int(page.get("height")))}
                for page in pages for picture in page}

    def page_of(self, picture):
        pixels = subprocess.check_output(["zstd", "-dc", self.out / "atlases" / picture["file"]])
        return Image.frombytes("RGBA", picture["pageSize"], pixels).transpose(Image.Transpose.FLIP_TOP_BOTTOM)

    def pixel(self, picture, x, y):
        """The colour at a point given in design pixels from the picture's pivot."""
        def number(key):
            return float(picture[key])

        with self.page_of(picture) as page:
            return page.getpixel((int(number("x") + number("pivotX") + x * number("scale")),
                                  int(number("y") + number("pivotY") + y * number("scale"))))

    def test_layers_and_variants_keep_their_pivots_when_trimmed(self):
        self.draw("a/jar",
                  '<g id="body" class="layer"><rect x="-10" width="20" height="16" fill="currentColor"/></g>'
                  '<g id="lid" class="layer" data-pivot="6 -12" data-border="1 2 3 4">'
                  '<rect x="4" y="-14" width="4" height="4" fill="#00f"/></g>',
                  'viewBox="-20 -20 40 40" color="#f00" data-variants="lime:#0f0"')
        pictures = self.build()
        self.assertEqual(set(pictures), {"a/jar#body", "a/jar#lid", "a/jar@lime#body", "a/jar@lime#lid"})
        self.assertEqual(self.pixel(pictures["a/jar#body"], -9, 15), RED)
        self.assertEqual(self.pixel(pictures["a/jar@lime#body"], 9, 1), GREEN)
        lid = pictures["a/jar#lid"]
        self.assertEqual(self.pixel(lid, 0, 0), BLUE)
        self.assertEqual([lid[key] for key in ("width", "pivotX", "pivotY", "box", "border")],
                         ["8", "4", "4", "-26 -8 40 40", "1 2 3 4"])

    def test_edges_are_safe_to_filter(self):
        self.draw("a/dot", '<use href="kit.svg#dot"/>')
        self.draw("a/tile", '<rect width="8" height="8" fill="#00f"/>', 'viewBox="0 0 8 8" data-scale="1"')
        pictures = self.build()
        self.assertEqual(self.pixel(pictures["a/dot"], 7, 7), (255, 0, 0, 0))
        self.assertEqual(self.pixel(pictures["a/tile"], -1, 8), BLUE)

    def test_pages_never_overlap_and_backgrounds_stand_alone(self):
        def fill(name, width, height, shade):
            self.draw(name, f'<rect width="{width}" height="{height}" fill="rgb({shade},0,0)"/>',
                      f'viewBox="0 0 {width} {height}" data-scale="1"')

        sizes = {f"a/p{n}": (300 + 11 * n, 700 - 15 * n, n) for n in range(24)}
        for name, size in {**sizes, "a/wall": (800, 1200, 99)}.items():
            fill(name, *size)
        pictures = self.build()
        wall_page = pictures.pop("a/wall")["file"]
        self.assertNotIn(wall_page, [picture["file"] for picture in pictures.values()])
        for name, (width, height, shade) in sizes.items():
            x, y = int(pictures[name]["x"]), int(pictures[name]["y"])
            with self.page_of(pictures[name]) as page:
                self.assertLessEqual(max(page.size), 2048)
                with_margin = page.crop((x - 1, y - 1, x + width + 1, y + height + 1))
                self.assertEqual([color for _, color in with_margin.getcolors()], [(shade, 0, 0, 255)])

    def test_a_rebuild_follows_the_kit_and_drops_what_was_deleted(self):
        self.draw("a/deep/dot", '<use href="kit.svg#dot"/>')
        self.draw("streaming/icons/dot", '<use href="kit.svg#dot"/>')
        self.assertEqual(self.pixel(self.build()["a/deep/dot"], 0, 0), RED)
        with Image.open(self.out / "streaming/icons/dot.png") as loose:
            self.assertEqual(loose.size, (60, 60))

        self.draw("kit", DOT.format("#0f0"))
        (self.source / "streaming/icons/dot.svg").unlink()
        self.assertEqual(self.pixel(self.build()["a/deep/dot"], 0, 0), GREEN)
        self.assertFalse((self.out / "streaming/icons/dot.png").exists())

    def test_every_faulty_drawing_is_named(self):
        faults = {
            "unclosed": ("malformed", "<g>"),
            "typo": ("kit.svg#gell", '<circle r="5" filter="url(kit.svg#gell)"/>'),
            "upward": ("../kit.svg#dot", '<use href="../kit.svg#dot"/>'),
            "local": ("#nothing", '<use href="#nothing"/>'),
            "blank": ("draws nothing", '<g id="lid" class="layer"/>'),
            "pivot": ("data-pivot", f'<g id="lid" class="layer" data-pivot="1 up">{SQUARE}</g>'),
            "pageless": ("viewBox", SQUARE, ""),
            "variant": ("sky", SQUARE, 'viewBox="0 0 9 9" data-variants="sky"'),
        }
        for name, (_, *drawing) in faults.items():
            self.draw(f"a/{name}", *drawing)
        report = "\n".join(build(self.source, self.out, self.cache))
        for name, (hint, *_) in faults.items():
            self.assertRegex(report, f"a/{name}.svg: .*{hint}")
        self.assertFalse(self.out.exists())


if __name__ == "__main__":
    unittest.main()
