"""Reads and checks a drawing, and lists the pictures it exports."""

import math
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

KIT_FILE = "kit.svg"
DEFAULT_SCALE = 1.5

_SVG_TAG = "{http://www.w3.org/2000/svg}svg"
_URL = re.compile(r"""url\(\s*['"]?([^'")\s]*)""")
_NAME = re.compile(r"[\w-]+")
_VARIANT = re.compile(r"([\w-]+):(#(?:[0-9a-fA-F]{3}){1,2})")


class ArtError(Exception):
    """A fault in a drawing. The message starts with the file's name."""

    def __init__(self, path, problem):
        super().__init__(f"{path}: {problem}")


@dataclass(frozen=True)
class Layer:
    """A part of a drawing that is exported by itself, or the whole of it when `id` is None."""

    id: str | None
    pivot: tuple[float, ...]
    border: tuple[float, ...] | None


@dataclass(frozen=True)
class Variant:
    """A colouring of a drawing; the one without a name keeps the drawing's own colour."""

    name: str | None = None
    color: str | None = None


class Document:
    """An SVG file whose references all resolve. The rasteriser would skip the others in silence."""

    def __init__(self, path: Path, kit: "Document | None" = None):
        self.path = path
        self.source = path.read_bytes()
        self.kit = kit or self
        try:
            self.root = ElementTree.fromstring(self.source)
        except ElementTree.ParseError as error:
            raise ArtError(path, f"malformed XML: {error}") from None
        if self.root.tag != _SVG_TAG:
            raise ArtError(path, "the root must be <svg> in the SVG namespace")
        self.ids = self._collect_ids()
        self._check_references()

    def _collect_ids(self):
        ids = set()
        for element in self.root.iterfind(".//*[@id]"):
            if element.get("id") in ids:
                raise ArtError(self.path, f'the id "{element.get("id")}" is used twice')
            ids.add(element.get("id"))
        return ids

    def _references(self):
        for element in self.root.iter():
            yield from _URL.findall(element.text or "")
            for key, value in element.items():
                yield from [value] if key.endswith("href") else _URL.findall(value)

    def _check_references(self):
        ids_by_file = {"": self.ids, KIT_FILE: self.kit.ids}
        for reference in self._references():
            file, _, target = reference.partition("#")
            if target not in ids_by_file.get(file, ()):
                raise ArtError(self.path, f'the reference "{reference}" does not resolve')


class Drawing(Document):
    """One SVG file of the game, with its page, layers and variants."""

    def __init__(self, path: Path, name: str, kit: Document):
        super().__init__(path, kit)
        self.name = name
        self.view_box = self._numbers(self.root, "viewBox", 4)
        (self.scale,) = self._numbers(self.root, "data-scale", 1) or (DEFAULT_SCALE,)
        if self.view_box is None or min(*self.view_box[2:], self.scale) <= 0:
            raise ArtError(path, "needs a viewBox, and a size and scale above zero")
        if self.root.get("width") or self.root.get("height"):
            raise ArtError(path, "the root takes a viewBox only, no width or height")
        self.whole = self._read_layer(self.root, None)
        self.layers = self._read_layers()
        self.variants = [Variant(), *self._read_variants()]

    def pictures(self):
        """Every layer in every variant. A drawing with layers exports nothing else."""
        layers = self.layers or [self.whole]
        return [Picture(self, variant, layer) for variant in self.variants for layer in layers]

    def _read_layer(self, element, layer_id):
        border = self._numbers(element, "data-border", 4) or self._numbers(self.root, "data-border", 4)
        return Layer(layer_id, self._numbers(element, "data-pivot", 2) or (0, 0), border)

    def _read_layers(self):
        layers = []
        for element in _layers_inside(self.root):
            layer_id = element.get("id", "")
            if not _NAME.fullmatch(layer_id):
                raise ArtError(self.path, f'a layer needs a plain id, not "{layer_id}"')
            if _layers_inside(element):
                raise ArtError(self.path, f'the layer "{layer_id}" holds another layer')
            layers.append(self._read_layer(element, layer_id))
        return layers

    def _read_variants(self):
        variants = {}
        for word in self.root.get("data-variants", "").split():
            match = _VARIANT.fullmatch(word)
            if not match or match[1] in variants:
                raise ArtError(self.path, f'the variant "{word}" must be a new name and a colour, like sky:#5fd0ff')
            variants[match[1]] = Variant(match[1], match[2])
        return variants.values()

    def _numbers(self, element, attribute, count):
        text = element.get(attribute)
        if text is None:
            return None
        try:
            numbers = tuple(float(word) for word in text.replace(",", " ").split())
        except ValueError:
            numbers = ()
        if len(numbers) != count or not all(map(math.isfinite, numbers)):
            raise ArtError(self.path, f'{attribute}="{text}" must be {count} number(s)')
        return numbers


@dataclass(frozen=True)
class Picture:
    """What a scene can show: one layer of a drawing in one colouring."""

    drawing: Drawing
    variant: Variant
    layer: Layer

    @property
    def name(self):
        variant = f"@{self.variant.name}" if self.variant.name else ""
        layer = f"#{self.layer.id}" if self.layer.id else ""
        return self.drawing.name + variant + layer

    @property
    def box(self):
        """The drawing's page as (left, top, width, height) in design pixels from the pivot."""
        left, top, width, height = self.drawing.view_box
        return left - self.layer.pivot[0], top - self.layer.pivot[1], width, height


def _layers_inside(element):
    return [child for child in element.iterfind(".//*[@class]") if "layer" in child.get("class").split()]
