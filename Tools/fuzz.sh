#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz at once for the given seconds (default 180) on its seed corpus, inputs up to
# 1 MiB. New inputs worth keeping go to build/fuzz/corpus/<Name>, findings to build/fuzz/findings/<Name>.
# Prints a line per target and fails when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
build=build/fuzz
targets=(SaveGameReader ContentAsset DataTableReader IniReader)

# Names and caches live until exit, as in the engine, so nearly every input grows the heap a little; checking for
# leaks after each such input would cost most of the run. Leaks are still checked once, when each target exits.
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/findings/$target"
    "$build/Tests/Fuzz/${target}Fuzzer" -max_total_time="$seconds" -max_len=1048576 -timeout=25 -detect_leaks=0 \
        -artifact_prefix="$build/findings/$target/" -print_final_stats=1 \
        "$build/corpus/$target" "Tests/Fuzz/Corpus/$target" > "$build/findings/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for index in "${!targets[@]}"; do
    target=${targets[$index]}
    if wait "${pids[$index]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$target.log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/findings/$target.log")
        coverage=$(grep -o 'cov: [0-9]*' "$build/findings/$target.log" | tail -n 1)
        echo "fuzz $target: no finding in ${seconds} s (${runs} runs, ${speed}/s, ${coverage})"
    else
        failed=1
        echo "fuzz $target: FOUND A FAULT; input and log in $build/findings/$target/"
        grep -E 'ERROR|SUMMARY|^==|#[0-9]+ ' "$build/findings/$target.log" | tail -n 20
    fi
done
exit $failed
