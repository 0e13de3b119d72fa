"""Runs one job for each item on all cores, with a progress line, and gathers the faults."""

import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

from .drawing import ArtError

_SECONDS_BETWEEN_LINES = 2


class Jobs:
    """One bad drawing does not hide the next: its error lands in `errors` and the rest go on."""

    def __init__(self):
        self.errors = []

    def run(self, title, job, items) -> list:
        """The results of the jobs that succeeded, in the order of their items."""
        results = []
        last_line = time.monotonic()
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            for done, future in enumerate([pool.submit(job, item) for item in items], start=1):
                try:
                    results.append(future.result())
                except ArtError as error:
                    if str(error) not in self.errors:
                        self.errors.append(str(error))
                if time.monotonic() - last_line >= _SECONDS_BETWEEN_LINES:
                    last_line = time.monotonic()
                    print(f"{title} {done}/{len(items)}", file=sys.stderr, flush=True)
        return results
