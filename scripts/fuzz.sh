#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer programs of tests/fuzz with clang and runs each on a
# copy of its committed corpus (the corpus in the repository is not changed),
# both at once. Fails on any crash, failed check, hang, leak or sanitizer
# report; the input that caused it is kept under <build>/fuzz-artifacts.
#   scripts/fuzz.sh              60 s per program, build folder build-fuzz
#   FUZZ_SECONDS=300 FUZZ_BUILD=my-build scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DKELVARA_FUZZ=ON -DKELVARA_BUILD_BENCHMARKS=OFF \
    -DBUILD_TESTING=ON -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_number_text fuzz_result_file fuzz_temperature_grid \
    fuzz_nearest_point fuzz_decimation

work=$(mktemp -d /tmp/kelvara-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
artifacts="$PWD/$build/fuzz-artifacts"
mkdir -p "$artifacts"

# Inputs too big to keep in the repository: a 1 MB line of digits that
# overflows, and a 1 MB number that underflows to zero with three after it.
# Each runs once; as seeds they would take most of the fuzzing time.
mkdir -p "$work/big"
head -c 1048576 /dev/zero | tr '\0' '7' >"$work/big/digits-1mb"
{ printf '0.'; head -c 1048000 /dev/zero | tr '\0' '0'; printf '1 2 3 4\n'; } >"$work/big/underflow-1mb"
if ! "$build/tests/fuzz/fuzz_result_file" "$work/big/digits-1mb" "$work/big/underflow-1mb" >"$work/big.log" 2>&1; then
    echo "fuzz_result_file FAILED on a 1 MB input; its log:" >&2
    tail -n 60 "$work/big.log" >&2
    exit 1
fi

# name, longest input: a field or a table cell for the number text, a whole
# name, longest input: a field or a table cell for the number text, a whole
# file for the result reader, a command-line word for the temperature range,
# a frame and some thousands of points for the chart arithmetic.
targets=("number_text 4096" "result_file 1048576" "temperature_grid 4096" "nearest_point 16384" "decimation 16384")

pids=()
for target in "${targets[@]}"; do
    read -r name max_len <<<"$target"
    mkdir -p "$work/$name"
    cp -R "tests/fuzz/corpus/$name/." "$work/$name/"
    # New inputs go into the copy; -timeout catches hangs.
    dict=()
    [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
    "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" \
        "${dict[@]}" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" "$work/$name" >"$work/$name.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    read -r name _ <<<"${targets[$i]}"
    if wait "${pids[$i]}"; then
        echo "fuzz_$name: no findings in ${seconds} s ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$name.log" | grep -o '[0-9]*$') runs)"
    else
        status=1
        echo "fuzz_$name FAILED; its log:" >&2
        tail -n 60 "$work/$name.log" >&2
        echo "inputs kept in $artifacts" >&2
    fi
done
exit "$status"
