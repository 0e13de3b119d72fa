"""The committed clips and the sound tables: nothing missing, stale, silent or clipped."""

import csv
import re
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
TABLES = ROOT / "content" / "tables"
# Where each level names its sounds: its code, and its scenes and templates.
LEVEL_FILES = {f"level{n}": [f"src/levels/level{n}/**/*.cpp", f"content/scenes/Level{n}.xml",
                             f"content/scenes/level{n}/**/*.xml", f"content/templates/level{n}/**/*.xml"]
               for n in (1, 2, 3)}
LEVEL_FILES["level4"] = ["src/play/**/*.cpp", "content/scenes/Level4.xml", "content/scenes/level4/**/*.xml"]
KEY_IN_CODE = re.compile(r'\b(?:(?:Voice|Sound|Say|LoopOn|LoopOff|Prompt|PressOperation)\(|PlaySound\(world\(\), )'
                         r'"([^"{}]+)"')
KEYS_IN_SCENE = re.compile(r'\b(sounds|voice)="([^"{}]*)"')  # a tool's family of work sounds, or its voice
PATH_IN_CODE = re.compile(r'\bEffect\("([^"]+)"')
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
        tables = list(TABLES.glob("*_sounds.csv"))
        self.assertTrue(tables)
        for table in tables:
            with self.subTest(table.name):
                rows = list(csv.reader(table.read_text("utf-8").splitlines()))[1:]
                self.assertEqual([row for row in rows if len(row) != 3 or row[1] not in paths], [])
                self.assertEqual([key for key, uses in Counter(row[0] for row in rows).items() if uses > 1], [])

    def test_levels_name_only_what_their_table_holds(self):
        """A key missing from the table is taken for a path, and the game is silent there."""
        for group, patterns in LEVEL_FILES.items():
            with self.subTest(group):
                keys = {row[0] for row in csv.reader((TABLES / f"{group}_sounds.csv").read_text("utf-8").splitlines())}
                named = {}
                for file in sorted({file for pattern in patterns for file in ROOT.glob(pattern)}):
                    text = file.read_text("utf-8")
                    where = file.relative_to(ROOT).as_posix()
                    for key in KEY_IN_CODE.findall(text):
                        named.setdefault(key, where)
                    for kind, value in KEYS_IN_SCENE.findall(text):
                        for key in value.split("|"):  # a repeat gives each copy its own
                            # A tool's family gives its "Once" for work, and its "Loop" while it is over a target.
                            for suffix in ("Once", "Loop") if kind == "sounds" else ("",):
                                if key.strip():
                                    named.setdefault(key.strip() + suffix, where)
                self.assertGreater(len(named), 10)
                self.assertEqual({key: where for key, where in named.items() if key not in keys}, {})

    def test_effects_that_code_plays_by_path_exist(self):
        paths = {source.path for source in SOURCES}
        named = {path for file in ROOT.glob("src/**/*.cpp") for path in PATH_IN_CODE.findall(file.read_text("utf-8"))}
        self.assertTrue(named)
        self.assertEqual(sorted(named - paths), [])


if __name__ == "__main__":
    unittest.main()
