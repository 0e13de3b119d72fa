"""The command behind scripts/render-sound."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import library
from .audio import SoundError

CONTENT = Path(__file__).resolve().parents[3] / "content" / "sound"
DEFAULT_JOBS = min(4, os.cpu_count() or 1)


def parse_arguments():
    parser = argparse.ArgumentParser(prog="render-sound", description="Renders the clips whose source has changed.")
    parser.add_argument("-j", "--jobs", type=int, default=os.environ.get("SOUND_JOBS", DEFAULT_JOBS),
                        help="how many clips to render at a time (default: $SOUND_JOBS, or at most 4)")
    parser.add_argument("--all", action="store_true", help="render every clip, changed or not")
    parser.add_argument("--root", type=Path, default=CONTENT, help="the folder of sources and clips")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    try:
        sources = library.read_sources(arguments.root)
    except SoundError as error:
        sys.exit(str(error))

    for clip in library.orphans(arguments.root, sources):
        print(f"removed  {clip.relative_to(arguments.root)} (it has no source)")
        clip.unlink()

    wanted = [source for source in sources if arguments.all or not source.is_current()]
    failures = 0
    with ProcessPoolExecutor(max(1, arguments.jobs)) as pool:
        for source, job in [(source, pool.submit(source.render)) for source in wanted]:
            try:
                print(f"{job.result():6.2f} s {source.path}", flush=True)
            except SoundError as error:
                print(f"{source.origin}: {error}", file=sys.stderr)
                failures += 1
    print(f"{len(wanted) - failures} rendered, {len(sources) - len(wanted)} up to date, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
