#!/usr/bin/env bash
# Runs every fuzz target of a build for a number of inputs or seconds, JOBS at a time, each from its made-up
# seeds and the files of the built game folder, and reports per target the inputs run, the inputs kept and
# any finding. A finding's input is kept as $BUILD/findings/<target>/crash-<hash>, beside its log.
# usage: tools/run_fuzz.sh BUILD GAME_DIR INPUTS SECONDS JOBS [TARGET...]   (SECONDS 0: no time limit)
set -euo pipefail

build=$1 game=$2 inputs=$3 seconds=$4 jobs=$5
shift 5
here=$(cd "$(dirname "$0")/.." && pwd)

# A reader asking for more than this much memory at once, or growing past this much in all, is a finding:
# no file of the game needs either. A small quarantine of freed memory keeps the runs from faulting in new
# pages all the time, which would slow them several times over.
export ASAN_OPTIONS=detect_leaks=1:max_allocation_size_mb=512:hard_rss_limit_mb=2048:quarantine_size_mb=32:${ASAN_OPTIONS:-}
export UBSAN_OPTIONS=print_stacktrace=1:${UBSAN_OPTIONS:-}
export LSAN_OPTIONS=suppressions=$here/tools/lsan.supp
# The targets write their inputs to files for the readers that take a path: in memory, not on disk, where
# each truncation of a file costs a journal write.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

fuzz_one() {
    local name=$1
    shift
    local out=$build/findings/$name seeds=("$here/fuzz/corpus/$name") folder
    for folder in "$@"; do
        [ "$folder" = - ] || seeds+=("$game/$folder")
    done
    rm -rf "$out"
    mkdir -p "$out"
    if "$build/fuzz/$name" -runs="$inputs" -seconds="$seconds" -record="$out/current-input" "${seeds[@]}" \
        >"$out/log" 2>&1; then
        tail -n 1 "$out/log"
        return 0
    fi
    if grep -q LeakSanitizer "$out/log"; then
        echo "$name: FINDING, memory leaked by the runs, report in $out/log"
        return 1
    fi
    local kept
    kept=$out/crash-$(sha1sum "$out/current-input" | cut -c1-12)
    cp "$out/current-input" "$kept"
    echo "$name: FINDING, input in $kept, report in $out/log"
    return 1
}
export -f fuzz_one
export build game inputs seconds here

# The targets, one a line with their seed folders, run JOBS at a time.
while read -r name folders; do
    case "$name" in '' | '#'*) continue ;; esac
    [ $# -gt 0 ] && [[ " $* " != *" $name "* ]] && continue
    echo "$name $folders"
done <"$here/fuzz/seed_folders.txt" | xargs -P "$jobs" -L 1 bash -c 'fuzz_one "$@"' _
