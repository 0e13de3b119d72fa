"""A store of files named after the content they were made from, shared by all checkouts."""

import hashlib
import os
import tempfile
from pathlib import Path


def digest(*parts) -> str:
    """A name for these bytes and plain values, in this order."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()


class Cache:
    """Entries appear whole or not at all, so builds may run side by side. Safe to delete between builds."""

    def __init__(self, folder: Path | None = None):
        home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        self.folder = folder or Path(home) / "quillabo" / "art"
        self.folder.mkdir(parents=True, exist_ok=True)

    def fetch(self, key: str, make, suffix=".png") -> Path:
        """The file for `key`. If there is none yet, `make(path)` is asked to write it."""
        entry = self.folder / f"{key}{suffix}"
        if not entry.exists():
            with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                draft = Path(scratch) / entry.name
                make(draft)
                draft.replace(entry)
        return entry
