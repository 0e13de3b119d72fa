"""Lays tiles out on pages. The game loads a page when it first needs it, so what is shown together stays together."""

import posixpath
import subprocess
from collections import defaultdict
from typing import NamedTuple

import numpy as np
from PIL import Image

from .cache import Cache, digest
from .drawing import ArtError
from .raster import Tile

PAGE_SIZE = 2048
PADDING = 2
PAGE_SUFFIX = ".rgba.zst"

_COMPRESSION = "--zstd=strategy=4,windowLog=19"  # A short window, which is all that the game holds while it unpacks.
_LARGE_AREA = 500 * 500
_SMALL_FOLDER_AREA = PAGE_SIZE**2 // 10
_FULL_PAGE_AREA = PAGE_SIZE**2 * 0.88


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

    def add(self, tile) -> bool:
        """Places the tile, if there is room."""
        width, height = tile.width + 2 * PADDING, tile.height + 2 * PADDING
        spots = [(r.top, r.left) for r in self._free if r.right - r.left >= width and r.bottom - r.top >= height]
        if not spots:
            return False
        top, left = min(spots)
        self.placements.append(Placement(tile, left + PADDING, top + PADDING))
        pieces = {piece for r in self._free for piece in r.without(_Rect(left, top, left + width, top + height))}
        self._free = [r for r in pieces if not any(other is not r and other.contains(r) for other in pieces)]
        return True

    def encode(self, cache: Cache):
        """The page's file in the cache: bare pixels from the bottom row up, which unpack far faster than a PNG."""
        layout = [(tile.file.name, x, y) for tile, x, y in self.placements]
        return cache.fetch(digest(PADDING, _COMPRESSION, layout), self._write, PAGE_SUFFIX)

    def _write(self, path):
        page = Image.new("RGBA", self.size, (255, 255, 255, 0))
        for tile, x, y in self.placements:
            extruded = np.pad(np.asarray(tile.load()), [(PADDING,), (PADDING,), (0,)], mode="edge")
            page.paste(Image.fromarray(extruded), (x - PADDING, y - PADDING))
        pixels = page.transpose(Image.Transpose.FLIP_TOP_BOTTOM).tobytes()
        subprocess.run(["zstd", "-q", _COMPRESSION, "-o", path], input=pixels, check=True)


def pack(tiles) -> list[Page]:
    """A large picture gets a page to itself. The others share by folder, and a top folder takes in its small children."""
    large = [[tile] for tile in tiles if _area([tile]) >= _LARGE_AREA]
    shared = defaultdict(list)
    for folder, members in group_by([tile for tile in tiles if _area([tile]) < _LARGE_AREA], _folder).items():
        joins = folder.count("/") == 1 and _area(members) <= _SMALL_FOLDER_AREA
        shared[posixpath.dirname(folder) if joins else folder] += members
    return [page for members in [*shared.values(), *large] for page in _pack_together(members)]


def group_by(items, key):
    groups = defaultdict(list)
    for item in items:
        groups[key(item)].append(item)
    return groups


def _pack_together(tiles):
    """Fills pages in the order of the names: like-named pictures are drawn together, and a change of page ends a batch."""
    waiting = list(group_by(sorted(tiles, key=lambda tile: tile.picture.name), lambda tile: tile.picture.drawing).values())
    pages = []
    while waiting:
        chosen = waiting.pop(0)
        while waiting and _area(chosen + waiting[0]) <= _FULL_PAGE_AREA:
            chosen += waiting.pop(0)
        page = Page()
        left_over = [tile for tile in sorted(chosen, key=lambda tile: -tile.height) if not page.add(tile)]
        if not page.placements:
            tile = left_over[0]
            raise ArtError(tile.picture.drawing.path,
                           f"{tile.width} x {tile.height} pixels do not fit a page; lower its data-scale")
        if left_over:
            waiting.insert(0, left_over)
        pages.append(page)
    return pages


def _folder(tile):
    return posixpath.dirname(tile.picture.drawing.name)


def _area(tiles):
    return sum(tile.width * tile.height for tile in tiles)
