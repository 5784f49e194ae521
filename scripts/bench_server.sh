#!/usr/bin/env bash
# The user actions bench/pairs.txt lists as "program@server", run a second
# time with the shop on a private PostgreSQL server reached over loopback TCP
# (tests/fixtures/test_server.sh, its durable start: each commit synced to
# the disk, as a shop's server and the file do), the busy year copied onto the server once
# for the run; each program's results in OUT/program.server.json, the round
# trips' table in OUT/round_trips.txt, the lunch rush's in
# OUT/lunch_rush.server.txt. The server is stopped at the end, also
# after a failure.
#   bench_server.sh BUILD OUT PAIRS [benchmark options...]
set -euo pipefail
build=${1:?build folder}
out=${2:?results folder}
pairs=${3:?pairs file}
shift 3
here=$(cd "$(dirname "$0")/.." && pwd)
run=$build/bench-server
trap '"$here/tests/fixtures/test_server.sh" stop "$run"' EXIT
"$here/tests/fixtures/test_server.sh" start "$run" durable
export KELVARO_BENCH_SERVER
KELVARO_BENCH_SERVER=$(cat "$run/address")
status=0
for program in $(awk '!/^#/ && $1 ~ /@server$/ { sub(/@server$/, "", $1); print $1 }' "$pairs" | sort -u); do
  # The program's listed benchmarks and their raw counterparts on the server.
  filter=$(awk -v p="$program@server" '!/^#/ && $1 == p {
      print $2
      if ($3 != "-" && $3 !~ /:/) print $3
    }' "$pairs" | sort -u | sed 's|/\*$|/.*|' | paste -sd '|')
  binary=$(ls "$build"/bench/*/"$program")
  "$binary" --benchmark_filter="^($filter)(/|\$)" "$@" \
    --benchmark_out="$out/$program.server.json" --benchmark_out_format=json || status=1
done
# The exchanges of a cashier's sale and a manager's round through a counting
# proxy, and their time with round trips made longer (bench/sales/round_trips.cpp).
"$build/bench/sales/round_trips" | tee "$out/round_trips.txt" || status=1
# The lunch rush: 1 to 32 tills as separate processes on the server.
"$build/bench/sales/lunch_rush" | tee "$out/lunch_rush.server.txt" || status=1
exit $status
