"""The folder that a build fills, and its record of what was built from what."""

import json
from pathlib import Path


class Output:
    """Touches only files whose content changes, and removes only files that an earlier build wrote."""

    def __init__(self, folder: Path, record="art-record.json"):
        """Builders that share a folder keep their records apart."""
        self._folder = folder
        self._record_file = folder / record
        try:
            record = json.loads(self._record_file.read_text())
            self._inputs, self._files = record["inputs"], record["files"]
        except (OSError, ValueError, KeyError):
            self._inputs, self._files = None, []

    def is_built_from(self, inputs: str) -> bool:
        return inputs == self._inputs and all((self._folder / name).exists() for name in self._files)

    def replace(self, contents: dict[str, bytes], inputs: str):
        self._folder.mkdir(parents=True, exist_ok=True)
        self._record(None, [*self._files, *contents])  # An interrupted build must not pass for a finished one.
        for name in set(self._files) - set(contents):
            (self._folder / name).unlink(missing_ok=True)
        for name, data in contents.items():
            file = self._folder / name
            if not file.exists() or file.read_bytes() != data:
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_bytes(data)
        self._record(inputs, contents)

    def _record(self, inputs, files):
        self._inputs, self._files = inputs, sorted(set(files))
        self._record_file.write_text(json.dumps({"inputs": inputs, "files": self._files}, indent=1))
