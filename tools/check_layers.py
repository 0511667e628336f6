#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, from the ground up, are listed in LAYERS; folders on one line share a rank (the resource banks
hold the effect layer's sounds and animations, and the sprites draw the banks' images). A folder of src/
that is missing from the list fails too, so a new subsystem has to be given its place.

The units the game never runs stand apart in src/unused/<layer>/: each keeps the rank of its layer, and no
file outside src/unused may include one of them.
"""

import pathlib
import re
import sys

LAYERS = [
    ["platform"],
    ["common"],
    ["pakfile"],
    ["resources", "gfx"],
    ["ui"],
    ["profiles"],
    ["play"],
    ["shell"],
    ["screens"],
    ["main.cpp"],
]

RANK = {name: rank for rank, names in enumerate(LAYERS) for name in names}
UNUSED = "unused"
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:unused/)?[^"/]+)/[^"]+"', re.MULTILINE)


def layer_of(source: pathlib.Path, root: pathlib.Path) -> str:
    parts = source.relative_to(root).parts
    return "/".join(parts[:2]) if parts[0] == UNUSED and len(parts) > 2 else parts[0]


def rank_of(folder: str):
    """The rank of a layer's folder or of its part of src/unused; None for a folder of no layer."""
    prefix = UNUSED + "/"
    return RANK.get(folder[len(prefix):] if folder.startswith(prefix) else folder)


def include_problem(own: str, included: str):
    if rank_of(included) is None:
        return f"includes from '{included}', which has no place in the layer order"
    if rank_of(included) > rank_of(own):
        return f"'{own}' includes from '{included}', a layer above it"
    if included.startswith(UNUSED + "/") and not own.startswith(UNUSED + "/"):
        return f"'{own}' includes from '{included}', which the game does not use"
    return None


def problems(root: pathlib.Path) -> list[str]:
    found = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".cpp", ".hpp") or not source.is_file():
            continue
        own = layer_of(source, root)
        if rank_of(own) is None:
            found.append(f"{source}: the folder '{own}' has no place in the layer order")
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            problem = include_problem(own, included)
            if problem:
                found.append(f"{source}: {problem}")
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = problems(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
