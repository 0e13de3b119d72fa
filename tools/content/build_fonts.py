#!/usr/bin/python3
"""Writes OUT/subsets/fallback.ttf: the glyphs of a fallback font for the characters of the game's texts that the main
font lacks, and nothing else, so that the package carries a few kilobytes of that font instead of megabytes."""

import argparse
import csv
import io
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

from art.cache import digest
from art.output import Output

# Comments and character literals are matched only to be passed over, so that a quote inside them starts nothing.
_CPP_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'',
                        re.DOTALL)
# All that the game writes with an escape is plain ASCII, which the main font has.
_ESCAPE = re.compile(r"\\.")


def shown_characters(root: Path) -> set[str]:
    """Every character of the string literals in src/, and of the texts in content/: the attribute values and text of
    its XML files, and the cells of its tables, such as subtitles."""
    characters = set()
    for file in sorted((root / "src").rglob("*")):
        if file.suffix in (".cpp", ".h"):
            for match in _CPP_TOKEN.finditer(file.read_text(encoding="utf-8")):
                characters.update(match.group(2) or _ESCAPE.sub("", match.group(3) or ""))
    for file in sorted((root / "content").rglob("*.xml")):
        for element in ElementTree.parse(file).iter():
            characters.update("".join([element.text or "", element.tail or "", *element.attrib.values()]))
    for file in sorted((root / "content").rglob("*.csv")):
        with file.open(encoding="utf-8", newline="") as table:
            characters.update(character for row in csv.reader(table) for cell in row for character in cell)
    return {character for character in characters if character.isprintable()}


def build(root: Path, main: Path, fallback: Path, out: Path) -> str:
    """Brings OUT/subsets/fallback.ttf up to date, and says what it holds if it had to make it."""
    covered = TTFont(main).getBestCmap()
    wanted = "".join(sorted(c for c in shown_characters(root) if ord(c) not in covered))
    output = Output(out, record="font-record.json")
    inputs = digest(Path(__file__).read_bytes(), fallback.read_bytes(), wanted)
    if output.is_built_from(inputs):
        return ""

    font = TTFont(fallback)
    missing = "".join(c for c in wanted if ord(c) not in font.getBestCmap())
    options = subset.Options()
    # The game neither shapes text nor hints glyphs.
    options.layout_features, options.hinting = [], False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=wanted)
    subsetter.subset(font)
    data = io.BytesIO()
    font.save(data)
    output.replace({"subsets/fallback.ttf": data.getvalue()}, inputs)
    return f"Fonts: {len(wanted) - len(missing)} characters from {fallback.name}" + (
        f", none has {missing}" if missing else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, required=True, help="the folder with src/ and content/")
    parser.add_argument("--main", type=Path, required=True, help="the font that draws all that it has")
    parser.add_argument("--fallback", type=Path, required=True, help="the font to take the rest from")
    parser.add_argument("--out", type=Path, required=True)
    options = parser.parse_args()
    try:
        report = build(options.root, options.main, options.fallback, options.out)
    except (OSError, ElementTree.ParseError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    if report:
        print(report)
    return 0


if __name__ == "__main__":
    sys.exit(main())
