"""The sound pipeline, tried on effects, which need no synthesiser."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "content"
sys.path.insert(0, str(TOOLS))

from sound import audio, effect  # noqa: E402


class CommandTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def render(self, table):
        (self.root / "effects.txt").write_text(table)
        return subprocess.run([sys.executable, "-m", "sound", "--jobs", "1", "--root", self.root], text=True,
                              capture_output=True, env={**os.environ, "PYTHONPATH": str(TOOLS)})

    def test_renders_only_what_changed(self):
        self.render("kept | .1 | noise f=900\nedited | .1 | tone f=400\ndropped | .1 | tone f=400")
        done = self.render("# New.\nkept   | .1 |  noise f=900\nedited | .1 | tone f=500\nsub/new | .1 | tone f=400")
        self.assertIn("2 rendered, 1 up to date, 0 failed", done.stdout)
        self.assertEqual({clip.stem for clip in self.root.rglob("*.ogg")}, {"kept", "edited", "new"})

    def test_same_source_gives_same_bytes(self):
        table, clip = "wet | .2 | bubbles n=9 f=300:900 d=.01", self.root / "wet.ogg"
        self.render(table)
        before = clip.read_bytes()
        clip.unlink()
        self.render(table)
        self.assertEqual(clip.read_bytes(), before)

    def test_a_mistake_fails_and_names_its_line(self):
        for line in ("good | .1 | tone f=400", "bad", "bad | long | tone f=400", "bad | .1 lop | tone f=400",
                     "bad | .1 | trumpet f=400", "bad | .1 | tone f=400 q=2", "bad | .1 | tone f=high"):
            with self.subTest(line):
                done = self.render(f"good | .1 | tone f=400\n{line}")
                self.assertEqual(done.returncode, 1)
                self.assertRegex(done.stderr, r"^effects\.txt:2: ")


class EffectTest(unittest.TestCase):
    def test_only_a_loop_hears_its_tail_at_its_start(self):
        for flag, heard in (("loop", True), ("", False)):
            samples = effect.render("late", f"1 {flag} | tone f=440 d=.1 at=.9").samples
            self.assertEqual(np.abs(samples[:2000]).max() > 0.05, heard)


class LevellingTest(unittest.TestCase):
    def test_a_lone_peak_is_turned_down_without_the_rest(self):
        rate, hum = 8000, np.sin(np.arange(8000) * 0.3)[:, np.newaxis] * 0.01
        for spike in (0, 0.5):  # with none, levelling is a plain gain
            with self.subTest(spike=spike):
                samples = hum.copy()
                samples[4000] += spike
                levelled = audio.Audio(samples, rate).levelled(-20, -6)
                self.assertAlmostEqual(levelled.rms_db, -20, delta=0.2)
                self.assertLessEqual(levelled.peak_db, -6 + 1e-9)
                far = slice(0, 3800)  # well clear of the spike, the clip is only made louder
                gain = levelled.samples[1, 0] / samples[1, 0]
                self.assertTrue(np.allclose(levelled.samples[far], samples[far] * gain, atol=1e-9))


if __name__ == "__main__":
    unittest.main()
