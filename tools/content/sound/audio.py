"""Samples in memory, their loudness, and their way into and out of Ogg files."""

import io
import re
import subprocess
import wave
from dataclasses import dataclass

import numpy as np

DIGEST_TAG = "SOURCE_DIGEST"
FULL_SCALE = 32768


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
        """As loud as `rms_db`, or as near to it as the limit on the peaks allows."""
        gain_db = min(rms_db - self.rms_db, peak_db - self.peak_db)
        return Audio(self.samples * 10 ** (gain_db / 20), self.rate)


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
