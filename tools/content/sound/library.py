"""Finds the source of every clip, and tells whether the clip beside it is current.

Each clip carries the digest of its own source, so there is no shared index for branches to fight over.
"""

import hashlib
from dataclasses import dataclass
from pathlib import Path

from . import audio, effect, music, voice
from .audio import SoundError

RENDERERS = {"voice": voice, "effect": effect, "music": music}
TABLES = {"voices.txt": "voice", "effects.txt": "effect"}


@dataclass(frozen=True)
class Source:
    root: Path
    path: str  # the resource path by which the game plays the clip
    kind: str
    text: str
    origin: str  # file and line, for messages

    @property
    def clip(self):
        return self.root / f"{self.path}.ogg"

    @property
    def digest(self):
        recipe = f"{self.kind} {RENDERERS[self.kind].REVISION} {self.text}"
        return hashlib.sha256(recipe.encode()).hexdigest()[:16]

    def is_current(self):
        return self.clip.exists() and audio.read_digest(self.clip) == self.digest

    def render(self):
        """Writes the clip and returns its length in seconds."""
        renderer = RENDERERS[self.kind]
        rendered = renderer.render(self.path, self.text)
        audio.write_ogg(self.clip, rendered, renderer.QUALITY, self.digest)
        return rendered.seconds


def read_sources(root):
    sources = {}
    for file in sorted(root.rglob("*")):
        for source in _sources_in(root, file):
            first = sources.setdefault(source.path, source)
            if first is not source:
                raise SoundError(f"{source.origin}: {source.path} is already defined at {first.origin}")
    return list(sources.values())


def orphans(root, sources):
    """The clips that no source accounts for."""
    return sorted(set(root.rglob("*.ogg")) - {source.clip for source in sources})


def _sources_in(root, file):
    relative = file.relative_to(root)
    if file.suffix == ".abc":
        yield Source(root, relative.with_suffix("").as_posix(), "music", file.read_text("utf-8"), str(relative))
    elif file.name in TABLES:
        for number, line in enumerate(file.read_text("utf-8").splitlines(), 1):
            line = " ".join(line.split())  # lining up columns changes no digest
            if not line or line.startswith("#"):
                continue
            name, _, text = (column.strip() for column in line.partition("|"))
            if not name or not text:
                raise SoundError(f"{relative}:{number}: expected 'name | ...'")
            yield Source(root, (relative.parent / name).as_posix(), TABLES[file.name], text, f"{relative}:{number}")
