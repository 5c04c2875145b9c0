#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DVALDRIN_BUILD_BENCHMARKS=OFF
exec "$root/build/src/app/valdrin" "$@"
