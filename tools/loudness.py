"""Loudness and level figures of a sound file, as a listener would rank sounds against each other.

Loudness is K-weighted (a high shelf for the head's boost of the upper range, a high pass for the ear's
deafness to the lowest), measured over 400 ms blocks and given in LUFS:
- integrated: the mean over the blocks a listener would notice (gated absolutely at -70 LUFS, then at
  10 LU under the mean of the rest), the figure of a piece of music;
- momentary maximum: the loudest single block, the figure of a short effect, which ends before a long
  mean means anything. A file shorter than a block counts as followed by silence.
Peak, RMS and DC offset come from sox's own statistics. sox does the filtering and the decoding (WAV and
Ogg Vorbis alike); only the block sums are made here.
"""

import array
import math
import subprocess
import sys

BLOCK_S = 0.4
STEP_S = 0.1  # blocks overlap by three quarters
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
SILENCE = float("-inf")
HEADROOM = 0.25


def k_weighting(rate):
    """The two biquads of the K-weighting at the given sample rate, each as (b0, b1, b2, a0, a1, a2)."""
    # A high shelf of +4 dB above about 1.7 kHz...
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10.0 ** (3.999843853973347 / 20.0)
    vb = vh**0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    # ...then a second-order high pass at about 38 Hz.
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1.0 + k / q + k * k
    high_pass = (1.0, -2.0, 1.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, high_pass


def _sox_info(path, flag):
    return subprocess.run(["soxi", "-V1", flag, path], check=True, capture_output=True,
                          text=True).stdout.strip()


def quarter_sums(path):
    """Sums over all channels of the K-weighted squares, per STEP_S stretch, with the frames of one."""
    rate = int(_sox_info(path, "-r"))
    # sox clips its samples at full scale between effects, and the shelf lifts peaks: the filters run
    # with headroom, given back in the sums.
    effects = ["vol", str(HEADROOM)]
    for stage in k_weighting(rate):
        effects += ["biquad", *("%.17g" % c for c in stage)]
    raw = subprocess.run(["sox", "-V1", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-L", "-",
                          *effects], check=True, capture_output=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    if sys.byteorder == "big":
        samples.byteswap()
    channels = int(_sox_info(path, "-c"))
    step = int(round(STEP_S * rate)) * channels
    sums = []
    for start in range(0, len(samples), step):
        part = samples[start:start + step]
        sums.append(math.fsum(v * v for v in part) / (HEADROOM * HEADROOM))
    return sums, step // channels


def _block_loudness(sums, frames_per_step):
    """The loudness of every 400 ms block, the file padded with silence to one block at least."""
    per_block = int(round(BLOCK_S / STEP_S))
    padded = sums + [0.0] * max(0, per_block - len(sums))
    return [_lufs(math.fsum(padded[i:i + per_block]) / (per_block * frames_per_step))
            for i in range(len(padded) - per_block + 1)]


def _lufs(mean_square):
    return -0.691 + 10.0 * math.log10(mean_square) if mean_square > 0.0 else SILENCE


def _mean_lufs(blocks):
    return _lufs(sum(10.0 ** ((b + 0.691) / 10.0) for b in blocks) / len(blocks)) if blocks else SILENCE


def integrated(blocks):
    heard = [b for b in blocks if b > ABSOLUTE_GATE]
    threshold = _mean_lufs(heard) + RELATIVE_GATE
    return _mean_lufs([b for b in heard if b > threshold])


def sox_stats(path):
    """Peak and RMS in dBFS and the DC offset (the largest of any channel) from `sox stats`."""
    text = subprocess.run(["sox", "-V1", path, "-n", "stats"], check=True, capture_output=True,
                          text=True).stderr
    rows = {}
    for line in text.splitlines():
        words = line.split()
        first = next((i for i, w in enumerate(words) if _is_number(w)), len(words))
        if first < len(words) and all(_is_number(w) for w in words[first:]):
            rows[" ".join(words[:first])] = [float(w) for w in words[first:]]
    return {"peak_db": rows["Pk lev dB"][0], "rms_db": rows["RMS lev dB"][0],
            "dc": max(abs(v) for v in rows["DC offset"])}


def _is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def figures(path):
    """Every figure of one file: peak_db, rms_db, dc, seconds, integrated_lufs, momentary_max_lufs."""
    sums, frames_per_step = quarter_sums(path)
    blocks = _block_loudness(sums, frames_per_step)
    result = sox_stats(path)
    result["seconds"] = float(_sox_info(path, "-D"))
    result["integrated_lufs"] = integrated(blocks)
    result["momentary_max_lufs"] = max(blocks)
    return result
