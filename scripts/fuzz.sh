#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for the given
# number of seconds (default 30) from its checked-in corpus. Fails when any target
# reports a crash, a sanitizer error, a wrong result or a hang.
#   scripts/fuzz.sh [seconds]
# A target NAME is fuzz/NAME_fuzzer.cpp with its seeds in fuzz/corpus/NAME/, and
# optionally a libFuzzer dictionary fuzz/NAME.dict and extra libFuzzer flags (one line)
# in fuzz/NAME.flags. The corpus is copied first, so what a run adds stays out of the
# tree; failing inputs are kept in build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
"$root/scripts/setup.sh"

dir="$root/build-fuzz"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVALDRIN_FUZZ=ON -DVALDRIN_BUILD_GUI=OFF -DVALDRIN_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
names=()
for corpus in "$root"/fuzz/corpus/*/; do
  names+=("$(basename "$corpus")")
done
cmake --build "$dir" -j"$(nproc)" --target "${names[@]/%/_fuzzer}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$dir/artifacts"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for name in "${names[@]}"; do
  cp -r "$root/fuzz/corpus/$name" "$work/$name"
  flags=()
  [ -f "$root/fuzz/$name.dict" ] && flags+=("-dict=$root/fuzz/$name.dict")
  if [ -f "$root/fuzz/$name.flags" ]; then
    read -r -a extra <"$root/fuzz/$name.flags" || true
    flags+=("${extra[@]}")
  fi
  log="$work/$name.log"
  if "$dir/fuzz/${name}_fuzzer" "${flags[@]}" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/$name-" "$work/$name" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "$name: passed, ${runs:-?} inputs in $seconds s"
  else
    tail -n 40 "$log"
    echo "$name: FAILED (input kept in $dir/artifacts/)"
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ]
