"""The marble colours as assets/board/marble_colours.txt lists them: the one list that the data build, the
level linter and the data check read."""
from pathlib import Path
from typing import NamedTuple

SOURCE = Path(__file__).resolve().parents[2] / "assets" / "board" / "marble_colours.txt"


class MarbleColour(NamedTuple):
    picture: str
    colour_blind_picture: str | None  # None: the normal picture stands in
    hue: str
    symbol: str | None


def read(path=SOURCE):
    """The colours in colour-index order."""
    colours = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) != 4:
            raise ValueError(f"{path}:{number}: a marble colour needs four words, not {len(words)}")
        picture, blind, hue, symbol = words
        colours.append(MarbleColour(picture, None if blind == "-" else blind, hue,
                                    None if symbol == "-" else symbol))
    return colours


def picture_names(colours):
    """Every picture of the colours: the normal set in colour order, then the colour-blind set."""
    return [c.picture for c in colours] + [c.colour_blind_picture for c in colours if c.colour_blind_picture]
