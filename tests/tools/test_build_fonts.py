"""Builds the fallback subset from a tiny tree of sources, with Quicksand cut down to stand for the main font."""

import sys
import tempfile
import unittest
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from build_fonts import build  # noqa: E402

QUICKSAND = ROOT / "content" / "fonts" / "quicksand-bold.ttf"


class BuildFontsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root, self.out = self.folder / "tree", self.folder / "out"
        # A main font that has "a" and the space only, so that Quicksand's other letters play the ideographs.
        self.main = self.folder / "main.ttf"
        font = TTFont(QUICKSAND)
        subsetter = subset.Subsetter()
        subsetter.populate(text="a ")
        subsetter.subset(font)
        font.save(self.main)

    def write(self, name, text):
        file = self.root / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def kept(self):
        """The characters of the subset, and whether the build had to make it."""
        made = build(self.root, self.main, QUICKSAND, self.out) != ""
        return "".join(sorted(map(chr, TTFont(self.out / "subsets" / "fallback.ttf").getBestCmap()))), made

    def test_keeps_the_characters_of_shown_texts_that_the_main_font_lacks(self):
        self.write("src/a/toast.cpp", '// c is in a comment\nvoid F() { Toast("ba"); Log(R"x(d"e)x", \'"\'); }\n'
                                      '/* "f" */ const char* g = "g\\"h";')
        self.write("src/a/toast.h", 'inline constexpr auto i = "i\u2603";')
        self.write("src/notes.txt", '"j"')
        self.write("content/scenes/s.xml", '<Scene><!-- "k" --><Text text="l&lt;"/>m<Object name="n"/></Scene>')
        self.write("content/samples/chat.csv", "a,a\no,p")
        self.assertEqual(self.kept(), ('"<bdeghilmnop', True))

    def test_a_rebuild_happens_only_for_a_new_character(self):
        self.write("src/toast.cpp", 'Toast("b");')
        self.assertEqual(self.kept(), ("b", True))
        self.write("src/toast.cpp", 'Toast("bab");\nToast("a");')
        self.assertEqual(self.kept(), ("b", False))
        self.write("src/other.cpp", 'Toast("c");')
        self.assertEqual(self.kept(), ("bc", True))


if __name__ == "__main__":
    unittest.main()
