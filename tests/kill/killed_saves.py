#!/usr/bin/env python3
"""Kills each kind of save at every write, sync, close and rename it makes, one run a point.

After every kill the saved file must be byte for byte the old file or the new one, the game's own reader
must read that same generation back, and a save run afterwards must still succeed.

Usage: killed_saves.py SAVE_WRITER
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

KINDS = {
    "settings": "Glassfall.ini",
    "config": "config.ini",
    "completed": "profiles/Annlv.ini",
    "profile": "profiles/Ann.dat",
}
# Every call through which a save changes the disk or could fail half-way.
SYSCALLS = ["openat", "write", "pwrite64", "writev", "fsync", "fdatasync", "close", "fchmod", "rename",
            "renameat", "renameat2", "unlink", "unlinkat", "mkdir"]
# The writer looks for these names just before and after it saves: the calls outside are the program's.
SAVE_BEGINS = ".save-begins"
SAVE_ENDS = ".save-ends"
MARKER_SYSCALLS = ["newfstatat", "statx"]
TRACED = re.compile(r"^(?:\[pid\s+\d+\]\s+)?(?:\d+\s+)?(\w+)\(")


class KillFault(Exception):
    pass


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=30, **kwargs)


def traced_environment():
    # The leak checker of a sanitizer build cannot work under a tracer and fails the run at its end; the
    # untraced runs still check for leaks.
    options = os.environ.get("ASAN_OPTIONS", "")
    return dict(os.environ, ASAN_OPTIONS=(options + ":" if options else "") + "detect_leaks=0")


def write(writer, kind, folder, generation, strace=()):
    return run([*strace, writer, "write", kind, str(folder), str(generation)],
               env=traced_environment() if strace else None)


def read_back(writer, kind, folder):
    result = run([writer, "read", kind, str(folder)])
    return result.stdout.strip() if result.returncode == 0 else None


def calls_made(writer, kind, old, scratch):
    """The numbers, counted from the start, of the calls of each traced syscall the save itself makes."""
    folder = fresh_copy(old, scratch / "count")
    log = scratch / "calls.log"
    traced = ",".join("?" + name for name in SYSCALLS + MARKER_SYSCALLS)
    result = write(writer, kind, folder, 1, ["strace", "-f", "-qq", "-o", str(log), "-e", "trace=" + traced])
    if result.returncode != 0:
        raise KillFault(f"{kind}: the traced save failed: {result.stderr}")
    counts = collections.Counter()
    points = []
    saving = False
    for line in log.read_text().splitlines():
        match = TRACED.match(line)
        if not match:
            continue
        if SAVE_ENDS in line:
            break
        saving = saving or SAVE_BEGINS in line
        if match.group(1) in SYSCALLS:
            counts[match.group(1)] += 1
            if saving:
                points.append((match.group(1), counts[match.group(1)]))
    if not points:
        raise KillFault(f"{kind}: the trace shows no save")
    return points


def fresh_copy(source, target):
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target)
    return target


def stray_files(old, folder):
    """Files a killed save left that the old folder did not have, such as its temporary file."""
    before = {path.relative_to(old) for path in old.rglob("*")}
    return [path for path in folder.rglob("*") if path.relative_to(folder) not in before]


def check_kill(writer, kind, folder, generations, point):
    target = folder / KINDS[kind]
    content = target.read_bytes() if target.is_file() else None
    if content not in generations:
        state = "missing" if content is None else f"torn ({len(content)} bytes)"
        raise KillFault(f"{kind}, killed at {point}: the file is {state}")
    expected = str(generations.index(content))
    found = read_back(writer, kind, folder)
    if found != expected:
        raise KillFault(f"{kind}, killed at {point}: the game reads generation {found}, "
                        f"the file is generation {expected}")
    if write(writer, kind, folder, 1).returncode != 0 or target.read_bytes() != generations[1]:
        raise KillFault(f"{kind}, killed at {point}: the next save fails")


def kill_every_point(writer, kind, scratch):
    old = scratch / "old"
    new = scratch / "new"
    for folder in (old, new):
        folder.mkdir()
        if write(writer, kind, folder, 0).returncode != 0:
            raise KillFault(f"{kind}: the first save failed")
    if write(writer, kind, new, 1).returncode != 0:
        raise KillFault(f"{kind}: the second save failed")
    generations = [(old / KINDS[kind]).read_bytes(), (new / KINDS[kind]).read_bytes()]
    if generations[0] == generations[1]:
        raise KillFault(f"{kind}: the two generations are the same")

    points = calls_made(writer, kind, old, scratch)
    strays = 0
    for syscall, n in points:
        folder = fresh_copy(old, scratch / "killed")
        result = write(writer, kind, folder, 1,
                       ["strace", "-f", "-qq", "-o", "/dev/null", "-e", f"trace={syscall}",
                        "-e", f"inject={syscall}:signal=SIGKILL:when={n}"])
        if result.returncode not in (-9, 137):
            raise KillFault(f"{kind}: call {n} of {syscall} was not killed ({result.returncode})")
        strays += len(stray_files(old, folder))
        check_kill(writer, kind, folder, generations, f"{syscall} #{n}")
    return len(points), strays


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if shutil.which("strace") is None:
        sys.exit("strace is missing: run tools/install-deps")
    writer = sys.argv[1]
    failures = 0
    for kind in KINDS:
        with tempfile.TemporaryDirectory(prefix="glassfall-kill-") as scratch:
            try:
                points, strays = kill_every_point(writer, kind, Path(scratch))
                print(f"{kind}: killed at {points} points, every file whole; "
                      f"{strays} kills left a temporary file")
            except KillFault as fault:
                print(f"FAIL {fault}")
                failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
