#!/usr/bin/env python3
"""Checks the levels of the built sounds and music, and prints their figures.

Usage: check_audio.py DATA_FOLDER

Reads every file of DATA_FOLDER/sound and DATA_FOLDER/music and the default volumes of
DATA_FOLDER/default.ini. Faults: a peak at or over -1 dBFS, a DC offset of 0.001 or more, effects
further apart than 6 LU, tracks further apart than 1 LU in integrated loudness, an effect that does not
stand 3 LU above every track at the default volumes (the game scales both linearly by volume / 100), a
track shorter than three minutes. Prints a table of figures, then every fault; the exit status is 1 when
any was found.
"""

import math
import os
import sys

import loudness

PEAK_CEILING_DB = -1.0
DC_LIMIT = 0.001
EFFECT_BAND_LU = 6.0
# The game goes from one track to the next without a pause: a listener hears any step between them.
TRACK_BAND_LU = 1.0
ABOVE_MUSIC_LU = 3.0
SHORTEST_TRACK_S = 180.0


def default_volumes(path):
    volumes = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key in ("SOUND VOLUME", "MUSIC VOLUME"):
                volumes[key] = int(value)
    return volumes["SOUND VOLUME"], volumes["MUSIC VOLUME"]


def measure(folder):
    if not os.path.isdir(folder):
        return {}
    return {name: loudness.figures(os.path.join(folder, name)) for name in sorted(os.listdir(folder))}


def faults(effects, tracks, sound_volume, music_volume):
    found = []
    for name, f in {**effects, **tracks}.items():
        if f["peak_db"] >= PEAK_CEILING_DB:
            found.append("%s: peak %.2f dBFS, not under %.1f" % (name, f["peak_db"], PEAK_CEILING_DB))
        if f["dc"] >= DC_LIMIT:
            found.append("%s: DC offset %.6f, not under %g" % (name, f["dc"], DC_LIMIT))
    levels = {name: f["momentary_max_lufs"] for name, f in effects.items()}
    found += _spread("effects", levels, EFFECT_BAND_LU)
    found += _spread("tracks", {name: f["integrated_lufs"] for name, f in tracks.items()}, TRACK_BAND_LU)
    for name, f in tracks.items():
        if f["seconds"] < SHORTEST_TRACK_S:
            found.append("%s: %.1f s long, shorter than %.0f s" % (name, f["seconds"], SHORTEST_TRACK_S))
        music = f["integrated_lufs"] + _db(music_volume)
        for effect, level in levels.items():
            if level + _db(sound_volume) < music + ABOVE_MUSIC_LU:
                found.append("%s: %.1f LUFS as played, not %.0f LU above %s at %.1f" % (
                    effect, level + _db(sound_volume), ABOVE_MUSIC_LU, name, music))
    return found


def _spread(kind, levels, band):
    """The fault of loudness figures further apart than the band, as a list of none or one."""
    if not levels or max(levels.values()) - min(levels.values()) <= band:
        return []
    return ["%s span %.1f LU (%s to %s), more than %.0f" % (
        kind, max(levels.values()) - min(levels.values()), min(levels, key=levels.get),
        max(levels, key=levels.get), band)]


def _db(volume):
    return 20.0 * math.log10(volume / 100.0) if volume > 0 else float("-inf")


def table(figures):
    lines = ["%-16s %8s %8s %9s %8s %9s %9s" % ("file", "peak dB", "RMS dB", "DC", "seconds", "I LUFS",
                                                "Mmax LUFS")]
    for name, f in figures.items():
        lines.append("%-16s %8.2f %8.2f %9.6f %8.2f %9.2f %9.2f" % (
            name, f["peak_db"], f["rms_db"], f["dc"], f["seconds"], f["integrated_lufs"],
            f["momentary_max_lufs"]))
    return "\n".join(lines)


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__)
    data = argv[0]
    effects = measure(os.path.join(data, "sound"))
    tracks = measure(os.path.join(data, "music"))
    sound_volume, music_volume = default_volumes(os.path.join(data, "default.ini"))
    print(table({**effects, **tracks}))
    found = faults(effects, tracks, sound_volume, music_volume)
    if not effects or not tracks:
        found.append("no sounds or no music in %s (is the data built?)" % data)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
