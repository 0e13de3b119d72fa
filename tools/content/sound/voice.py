"""Speaks a line: `text`, or `text | brisk` for one that the next line follows within a second."""

import tempfile
from pathlib import Path

import numpy as np

from .audio import Audio, SoundError, from_wav, run

REVISION = 2  # raise it when a change here should render every line again
QUALITY = 3

VOICE = "cmu_us_slt_arctic_hts"
MODEL = f"/usr/share/festival/voices/us/{VOICE}/hts/{VOICE}.htsvoice"
SPEEDS = {"": 0.92, "brisk": 1.12}
RMS_DB, PEAK_DB = -18, -3  # the encoder lifts a limited peak by up to a decibel
LEAD_IN, LEAD_OUT = 0.03, 0.08

# Brightens the voice, then trims the silence at either end.
POLISH = ("highpass 100 equalizer 3000 1q 4 norm -3 "
          "silence 1 .005 .2% fade .005 reverse silence 1 .005 .2% fade .02 reverse").split()


def render(_path, source):
    text, _, pace = (column.strip() for column in source.partition("|"))
    if pace not in SPEEDS:
        raise SoundError(f"unknown pace '{pace}'")
    with tempfile.TemporaryDirectory() as folder:
        raw, polished = Path(folder, "raw.wav"), Path(folder, "polished.wav")
        _speak(text, SPEEDS[pace], raw)
        run("sox", "-R", raw, polished, *POLISH)
        speech = from_wav(polished.read_bytes()).levelled(RMS_DB, PEAK_DB)
    padding = (round(LEAD_IN * speech.rate), round(LEAD_OUT * speech.rate))
    return Audio(np.pad(speech.samples, (padding, (0, 0))), speech.rate)


def _speak(text, speed, wav):
    """The only function that knows the synthesiser: replace it to recast the voice.

    The pitch is raised in the synthesiser; shifting it afterwards makes the words much harder to understand.
    """
    labels = wav.with_suffix(".lab")
    quoted = text.replace("\\", "\\\\").replace('"', '\\"')
    run("festival", "-b", f"(voice_{VOICE})",
        f'(hts_dump_feats (utt.synth (Utterance Text "{quoted}")) hts_feats_list "{labels}")')
    run("hts_engine", "-m", MODEL, "-r", speed, "-jf", 3, "-fm", 2, "-g", -6, "-ow", wav, labels)
