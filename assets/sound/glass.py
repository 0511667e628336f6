"""The toolkit every sound-effect recipe builds on.

A recipe lays tones and noise into a Mix (mono floats at 44.1 kHz), then hands it to finish(), which
puts it through sox (filters and room), sets its loudness and writes the game's file: 16-bit mono WAV,
or Ogg Vorbis when the output name ends in ".ogg". Every random choice comes from a seeded generator
and every tool runs with fixed settings, so the same recipe always gives the same bytes.

Loudness is the K-weighted loudness of the effect's loudest 400 ms (tools/loudness.py), in LUFS, so
that effects of any length and colour sit where a listener would put them. Where reaching it would take
a peak over the ceiling, a look-ahead limiter rounds that peak off.
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import loudness  # noqa: E402

RATE = 44100

# Mode ratios of a free glass bar: what makes a marble clink sound like glass and not like a bell.
GLASS_RATIOS = (1.0, 2.756, 5.404)
# A small struck bell tuned close to harmonic, so chimes carry a clear pitch.
BELL_RATIOS = (1.0, 2.0, 3.01, 4.16, 5.43)

# The game plays every effect at its sound volume (60 of 100 by default) and the music at a quarter, so
# loudness lives in the files. The events of play stand well above the music; what is heard all the
# time (every shot, every button press, the splash under the logo) a little lower; the pointer touching
# a button lower still. The three stay within 6 LU of each other, so none is lost beside another.
EVENT_LUFS = -13.0
ROUTINE_LUFS = -16.0
TOUCH_LUFS = -18.0
# No effect peaks above this; Vorbis overshoots the samples it is given by a few tenths of a dB.
PEAK_CEILING_DB = {".wav": -1.2, ".ogg": -1.8}
LIMITER_ATTACK_S = 0.002
LIMITER_RELEASE_S = 0.060
LEVEL_ROUNDS = 8


def note(name):
    """Frequency of a note name such as "C6" or "F#5" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


def db(value):
    return 10.0 ** (value / 20.0)


class Mix:
    """A mono buffer that tones and noise are laid into at given times."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(round(seconds * RATE))

    def add(self, start_s, values):
        first = int(round(start_s * RATE))
        buf = self.samples
        for i, v in enumerate(values, first):
            if i >= len(buf):
                break
            buf[i] += v

    def partial(self, start_s, freq, amp, decay_s, attack_s=0.002, glide=1.0, length_s=None):
        """A sine that rises over attack_s, then dies away exponentially (decay_s to fall by e).

        glide is the frequency ratio reached after one decay time, for pitches that droop or rise."""
        if freq >= RATE / 2:
            return
        length = int((length_s if length_s is not None else min(decay_s * 7.0, 8.0)) * RATE)
        attack = max(1, int(attack_s * RATE))
        fall = math.exp(-1.0 / (decay_s * RATE))
        omega = 2.0 * math.pi * freq / RATE
        drift = glide ** (1.0 / (decay_s * RATE))
        level = amp
        phase = 0.0
        out = [0.0] * length
        for i in range(length):
            if omega >= math.pi:
                break
            ramp = i / attack if i < attack else 1.0
            out[i] = math.sin(phase) * level * ramp
            phase += omega
            omega *= drift
            level *= fall
        self.add(start_s, out)

    def struck(self, start_s, freq, amp, decay_s, ratios, brightness=0.5, attack_s=0.001, glide=1.0):
        """A struck body: one partial per mode ratio, the higher ones quieter and shorter."""
        for k, ratio in enumerate(ratios):
            self.partial(start_s, freq * ratio, amp * brightness**k, decay_s / (1.0 + 1.5 * k),
                         attack_s, glide)

    def noise(self, start_s, seconds, amp, decay_s, rng, attack_s=0.001, smooth=0.0):
        """White noise with an exponential tail; smooth (0..1) takes off its top end."""
        length = int(seconds * RATE)
        attack = max(1, int(attack_s * RATE))
        fall = math.exp(-1.0 / (decay_s * RATE))
        level = amp
        held = 0.0
        out = [0.0] * length
        for i in range(length):
            ramp = i / attack if i < attack else 1.0
            held = smooth * held + (1.0 - smooth) * (rng.random() * 2.0 - 1.0)
            out[i] = held * level * ramp
            level *= fall
        self.add(start_s, out)


def finish(mix, out_path, loudness_lufs, sox_effects=(), seed=1, fade_out_s=0.03):
    """Writes the mix as the game's effect file at the given loudness (LUFS of its loudest 400 ms).

    The end is faded so that no effect stops on a click, whatever the room left ringing; a loop asks
    for no fade (fade_out_s=0)."""
    ceiling = db(PEAK_CEILING_DB[os.path.splitext(out_path)[1]])
    with tempfile.TemporaryDirectory() as work:
        dry = os.path.join(work, "dry.wav")
        wet = os.path.join(work, "wet.raw")
        _write_pcm32(dry, mix.samples)
        subprocess.run(["sox", "-R", "-V1", dry, "-t", "raw", "-b", "32", "-e", "signed-integer", "-L", wet,
                        *sox_effects, "channels", "1", "rate", "-v", str(RATE)], check=True)
        samples = _faded(_read_pcm32(wet), fade_out_s)
        samples = _leveled(samples, loudness_lufs, ceiling, os.path.join(work, "measure.wav"))
        if out_path.endswith(".ogg"):
            pcm = os.path.join(work, "final.wav")
            _write_pcm16(pcm, samples, seed)
            _encode_ogg(pcm, out_path)
        else:
            _write_pcm16(out_path, samples, seed)


def _faded(samples, fade_out_s):
    length = min(len(samples), int(fade_out_s * RATE))
    for i in range(length):
        samples[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / length)
    return samples


def _leveled(samples, loudness_lufs, ceiling, scratch):
    """The samples at the given loudness, limited to the ceiling.

    Limiting takes a little loudness away, so the gain is found again on the limited sound until it
    lands within a hundredth of a LU."""
    gain = 1.0
    out = samples
    for _ in range(LEVEL_ROUNDS):
        _write_pcm32(scratch, out, normalise=False)
        miss = loudness_lufs - loudness.figures(scratch)["momentary_max_lufs"]
        if abs(miss) < 0.01:
            break
        gain *= db(miss)
        out = _centred(_limited([v * gain for v in samples], ceiling))
    return out


def _centred(samples):
    """The samples less their mean, taken out along a raised cosine over the whole sound.

    A short, lopsided low thump averages off centre; a constant taken from it would step at both
    ends, while the cosine's shape starts and ends at zero and lies far below hearing."""
    length = len(samples)
    shape = [0.5 - 0.5 * math.cos(2.0 * math.pi * (i + 0.5) / length) for i in range(length)]
    scale = math.fsum(samples) / math.fsum(shape)
    return [v - scale * w for v, w in zip(samples, shape)]


