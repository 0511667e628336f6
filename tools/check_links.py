#!/usr/bin/env python3
"""Fails when a layer's library needs a symbol that only a library of a layer above it defines.

Usage: check_links.py BUILD_FOLDER LAYER...   (the layers from the ground up, as CMake builds them)

The linker alone catches such a call only when nothing else has pulled the definition in first; this
reads every member of every layer's library, so an upward call fails here whatever the link order.
"""

import pathlib
import subprocess
import sys


def symbols(archive: pathlib.Path, kind: str) -> set[str]:
    listing = subprocess.run(["nm", "--format=posix", kind, str(archive)], capture_output=True, text=True,
                             check=True).stdout
    found = set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and not fields[0].endswith(":") and not line.endswith("]:"):
            found.add(fields[0])
    return found


def problems(build: pathlib.Path, layers: list[str]) -> list[str]:
    archives = [build / f"libglassfall_{layer}.a" for layer in layers]
    defined = [symbols(archive, "--defined-only") for archive in archives]
    found = []
    for rank, archive in enumerate(archives):
        below = set().union(*defined[:rank + 1])
        above = set().union(*defined[rank + 1:])
        for symbol in sorted((symbols(archive, "--undefined-only") & above) - below):
            found.append(f"{archive.name}: needs {symbol}, which only a layer above it defines")
    return found


def main() -> int:
    found = problems(pathlib.Path(sys.argv[1]), sys.argv[2:])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
