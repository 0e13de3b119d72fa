"""Mixes an effect from its recipe: `seconds [loop] [soft] | generator key=value ... | ...`.

Beside its generator's own keys, a layer takes a gain `g`, a start `at`, a length `len`, and `times` with `every`
to repeat it (by default evenly over the clip).
"""

import zlib

import numpy as np

from . import generators
from .audio import Audio, SoundError
from .generators import RATE, frames

REVISION = 2  # raise it when a change here or in the generators should render every effect again
QUALITY = 3

GENERATORS = {each.__name__: each for each in (generators.tone, generators.noise, generators.bubbles, generators.bells)}
RMS_DB, SOFT_RMS_DB, PEAK_DB = -22, -24, -4.5  # a soft one plays under a voice, so it keeps to the quiet end
FADE_OUT = 0.04


def render(path, recipe):
    head, *layers = (column.split() for column in recipe.split("|"))
    try:
        seconds, flags = float(head[0]), set(head[1:])
    except (IndexError, ValueError):
        raise SoundError("an effect starts with its length in seconds") from None
    if not layers or not flags <= {"loop", "soft"}:
        raise SoundError("expected 'seconds [loop] [soft] | layer | ...'")

    random = np.random.default_rng(zlib.crc32(path.encode()))
    track = np.zeros(frames(seconds))
    for layer in layers:
        try:
            for at, samples in _play(layer, seconds, random):
                _lay(track, frames(at), samples, wrap="loop" in flags)
        except (TypeError, ValueError) as error:
            raise SoundError(f"in '{' '.join(layer)}': {error}") from None

    if "loop" not in flags:
        fade = min(frames(FADE_OUT), len(track) // 4)
        track[-fade:] *= np.linspace(1, 0, fade)
    return Audio(track[:, np.newaxis], RATE).levelled(SOFT_RMS_DB if "soft" in flags else RMS_DB, PEAK_DB)


def _play(layer, seconds, random):
    """Yields the start and the samples of each repeat of a layer."""
    name, *words = layer
    if name not in GENERATORS:
        raise ValueError(f"the generators are {', '.join(GENERATORS)}")
    settings = dict(_setting(word) for word in words)
    gain, at, times = settings.pop("g", 1), settings.pop("at", 0), int(settings.pop("times", 1))
    every = settings.pop("every", seconds / times)
    length = settings.pop("len", every if times > 1 else seconds - at)
    for repeat in range(times):
        yield at + repeat * every, gain * GENERATORS[name](random, length, **settings)


def _setting(word):
    key, _, value = word.partition("=")
    if key == "f":
        start, _, end = value.partition(":")
        return key, (float(start), float(end or start))
    if key == "notes":
        return key, [float(note) for note in value.split(",")]
    return key, float(value)


def _lay(track, start, samples, wrap):
    """What rings past the end of a loop is heard at its start, which is what makes the join seamless."""
    if not wrap:
        samples = samples[:max(0, len(track) - start)]
    np.add.at(track, (start + np.arange(len(samples))) % len(track), samples)