def _limited(samples, ceiling):
    """A look-ahead limiter: the gain falls smoothly to meet each peak over the ceiling and recovers after.

    The gain each sample needs is ramped down over the attack before it and back up over the release
    after it; both ramps only ever lower the gain, so no sample ends above the ceiling."""
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in samples]
    attack = 1.0 / (LIMITER_ATTACK_S * RATE)
    release = 1.0 / (LIMITER_RELEASE_S * RATE)
    gain = need[:]
    for i in range(len(gain) - 2, -1, -1):
        gain[i] = min(gain[i], gain[i + 1] + attack)
    for i in range(1, len(gain)):
        gain[i] = min(gain[i], gain[i - 1] + release)
    return [v * g for v, g in zip(samples, gain)]


def _write_pcm32(path, samples, normalise=True):
    """32-bit samples; sox gets them at half scale, the loudness meter as they are (they stay under 1)."""
    scale = 2147483647.0
    if normalise:
        scale *= 0.5 / max(1e-9, max(abs(v) for v in samples))
    data = array.array("i", (int(round(v * scale)) for v in samples))
    _write_wave(path, 4, data)


def _read_pcm32(path):
    """Little-endian raw samples, as sox is told to write them."""
    data = array.array("i")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder == "big":
        data.byteswap()
    return [v / 2147483648.0 for v in data]


def _write_pcm16(path, samples, seed):
    # Triangular dither from a seeded generator: quiet tails fade smoothly and the bytes stay the same.
    rng = random.Random(seed)
    data = array.array("h")
    for v in samples:
        d = (rng.random() - rng.random()) / 32768.0
        data.append(max(-32768, min(32767, int(round((v + d) * 32767.0)))))
    _write_wave(path, 2, data)


def _write_wave(path, width, data):
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(width)
        f.setframerate(RATE)
        f.writeframes(data.tobytes())


def _encode_ogg(pcm_path, out_path):
    # A serial number fixed per file name keeps the stream identical from build to build. Effects are
    # short, so the best quality costs a few kilobytes; at lower settings the coding noise of a low thump
    # averages off centre.
    serial = zlib.crc32(os.path.basename(out_path).encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", "10", "--serial", str(serial), "-o", out_path, pcm_path],
                   check=True)


def main(recipe):
    """Entry point of a recipe script: recipe(out_path) builds and writes the effect."""
    if len(sys.argv) != 2:
        sys.exit("usage: %s OUTPUT.(wav|ogg)" % os.path.basename(sys.argv[0]))
    recipe(sys.argv[1])
