"""Plays an ABC tune, written as one `|: ... :|`, and keeps the second pass so that its reverb wraps round the loop."""

import re
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from .audio import Audio, SoundError, run

REVISION = 1  # raise it when a change here should render every tune again
QUALITY = 1

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
RMS_DB, PEAK_DB = -28, -6  # music plays at full volume under the voice, so it is mastered 10 dB below it
JOIN = RATE // 50


def render(_path, abc):
    length = round(pass_seconds(abc) * RATE)
    played = _perform(abc)
    if len(played) < 2 * length:
        raise SoundError("the tune is shorter than two passes")
    loop = played[length:2 * length].copy()
    # The end melts into what led up to the start, since no two passes are alike to the sample.
    blend = np.linspace(0, 1, JOIN)[:, np.newaxis]
    loop[-JOIN:] = loop[-JOIN:] * (1 - blend) + played[length - JOIN:length] * blend
    return Audio(loop, RATE).levelled(RMS_DB, PEAK_DB)


def pass_seconds(abc):
    metre = re.search(r"^M: *(\d+/\d+)", abc, re.M)
    tempo = re.search(r"^Q: *(\d+/\d+) *= *(\d+)", abc, re.M)
    repeat = re.search(r"\|:(.*?):\|", abc, re.S)
    if not (metre and tempo and repeat):
        raise SoundError("a tune needs a metre (M:4/4), a tempo (Q:1/4=110) and whole bars between |: and :|")
    bars = repeat[1].count("|") + 1
    return float(bars * Fraction(metre[1]) / Fraction(tempo[1]) * 60 / int(tempo[2]))


def _perform(abc):
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        score.write_text(abc, "utf-8")
        # abc2midi only warns about a bar of the wrong length, which would put the loop out of step.
        complaints = re.findall(r"^(?:Warning|Error).*", run("abc2midi", score, "-o", midi).decode(), re.M)
        if complaints:
            raise SoundError("; ".join(complaints))
        run("fluidsynth", "-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r", RATE,
            "-O", "float", "-T", "raw", "-F", raw, SOUNDFONT, midi)
        return np.fromfile(raw, np.float32).reshape(-1, 2)
