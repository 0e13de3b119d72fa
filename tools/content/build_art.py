#!/usr/bin/python3
"""Rasterises the drawings into OUT/atlases (one atlas for each top folder) and OUT/streaming (loose files)."""

import argparse
import sys
from pathlib import Path

from art.atlas import index_xml
from art.cache import Cache, digest
from art.drawing import KIT_FILE, ArtError, Document, Drawing
from art.jobs import Jobs
from art.output import Output
from art.packing import PAGE_SUFFIX, group_by, pack
from art.raster import rasterise

STREAMING = "streaming"


def build(source: Path, out: Path, cache: Cache) -> list[str]:
    """Brings `out` up to date. If there are errors, returns them and leaves `out` as it was."""
    files = sorted(source.glob("*/**/*.svg"))
    inputs = _digest_of_inputs(source, files)
    output = Output(out)
    if output.is_built_from(inputs):
        return []

    jobs = Jobs()
    kit = Document(source / KIT_FILE)
    drawings = jobs.run("Reading", lambda file: Drawing(file, _name(file, source), kit), files)
    pictures = [picture for drawing in drawings for picture in drawing.pictures()]
    tiles = jobs.run("Drawing", lambda p: rasterise(p, cache, trim=_top_folder(p) != STREAMING), pictures)
    if jobs.errors:
        return jobs.errors

    folders = group_by(tiles, lambda tile: _top_folder(tile.picture))
    contents = {f"{tile.picture.name}.png": tile.file.read_bytes() for tile in folders.pop(STREAMING, [])}
    pages = {}
    for atlas, members in folders.items():
        atlas_pages = {f"{atlas}-{number}{PAGE_SUFFIX}": page for number, page in enumerate(pack(members))}
        contents[f"atlases/{atlas}.xml"] = index_xml(atlas_pages)
        pages |= atlas_pages
    contents.update(jobs.run("Packing", lambda file: (f"atlases/{file}", pages[file].encode(cache).read_bytes()), pages))
    output.replace(contents, inputs)
    print(f"Art: {len(pictures)} pictures, {len(pages)} pages")
    return []


def _name(file, source):
    return file.relative_to(source).with_suffix("").as_posix()


def _top_folder(picture):
    return picture.name.partition("/")[0]


def _digest_of_inputs(source, files):
    tool = [Path(__file__), *sorted(Path(__file__).parent.glob("art/*.py"))]
    names = [_name(file, source) for file in files]
    return digest(names, *(file.read_bytes() for file in [*tool, source / KIT_FILE, *files]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder with kit.svg and the drawings")
    parser.add_argument("--out", type=Path, required=True)
    options = parser.parse_args()
    try:
        errors = build(options.source, options.out, Cache())
    except (ArtError, OSError) as error:
        errors = [error]
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
