#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build under afl-fuzz for a while, each from its made-up seeds and the
# small files of the built game folder, and reports the inputs run and the crashes and hangs found.
# usage: tools/run_fuzz.sh FUZZ_BUILD GAME_DIR SECONDS [TARGET...]
set -euo pipefail

build=$1 game=$2 seconds=$3
shift 3
here=$(cd "$(dirname "$0")/.." && pwd)
# afl-fuzz takes seeds up to 1 MB, and small ones fuzz far faster.
largest_seed=65536

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
failed=0
while read -r name folders; do
    case "$name" in '' | '#'*) continue ;; esac
    [ $# -gt 0 ] && [[ " $* " != *" $name "* ]] && continue
    seeds=$build/seeds/$name out=$build/findings/$name
    rm -rf "$seeds" "$out"
    mkdir -p "$seeds" "$(dirname "$out")"
    cp "$here/fuzz/corpus/$name"/* "$seeds"/
    for folder in $folders; do
        [ "$folder" = - ] && continue
        find "$game/$folder" -maxdepth 1 -type f -size -${largest_seed}c -exec cp {} "$seeds"/ \;
    done
    # The input goes by file, one run a process: AFL++'s assembler mode starts its fork server in the game's
    # first instrumented static constructor, ahead of the driver's in-memory loop, which then waits forever.
    afl-fuzz -t 5000 -V "$seconds" -i "$seeds" -o "$out" -- "$build/fuzz/$name" @@ >"$build/findings-$name.log" 2>&1 || {
        echo "$name: afl-fuzz failed, see $build/findings-$name.log"
        failed=1
        continue
    }
    stats=$out/default/fuzzer_stats
    execs=$(awk -F' *: *' '$1 == "execs_done" {print $2}' "$stats")
    crashes=$(find "$out/default/crashes" -type f -name 'id:*' | wc -l)
    hangs=$(find "$out/default/hangs" -type f -name 'id:*' | wc -l)
    echo "$name: $execs inputs, $crashes crashes, $hangs hangs"
    [ "$crashes" -eq 0 ] && [ "$hangs" -eq 0 ] || failed=1
done <"$here/fuzz/seed_folders.txt"
exit $failed
