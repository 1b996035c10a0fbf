#!/usr/bin/env bash
# The planet and moon searches against their peer, astronomy-engine 2.1.19
# (npm, in bench/peer/astronomy-engine: a peer for this script only, never a
# dependency of the program), measured in one run, in turns: for each figure
# the peer's time (the floor), ours, their ratio and the budget.
#
#   scripts/bench-astronomy.sh [BUILD_DIR]     (default build-bench)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
peer=$here/bench/peer/astronomy-engine
rounds=${ROUNDS:-3}

command -v node >/dev/null || "$here/scripts/install-deps.sh" --peer
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"${JOBS:-8}" --target planets_bench astronomy_bench >/dev/null
if [ ! -d "$peer/node_modules/astronomy-engine" ]; then (cd "$peer" && npm ci --no-audit --no-fund >/dev/null); fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for round in $(seq "$rounds"); do
  (cd "$peer" && node peer.mjs) >"$out/peer-$round.json"
  "$build/bench/planets_bench" --benchmark_filter='BM_PlanetYearOfRiseTransitSet|BM_PlanetApparentPlace$' \
    --benchmark_repetitions=3 --benchmark_format=json >"$out/planets-$round.json" 2>/dev/null
  "$build/bench/astronomy_bench" --benchmark_filter='BM_YearOfDailyMoonRiseSet' \
    --benchmark_repetitions=3 --benchmark_format=json >"$out/moon-$round.json" 2>/dev/null
done

/usr/bin/python3 - "$out" "$rounds" <<'EOF'
import json
import sys

folder, rounds = sys.argv[1], int(sys.argv[2])
UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def ours(name):
    best = float("inf")
    for r in range(1, rounds + 1):
        for kind in ("planets", "moon"):
            with open("%s/%s-%d.json" % (folder, kind, r)) as f:
                for b in json.load(f)["benchmarks"]:
                    if b["name"] == name and b.get("run_type") == "iteration":
                        best = min(best, b["real_time"] * UNIT[b["time_unit"]])
    return best


def peer(key):
    best = float("inf")
    for r in range(1, rounds + 1):
        with open("%s/peer-%d.json" % (folder, r)) as f:
            best = min(best, json.load(f)[key])
    return best


rows = [
    ("a year of daily rise, transit and set of the eight planets (London)", "BM_PlanetYearOfRiseTransitSet",
     "planet_year_s", 3.0, 1e3, "ms"),
    ("one apparent planet place", "BM_PlanetApparentPlace", "planet_place_s", 1.0, 1e6, "us"),
    ("a year of daily moon rise and set (London)", "BM_YearOfDailyMoonRiseSet", "moon_year_s", 10.0, 1e3, "ms"),
]
failed = False
print("%-70s %12s %12s %8s %8s" % ("figure", "peer", "ours", "ratio", "budget"))
for title, bench, key, budget, scale, unit in rows:
    floor, figure = peer(key), ours(bench)
    ratio = floor / figure
    ok = ratio >= budget
    failed = failed or not ok
    print("%-70s %9.2f %-2s %9.2f %-2s %7.2fx %6.1fx %s" % (title, floor * scale, unit, figure * scale, unit, ratio,
                                                         budget, "ok" if ok else "OVER"))
sys.exit(1 if failed else 0)
EOF
