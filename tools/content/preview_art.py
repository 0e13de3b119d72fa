#!/usr/bin/python3
"""Shows drawings on a labelled sheet: each one stacked, in its variants and layer by layer. Crosses mark pivots."""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from art.cache import Cache
from art.drawing import KIT_FILE, ArtError, Document, Drawing, Picture
from art.jobs import Jobs
from art.raster import rasterise

KIT = Path(__file__).resolve().parents[2] / "content" / "art" / KIT_FILE
GAP = 12
LABEL_HEIGHT = 18
INK = "#3d1a5c"


def views(drawing, stacked_only):
    stacked = [Picture(drawing, variant, drawing.whole) for variant in drawing.variants]
    layers = [Picture(drawing, drawing.variants[0], layer) for layer in drawing.layers]
    return stacked if stacked_only else stacked + layers


def label_font():
    try:
        return ImageFont.truetype("Quicksand-Bold.ttf", 13)
    except OSError:
        return ImageFont.load_default()


def make_cell(tile, font, options):
    """The tile at the sheet's zoom, above its name."""
    zoom = options.zoom / tile.picture.drawing.scale
    width, height = max(round(tile.width * zoom), 1), max(round(tile.height * zoom), 1)
    label = f"#{tile.picture.layer.id}" if tile.picture.layer.id else tile.picture.name
    cell = Image.new("RGBA", (max(width, round(font.getlength(label))), height + LABEL_HEIGHT), options.background)
    cell.alpha_composite(tile.load().resize((width, height), Image.LANCZOS))
    pen = ImageDraw.Draw(cell)
    pen.text((0, height + 1), label, fill=INK, font=font)
    if not options.stacked:
        x, y = (round(value * zoom) for value in tile.pivot)
        pen.line((x - 3, y, x + 3, y), fill=INK)
        pen.line((x, y - 3, x, y + 3), fill=INK)
    return cell


def make_sheet(cells, options):
    """Sets the cells in rows, like words on a page."""
    places = []
    x = y = right = bottom = GAP
    for cell in cells:
        if x > GAP and x + cell.width + GAP > options.width:
            x, y = GAP, bottom
        places.append((x, y))
        x += cell.width + GAP
        right, bottom = max(right, x), max(bottom, y + cell.height + GAP)
    sheet = Image.new("RGB", (right, bottom), options.background)
    for cell, place in zip(cells, places):
        sheet.paste(cell, place)
    return sheet


def parse_options():
    parser = argparse.ArgumentParser(prog="preview", description=__doc__)
    parser.add_argument("paths", nargs="+", type=Path, metavar="FILE_OR_FOLDER")
    parser.add_argument("-o", "--out", type=Path, required=True, help="the PNG file to write")
    parser.add_argument("--zoom", type=float, default=1, help="sheet pixels for each design pixel (default 1)")
    parser.add_argument("--width", type=int, default=1240, help="where rows wrap (default 1240)")
    parser.add_argument("--background", default="#e4dcf0", help="the sheet's colour")
    parser.add_argument("--stacked", action="store_true", help="leave out single layers and pivots")
    return parser.parse_args()


def main():
    options = parse_options()
    files = [file for path in options.paths for file in (sorted(path.rglob("*.svg")) if path.is_dir() else [path])]
    files = [file for file in files if file.name != KIT_FILE]
    jobs, cache, kit, font = Jobs(), Cache(), Document(KIT), label_font()
    drawings = jobs.run("Reading", lambda file: Drawing(file, file.stem, kit), files)
    pictures = [picture for drawing in drawings for picture in views(drawing, options.stacked)]
    tiles = jobs.run("Drawing", lambda picture: rasterise(picture, cache), pictures)
    sheet = make_sheet([make_cell(tile, font, options) for tile in tiles], options)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(options.out)
    print(f"{options.out}: {len(tiles)} pictures, {sheet.width} x {sheet.height}")
    for error in jobs.errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if jobs.errors else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (ArtError, OSError) as fault:
        sys.exit(f"error: {fault}")
