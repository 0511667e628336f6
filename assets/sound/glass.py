"""The toolkit every sound-effect recipe builds on.

A recipe lays tones and noise into a Mix (mono floats at 44.1 kHz), then hands it to finish(), which
puts it through sox (filters and room), sets its loudness and writes the game's file: 16-bit mono WAV,
or Ogg Vorbis when the output name ends in ".ogg". Every random choice comes from a seeded generator
and every tool runs with fixed settings, so the same recipe always gives the same bytes.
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

RATE = 44100

# Mode ratios of a free glass bar: what makes a marble clink sound like glass and not like a bell.
GLASS_RATIOS = (1.0, 2.756, 5.404)
# A small struck bell tuned close to harmonic, so chimes carry a clear pitch.
BELL_RATIOS = (1.0, 2.0, 3.01, 4.16, 5.43)

# The game plays every effect at full bank volume, so loudness lives in the files. Effects are matched
# on their loudest short stretch and never peak above this.
PEAK_CEILING_DB = -1.0
LOUDNESS_WINDOW_S = 0.05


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


def finish(mix, out_path, loudness_db, sox_effects=(), seed=1, fade_out_s=0.03):
    """Writes the mix as the game's effect file at the given short-term loudness (dBFS RMS).

    The end is faded so that no effect stops on a click, whatever the room left ringing; a loop asks
    for no fade (fade_out_s=0)."""
    with tempfile.TemporaryDirectory() as work:
        dry = os.path.join(work, "dry.wav")
        wet = os.path.join(work, "wet.raw")
        _write_pcm32(dry, mix.samples)
        subprocess.run(["sox", "-R", "-V1", dry, "-t", "raw", "-b", "32", "-e", "signed-integer", "-L", wet,
                        *sox_effects, "channels", "1", "rate", "-v", str(RATE)], check=True)
        samples = _leveled(_faded(_read_pcm32(wet), fade_out_s), loudness_db)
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


def _leveled(samples, loudness_db):
    window = int(LOUDNESS_WINDOW_S * RATE)
    loudest = 0.0
    energy = 0.0
    squares = [v * v for v in samples]
    for i, sq in enumerate(squares):
        energy += sq
        if i >= window:
            energy -= squares[i - window]
        loudest = max(loudest, energy)
    rms = math.sqrt(max(loudest, 1e-20) / window)
    peak = max(abs(v) for v in samples)
    gain = min(db(loudness_db) / rms, db(PEAK_CEILING_DB) / peak)
    return [v * gain for v in samples]


def _write_pcm32(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.5 * 2147483647 / peak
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
    # A serial number fixed per file name keeps the stream identical from build to build.
    serial = zlib.crc32(os.path.basename(out_path).encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", "5", "--serial", str(serial), "-o", out_path, pcm_path],
                   check=True)


def main(recipe):
    """Entry point of a recipe script: recipe(out_path) builds and writes the effect."""
    if len(sys.argv) != 2:
        sys.exit("usage: %s OUTPUT.(wav|ogg)" % os.path.basename(sys.argv[0]))
    recipe(sys.argv[1])
