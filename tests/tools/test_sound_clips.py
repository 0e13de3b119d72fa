"""The committed clips and the sound tables: nothing missing, stale, silent or clipped."""

import csv
import sys
import unittest
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from sound import audio, library  # noqa: E402

SOUND = ROOT / "content" / "sound"
SOURCES = library.read_sources(SOUND)
LONGEST_BRISK_LINE = 1.0
SHORTEST_TUNE = 30
# The loudness each kind is heard at, in dB: lowest and highest RMS, highest peak. Effects sit below the voice, and
# music, which plays at full volume under it, 10 dB below.
LEVELS = {"voice": (-19.5, -16.5, -2), "effect": (-24.5, -19.5, -3), "music": (-29.5, -26.5, -3)}


def faults(source):
    clip = audio.read_ogg(source.clip)
    first, last = clip.samples[0], clip.samples[-1]
    if clip.rms_db < -40:
        yield "silent"
    if clip.peak_db > -1:
        yield "clipped"
    quietest, loudest, highest_peak = LEVELS[source.kind]
    if not quietest <= clip.rms_db <= loudest:
        yield f"heard at {clip.rms_db:.1f} dB, not {quietest} to {loudest}"
    if clip.peak_db > highest_peak:
        yield f"peaks at {clip.peak_db:.1f} dB, above {highest_peak}"
    if source.kind == "music" or source.kind == "effect" and "loop" in source.text.split():
        around_join = np.concatenate([clip.samples[-200:], clip.samples[:200]])
        usual_step = np.percentile(np.abs(np.diff(around_join, axis=0)), 95)
        if np.abs(first - last).max() > 0.01 + 2 * usual_step:
            yield "clicks where it loops"
    elif np.abs(last).max() > 0.01:
        yield "ends with a click"
    if source.kind == "music" and clip.seconds < SHORTEST_TUNE:
        yield "repeats too soon"
    if source.text.endswith("| brisk") and clip.seconds > LONGEST_BRISK_LINE:
        yield "runs into the next line"


class ClipTest(unittest.TestCase):
    def test_clips_match_their_sources(self):
        self.assertTrue(SOURCES)
        self.assertEqual([source.path for source in SOURCES if not source.is_current()], [], "run scripts/render-sound")
        self.assertEqual(library.orphans(SOUND, SOURCES), [], "these clips have no source")

    def test_clips_are_fit_to_play(self):
        present = [source for source in SOURCES if source.clip.exists()]
        with ThreadPoolExecutor(4) as pool:
            found = pool.map(lambda source: [f"{source.path}: {fault}" for fault in faults(source)], present)
        self.assertEqual(sum(found, []), [])

    def test_tables_name_existing_clips_under_unique_keys(self):
        paths = {source.path for source in SOURCES} | {""}
        tables = list((ROOT / "content" / "tables").glob("*_sounds.csv"))
        self.assertTrue(tables)
        for table in tables:
            with self.subTest(table.name):
                rows = list(csv.reader(table.read_text("utf-8").splitlines()))[1:]
                self.assertEqual([row for row in rows if len(row) != 3 or row[1] not in paths], [])
                self.assertEqual([key for key, uses in Counter(row[0] for row in rows).items() if uses > 1], [])


if __name__ == "__main__":
    unittest.main()
