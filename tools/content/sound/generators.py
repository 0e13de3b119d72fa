"""The four generators that effects are layered from. Their keyword arguments are the words of a recipe.

Each takes a random generator and the seconds it has to fill, and may ring on beyond them. `f` is a pair of
frequencies, `att` an attack time and `d` the time constant of an exponential decay.
"""

import numpy as np

RATE = 44100
RING = 7  # time constants after which a decay is inaudible
PENTATONIC = (0, 2, 4, 7, 9)
BELL_PARTIAL = 2.76


def tone(_random, seconds, *, f, d=0.0, att=0.002, wobble=0.0):
    """A sine that glides between two pitches while it is audible, wavering `wobble` times a second."""
    t = _clock(att + RING * d if d else seconds)
    pitch = _glide(f, np.minimum(t / (att + 3 * d if d else seconds), 1))
    pitch *= 1 + 0.08 * np.sin(2 * np.pi * wobble * t)
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * _envelope(t, att, d)


def noise(random, seconds, *, f, q=1.0, grain=0.0, d=0.0, att=0.0):
    """Noise through a swept band-pass of sharpness `q`, its level jittered `grain` times a second.

    With neither attack nor decay it is steady, sweeps there and back, and joins its own start.
    """
    t = _clock(att + RING * d if d else seconds)
    steady = not att and not d
    samples = _band(random, len(t), q, lambda at: _glide(f, 1 - abs(2 * at - 1) if steady else at))
    if grain:
        knots = np.arange(0, t[-1], 1 / grain)
        samples *= np.interp(t, knots, 0.15 + random.random(len(knots)) ** 2, period=len(t) / RATE)
    samples *= 0.3 / samples.std()
    return samples if steady else samples * _envelope(t, att, d)


def bubbles(random, seconds, *, f, n, d, rise=0.0):
    """`n` short tones at random times and pitches, each rising by `rise` as it decays: wet, or without it hard."""
    samples = np.zeros(frames(seconds + 2 * RING * d))
    for slot in range(int(n)):
        pitch = _glide(f, random.random())
        bubble = tone(random, 0, f=(pitch, pitch * (1 + rise)), d=d * random.uniform(0.6, 1.4), att=d / 12)
        _mix(samples, (slot + random.random()) / n * seconds, bubble * random.uniform(0.15, 0.6))
    return samples


def bells(random, seconds, *, f, d, n=0, notes=()):
    """Evenly spaced chimes: `n` pentatonic ones from one pitch to the other, or `notes` in semitones above `f`."""
    if not notes:
        scale = np.add.outer(12 * np.arange(-4, 5), PENTATONIC).ravel()
        wanted = np.linspace(0, 12 * np.log2(f[1] / f[0]), int(n)) + random.uniform(-2, 2, int(n))
        notes = [scale[np.abs(scale - note).argmin()] for note in wanted]
    samples = np.zeros(frames(seconds + 2 * RING * d))
    for index, note in enumerate(notes):
        pitch = f[0] * 2 ** (note / 12)
        for ratio, decay, gain in ((1, d, 0.5), (BELL_PARTIAL, d / 3, 0.1)):
            if pitch * ratio < RATE / 2:
                _mix(samples, index / len(notes) * seconds, gain * tone(random, 0, f=(pitch * ratio,) * 2, d=decay))
    return samples


def frames(seconds):
    return round(seconds * RATE)


def _clock(seconds):
    return np.arange(frames(seconds)) / RATE


def _glide(f, progress):
    return f[0] * (f[1] / f[0]) ** progress


def _envelope(t, attack, decay):
    """Rises, then decays; without a decay it swells down to nothing at the end."""
    rise = np.sin(np.minimum(t / max(attack, 1e-4), 1) * np.pi / 2)
    after = np.maximum(t - attack, 0)
    if decay:
        return rise * np.exp(-after / decay)
    return rise * np.cos(after / max(after[-1], 1e-4) * np.pi / 2)


def _band(random, count, q, centre_at):
    """Overlapping windows of filtered noise, laid round a circle so that the end meets the start."""
    windows = max(2, round(count / 256))
    size = 2 * round(count / windows)
    window = np.sin(np.pi * (np.arange(size) + 0.5) / size)
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    samples = np.zeros(count)
    for index in range(windows):
        ratio = frequencies / centre_at(index / windows)
        response = 1 / (1 + (q * (ratio - 1 / ratio)) ** 2)
        burst = np.fft.irfft(np.fft.rfft(random.standard_normal(size)) * response, size)
        np.add.at(samples, (index * count // windows + np.arange(size)) % count, burst * window)
    return samples


def _mix(samples, at, addition):
    target = samples[frames(at):frames(at) + len(addition)]
    target += addition[:len(target)]
