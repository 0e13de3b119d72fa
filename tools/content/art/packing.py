"""Lays tiles out on pages. The game loads a page when it first needs it, so what is shown together stays together."""

import posixpath
from collections import defaultdict
from typing import NamedTuple

import numpy as np
from PIL import Image

from .cache import Cache, digest
from .drawing import ArtError
from .raster import FAST_COMPRESSION, Tile

PAGE_SIZE = 2048
PADDING = 2

_SCREEN_AREA = 768 * 1136


class _Rect(NamedTuple):
    left: int
    top: int
    right: int
    bottom: int

    def contains(self, other):
        return (self.left <= other.left and self.top <= other.top
                and other.right <= self.right and other.bottom <= self.bottom)

    def without(self, hole):
        """The largest rectangles inside this one that avoid `hole`. They may overlap each other."""
        if hole.left >= self.right or hole.right <= self.left or hole.top >= self.bottom or hole.bottom <= self.top:
            return [self]
        sides = [self._replace(right=hole.left), self._replace(left=hole.right),
                 self._replace(bottom=hole.top), self._replace(top=hole.bottom)]
        return [side for side in sides if side.left < side.right and side.top < side.bottom]


class Placement(NamedTuple):
    """A tile and the page pixel of its top-left corner."""

    tile: Tile
    x: int
    y: int


class Page:
    """One texture. Each tile goes into the highest free rectangle that holds it."""

    def __init__(self):
        self.placements = []
        self._free = [_Rect(0, 0, PAGE_SIZE, PAGE_SIZE)]

    @property
    def size(self):
        return (max(x + tile.width for tile, x, _ in self.placements) + PADDING,
                max(y + tile.height for tile, _, y in self.placements) + PADDING)

    def add(self, tiles) -> bool:
        """Places all of the tiles, or none."""
        free, placements = self._free, []
        for tile in tiles:
            width, height = tile.width + 2 * PADDING, tile.height + 2 * PADDING
            spots = [(r.top, r.left) for r in free if r.right - r.left >= width and r.bottom - r.top >= height]
            if not spots:
                return False
            top, left = min(spots)
            placements.append(Placement(tile, left + PADDING, top + PADDING))
            pieces = {piece for r in free for piece in r.without(_Rect(left, top, left + width, top + height))}
            free = [r for r in pieces if not any(other is not r and other.contains(r) for other in pieces)]
        self._free = free
        self.placements += placements
        return True

    def encode(self, cache: Cache):
        """The page's PNG file in the cache."""
        layout = [(tile.file.name, x, y) for tile, x, y in self.placements]
        return cache.fetch(digest(PADDING, layout), self._write)

    def _write(self, path):
        page = Image.new("RGBA", self.size, (255, 255, 255, 0))
        for tile, x, y in self.placements:
            extruded = np.pad(np.asarray(tile.load()), [(PADDING,), (PADDING,), (0,)], mode="edge")
            page.paste(Image.fromarray(extruded), (x - PADDING, y - PADDING))
        page.save(path, compress_level=FAST_COMPRESSION)


def pack(tiles) -> list[Page]:
    """Each folder gets its own pages, and so does each picture that fills the screen."""
    sets = group_by(tiles, lambda tile: tile.picture.name if _fills_screen(tile) else _folder(tile) + "/")
    return [page for members in sets.values() for page in _pack_together(members)]


def group_by(items, key):
    groups = defaultdict(list)
    for item in items:
        groups[key(item)].append(item)
    return groups


def _pack_together(tiles):
    pages = []
    tallest_first = sorted(tiles, key=lambda tile: (-tile.height, tile.picture.name))
    for siblings in group_by(tallest_first, lambda tile: tile.picture.drawing).values():
        if _place(siblings, pages):
            continue
        for tile in siblings:
            if not _place([tile], pages):
                raise ArtError(tile.picture.drawing.path,
                               f"{tile.width} x {tile.height} pixels do not fit a page; lower its data-scale")
    return pages


def _place(tiles, pages):
    if any(page.add(tiles) for page in pages):
        return True
    page = Page()
    if not page.add(tiles):
        return False
    pages.append(page)
    return True


def _folder(tile):
    return posixpath.dirname(tile.picture.drawing.name)


def _fills_screen(tile):
    return tile.width * tile.height >= _SCREEN_AREA * tile.picture.drawing.scale**2
