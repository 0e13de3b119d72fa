"""Turns a picture into pixels that are safe to filter and to pack."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, PngImagePlugin

from .cache import Cache, digest
from .drawing import KIT_FILE, ArtError, Picture

FAST_COMPRESSION = 1

_FORMAT = 1  # Raise it when the same drawing should give different pixels.
_BLEED_RADIUS = 3


@dataclass(frozen=True)
class Tile:
    """A picture's pixels in the cache, and where they were cut from its page."""

    picture: Picture
    file: Path
    left: int
    top: int
    width: int
    height: int

    @property
    def pivot(self):
        """In pixels from the tile's top-left corner."""
        scale = self.picture.drawing.scale
        box_left, box_top, _, _ = self.picture.box
        return -box_left * scale - self.left, -box_top * scale - self.top

    def load(self) -> Image.Image:
        with Image.open(self.file) as image:
            return image.convert("RGBA")


def rasterise(picture: Picture, cache: Cache, trim=True) -> Tile:
    """Renders the picture, unless the cache has it already."""
    drawing = picture.drawing

    def make(path):
        image = _render(picture)
        bounds = _visible_bounds(image, picture) if trim else (0, 0, *image.size)
        info = PngImagePlugin.PngInfo()
        info.add_text("origin", f"{bounds[0]} {bounds[1]}")
        _bleed(image.crop(bounds)).save(path, pnginfo=info, compress_level=FAST_COMPRESSION)

    file = cache.fetch(digest(_FORMAT, drawing.kit.source, drawing.source, _stylesheet(picture), trim), make)
    with Image.open(file) as image:
        return Tile(picture, file, *map(int, image.info["origin"].split()), *image.size)


def _stylesheet(picture):
    rules = []
    if picture.variant.color:
        rules.append(f"svg{{color:{picture.variant.color}}}")
    if picture.layer.id:
        rules.append(f'.layer{{display:none}} .layer[id="{picture.layer.id}"]{{display:inline}}')
    return " ".join(rules)


def _render(picture):
    drawing = picture.drawing
    # librsvg follows references only into the drawing's own folder, so the kit is laid beside a copy.
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        (folder / KIT_FILE).write_bytes(drawing.kit.source)
        (folder / "drawing.svg").write_bytes(drawing.source)
        (folder / "style.css").write_text(_stylesheet(picture))
        command = ["rsvg-convert", "-z", str(drawing.scale), "-s", "style.css", "-o", "out.png", "drawing.svg"]
        result = subprocess.run(command, cwd=folder, capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise ArtError(drawing.path, f"rsvg-convert failed: {result.stderr.strip()}")
        with Image.open(folder / "out.png") as image:
            return image.convert("RGBA")


def _visible_bounds(image, picture):
    """Keeps one clear pixel all round where the page has it, so that a turned sprite has smooth edges."""
    bounds = image.getchannel("A").getbbox()
    if bounds is None:
        raise ArtError(picture.drawing.path, f"{picture.name} draws nothing")
    left, top, right, bottom = bounds
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _bleed(image):
    """Gives clear pixels the colour of their neighbours. Left black, they would filter into dark fringes."""
    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    if clear.all() or not clear.any():
        return image
    weighted = pixels.astype(np.uint32)
    weighted[..., :3] *= weighted[..., 3:]
    total = weighted.sum(axis=(0, 1), dtype=np.uint64)
    pixels[clear, :3] = total[:3] // total[3]
    nearby = _sum_of_neighbours(weighted)
    fringe = clear & (nearby[..., 3] > 0)
    pixels[fringe, :3] = nearby[fringe, :3] // nearby[fringe, 3:]
    return Image.fromarray(pixels)


def _sum_of_neighbours(values):
    height, width, _ = values.shape
    padded = np.pad(values, [(_BLEED_RADIUS,), (_BLEED_RADIUS,), (0,)])
    shifts = range(2 * _BLEED_RADIUS + 1)
    rows = sum(padded[shift:shift + height] for shift in shifts)
    return sum(rows[:, shift:shift + width] for shift in shifts)
