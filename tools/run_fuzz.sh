#!/usr/bin/env bash
# Fuzzes every target of a libFuzzer build (`make fuzz`) for a number of inputs or seconds, JOBS at a time,
# each from its seeds: fuzz/corpus/<target>/ and the files of the built game's folders that
# fuzz/seed_folders.txt names. What a target finds that reaches new code is kept in BUILD/corpus/<target>/
# for the next run; a finding's input is kept in BUILD/findings/<target>/, beside the log, and the report
# gives the command that reproduces it.
# usage: tools/run_fuzz.sh BUILD GAME_DIR INPUTS SECONDS JOBS [TARGET...]   (INPUTS, SECONDS 0: no limit)
set -euo pipefail

build=$(cd "$1" && pwd) game=$2 inputs=$3 seconds=$4 jobs=$5
shift 5
here=$(cd "$(dirname "$0")/.." && pwd)

# The reports name file and line through LLVM's symbolizer, which Debian keeps off the PATH.
symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)
export ASAN_OPTIONS=detect_leaks=1${symbolizer:+:external_symbolizer_path=$symbolizer}:${ASAN_OPTIONS:-}
export UBSAN_OPTIONS=print_stacktrace=1${symbolizer:+:external_symbolizer_path=$symbolizer}:${UBSAN_OPTIONS:-}
export LSAN_OPTIONS=suppressions=$here/tools/lsan.supp
# The targets write their inputs to files for the readers that take a path: in memory, not on disk, where
# each truncation of a file costs a journal write.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

# A reader asking for more than 512 MB at once, or growing past 2 GB, is a finding: no file of the game
# needs either. Inputs made by the fuzzer stay within 4 KB: the readers' cost grows with the input, and
# every fault a long file shows, a short one shows too (longer seeds are cut there). libFuzzer would name
# each function an input reaches first through the symbolizer, which took most of a short run.
fuzz_one() {
    local name=$1
    shift
    local out=$build/findings/$name corpus=$build/corpus/$name folder
    rm -rf "$out"
    mkdir -p "$out" "$corpus"
    # The game's files join as single seeds, listed with commas: libFuzzer would read a folder's subfolders
    # too.
    for folder in "$@"; do
        [ "$folder" = - ] || find "$game/$folder" -maxdepth 1 -type f
    done | paste -sd , >"$out/seed_files"
    local options=(-malloc_limit_mb=512 -rss_limit_mb=2048 -timeout=10 -max_len=4096 -use_value_profile=1 -print_funcs=0
        -artifact_prefix="$out/" -print_final_stats=1)
    [ "$inputs" -gt 0 ] && options+=(-runs="$inputs")
    [ "$seconds" -gt 0 ] && options+=(-max_total_time="$seconds")
    [ -s "$out/seed_files" ] && options+=(-seed_inputs=@"$out/seed_files")
    # The first folder takes what the run finds; the seeds in the repository are only read.
    if "$build/fuzz/$name" "${options[@]}" "$corpus" "$here/fuzz/corpus/$name" >"$out/log" 2>&1; then
        local runs time kept
        runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$out/log")
        time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$out/log")
        kept=$(find "$corpus" -type f | wc -l)
        echo "$name: $runs inputs in $time s, $kept inputs in $corpus, no finding"
        return 0
    fi
    local finding
    finding=$(find "$out" -maxdepth 1 -type f -regex '.*/\(crash\|leak\|timeout\|oom\|slow-unit\)-.*' | head -n 1)
    echo "$name: FINDING, input in ${finding:-(none kept)}, report in $out/log"
    [ -n "$finding" ] && echo "    reproduce: LSAN_OPTIONS=suppressions=$here/tools/lsan.supp $build/fuzz/$name $finding"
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
