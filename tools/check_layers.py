#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, from the ground up, are listed in LAYERS; folders on one line share a rank (the resource banks
hold the effect layer's sounds and animations, and the sprites draw the banks' images). A folder of src/
that is missing from the list fails too, so a new subsystem has to be given its place.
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
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)


def layer_of(source: pathlib.Path, root: pathlib.Path) -> str:
    return source.relative_to(root).parts[0]


def problems(root: pathlib.Path) -> list[str]:
    found = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".cpp", ".hpp") or not source.is_file():
            continue
        own = layer_of(source, root)
        if own not in RANK:
            found.append(f"{source}: the folder '{own}' has no place in the layer order")
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if included not in RANK:
                found.append(f"{source}: includes from '{included}', which has no place in the layer order")
            elif RANK[included] > RANK[own]:
                found.append(f"{source}: '{own}' includes from '{included}', a layer above it")
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = problems(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
