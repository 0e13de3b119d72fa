"""Samples in memory, their loudness, and their way into and out of Ogg files."""

import io
import re
import subprocess
import wave
from dataclasses import dataclass

import numpy as np

DIGEST_TAG = "SOURCE_DIGEST"
FULL_SCALE = 32768
LEVELLING_ROUNDS = 3
LIMITER_WINDOW = 0.004  # seconds each side of a peak over which its gain dips and recovers


class SoundError(Exception):
    """A source that cannot be rendered, in words for its author."""


@dataclass
class Audio:
    samples: np.ndarray  # a row for each frame, a column for each channel, -1 to 1
    rate: int

    @property
    def seconds(self):
        return len(self.samples) / self.rate

    @property
    def peak_db(self):
        return decibels(np.abs(self.samples).max(initial=0))

    @property
    def rms_db(self):
        return decibels(np.sqrt(np.mean(self.samples**2)))

    def levelled(self, rms_db, peak_db):
        """As loud as `rms_db`, with the few peaks above `peak_db` turned down on their own.

        Turning the whole clip down to spare one plosive or one clink left it several decibels too quiet.
        """
        levelled = self
        for _ in range(LEVELLING_ROUNDS):  # limiting lowers the loudness a little, so gain and limit again
            levelled = Audio(levelled.samples * 10 ** ((rms_db - levelled.rms_db) / 20), self.rate).limited(peak_db)
        return levelled

    def limited(self, peak_db):
        """Peaks held under `peak_db` by a gain that dips smoothly around each of them and leaves the rest alone."""
        ceiling = 10 ** (peak_db / 20)
        wanted = np.minimum(1, ceiling / np.maximum(np.abs(self.samples).max(axis=1, initial=0), 1e-9))
        if wanted.min(initial=1) == 1:
            return self
        # The least wanted gain within a window either side, then its mean over the same window: every gain that
        # the mean takes in is at most the one wanted here, so no peak passes the ceiling, and the gain glides.
        width = max(1, round(LIMITER_WINDOW * self.rate))
        gain = _moving(_moving(wanted, width, np.min), width, np.mean)
        return Audio(self.samples * gain[:, np.newaxis], self.rate)


def _moving(values, width, reduce):
    """`reduce` over each value and the `width` values either side of it."""
    padded = np.pad(values, width, mode="edge")
    windows = np.lib.stride_tricks.sliding_window_view(padded, 2 * width + 1)
    return reduce(windows, axis=1)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def run(*command, stdin=b""):
    """Runs a tool and returns what it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed; docs/audio.md lists the packages") from None
    if done.returncode != 0:
        raise SoundError(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout


def from_wav(data):
    with wave.open(io.BytesIO(data)) as wav:
        samples = np.frombuffer(wav.readframes(wav.getnframes()), "<i2").reshape(-1, wav.getnchannels())
        return Audio(samples / FULL_SCALE, wav.getframerate())


def read_ogg(file):
    return from_wav(run("oggdec", "--quiet", "--output", "-", file))


def write_ogg(file, audio, quality, digest):
    """The stream's serial number is fixed, so that the same samples give the same bytes."""
    pcm = np.clip(np.round(audio.samples * FULL_SCALE), -FULL_SCALE, FULL_SCALE - 1).astype("<i2")
    encoded = run("oggenc", "--quiet", "--serial", 1, "--quality", quality, "--comment", f"{DIGEST_TAG}={digest}",
                  "--raw", "--raw-chan", pcm.shape[1], "--raw-rate", audio.rate, "-", stdin=pcm.tobytes())
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(encoded)


def read_digest(file):
    """The digest that `write_ogg` left in the comment header, or None."""
    with open(file, "rb") as ogg:
        found = re.search(DIGEST_TAG.encode() + rb"=([0-9a-f]{16})", ogg.read(4096))
    return found and found[1].decode()
