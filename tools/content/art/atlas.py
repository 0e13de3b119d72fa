"""Writes the index from which the game learns where each picture of an atlas lies."""

import xml.etree.ElementTree as ElementTree


def index_xml(pages_by_file) -> bytes:
    """x, y, width, height and the pivot are in page pixels; box and border in design pixels. y runs down."""
    atlas = ElementTree.Element("Atlas")
    for file, page in pages_by_file.items():
        width, height = page.size
        element = ElementTree.SubElement(atlas, "Page", file=file, width=str(width), height=str(height))
        for placement in sorted(page.placements, key=lambda placement: placement.tile.picture.name):
            ElementTree.SubElement(element, "Picture", _attributes(*placement))
    ElementTree.indent(atlas)
    return ElementTree.tostring(atlas) + b"\n"


def _attributes(tile, x, y):
    picture = tile.picture
    numbers = {
        "x": [x],
        "y": [y],
        "width": [tile.width],
        "height": [tile.height],
        "pivotX": [tile.pivot[0]],
        "pivotY": [tile.pivot[1]],
        "scale": [picture.drawing.scale],
        "box": picture.box,
        "border": picture.layer.border,
    }
    # Adding zero turns -0 into 0.
    texts = {key: " ".join(f"{value + 0:g}" for value in values) for key, values in numbers.items() if values}
    return {"name": picture.name, **texts}
