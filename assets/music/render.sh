#!/bin/sh
# Renders an ABC score to the game's music: ABC -> MIDI (abc2midi) -> stereo audio through the General
# MIDI sound font (fluidsynth) -> a high pass, a soft start, a fade at the end and a set level (sox) ->
# Ogg Vorbis. The level is a loudness every track shares (tools/loudness.py), never above the peak
# ceiling.
# Every step runs with fixed settings and a fixed stream serial, so a score always gives the same file.
# usage: render.sh SCORE.abc OUTPUT.ogg
set -eu

score=$1
out=$2
# The font's small edition (Ogg-compressed samples, a 34 MB download) renders these scores with the same
# loudness and the same balance over the octaves as the 330 MB lossless edition, within a few tenths of a dB.
font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
rate=44100
# The game starts a track the moment the previous one ends: a short swell in, a long fade out.
fade_in=2.5
fade_out=8
# Music plays at a quarter of full volume by default, so it is mastered near full scale; the margin keeps
# the encoded stream below -1 dBFS.
peak_db=-1.5
# Tracks set by peak alone would differ by LUs as the game moves from one to the next: every track is
# brought down to the integrated loudness of the quietest one at that peak.
music_lufs=-18.5
tools=$(dirname "$0")/../../tools
high_pass=20

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

abc2midi "$score" -o "$work/score.mid" -silent >/dev/null
fluidsynth -n -i -q -F "$work/synth.wav" -T wav -O float -r "$rate" -g 0.5 \
    -R 1 -C 0 -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.4 -o synth.reverb.width=1.0 \
    -o synth.reverb.level=0.7 "$font" "$work/score.mid" >/dev/null
# The synthesiser runs on after the last note has died away: that silence would only delay the next track.
sox -V1 "$work/synth.wav" "$work/trimmed.wav" reverse silence 1 0.02 -65d reverse
length=$(soxi -V1 -D "$work/trimmed.wav")
# Some of the font's samples sit off centre: the high pass takes out that DC offset and the rumble below
# hearing, which would only eat headroom.
sox -R -V1 "$work/trimmed.wav" -e floating-point -b 32 "$work/shaped.wav" highpass "$high_pass" \
    fade q "$fade_in" "$length" "$fade_out" gain -n "$peak_db"
# Only ever down: a track quieter than the shared loudness keeps its peak level rather than clip.
gain_db=$(python3 -B -c 'import sys; sys.path.insert(0, sys.argv[1]); import loudness
print("%.2f" % min(0.0, float(sys.argv[2]) - loudness.figures(sys.argv[3])["integrated_lufs"]))' \
    "$tools" "$music_lufs" "$work/shaped.wav")
sox -R -V1 "$work/shaped.wav" -b 16 "$work/master.wav" gain "$gain_db"
serial=$(basename "$out" | cksum | cut -d ' ' -f 1)
oggenc -Q -q 5 --serial "$((serial % 2147483647))" -o "$out" "$work/master.wav"
