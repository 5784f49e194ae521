#!/usr/bin/env python3
"""One table of the benchmark programs' results, each benchmark beside its raw counterpart.

usage: bench_table.py PAIRS RESULT.json...

PAIRS (bench/pairs.txt) lists a line per benchmark: program, benchmark, its raw
counterpart ("-" when it has none) and its goal: "x2" (at most twice the raw
time), "<5ms" (at most that time), "<150MB" (a peak_MB counter of at most
that many megabytes: a run's peak resident size) or "-"; "BM_X/*" stands for every case of a
family, paired with the raw case of the same name. A raw counterpart written
"program:benchmark" is read from that program's results; one written
"RAW+FLOOR" is the sum of both (the raw SQL plus a floor benchmark of the
window's work with nothing read). Each RESULT.json is
the --benchmark_out of one program; a run with repetitions is read by its
median. A program's run with the shop on a server (RESULT named
"program.server.json") is listed as "program@server".

Every benchmark is shown once: listed ones with their raw time, ratio and goal,
then any the list lacks. A goal missed is marked MISSED; a benchmark that
failed, or one listed but not run, is marked ERROR and makes the exit status 1.
"""
import json
import os
import re
import sys

UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


PEAKS = {}  # (program, name): the peak_MB counter of a run that has one


def read_results(paths):
    """{(program, name): (milliseconds or None, error text or None)}; the peaks into PEAKS"""
    results = {}
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:  # a program that stopped half-way
            results[(os.path.basename(path).split(".")[0], "(its output)")] = (None, f"unreadable: {e}")
            continue
        program = os.path.basename(data.get("context", {}).get("executable", path))
        if os.path.basename(path).endswith(".server.json"):
            program += "@server"
        runs = {}
        for b in data.get("benchmarks", []):
            name = re.sub(r"/iterations:\d+", "", b.get("run_name", b["name"]))
            if b.get("error_occurred"):
                runs[name] = (None, b.get("error_message", "error"))
                continue
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            ms = b["real_time"] * UNITS[b.get("time_unit", "ns")]
            kept = runs.get(name)
            if kept and kept[1]:
                continue  # an error stays
            if b.get("run_type") == "aggregate" or not kept:
                runs[name] = (ms, None)
                if "peak_MB" in b:
                    PEAKS[(program, name)] = b["peak_MB"]
        for name, value in runs.items():
            results[(program, name)] = value
    return results


def read_pairs(path):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) != 4:
                sys.exit(f"{path}: a line needs program, benchmark, raw and goal: {' '.join(line)}")
            pairs.append(tuple(line))
    return pairs


def expand(pairs, results):
    """A family "BM_X/*" becomes one pair per case run, its raw (each part of it) the case of the same name."""
    out = []
    for program, name, raw, goal in pairs:
        if not name.endswith("/*"):
            out.append((program, name, raw, goal))
            continue
        cases = sorted(n[len(name) - 1:] for p, n in results if p == program and n.startswith(name[:-1]))
        for case in cases or ["*"]:
            parts = (part[:-1] + case if part.endswith("/*") else part for part in raw.split("+"))
            out.append((program, name[:-1] + case, "+".join(parts), goal))
    return out


def shown(ms):
    if ms is None:
        return "-"
    if ms >= 1000:
        return f"{ms / 1000:.2f} s"
    if ms >= 1:
        return f"{ms:.2f} ms"
    return f"{ms * 1000:.1f} us"


def judge(goal, ms, ratio, peak=None):
    """'ok', 'MISSED' or '' (no goal or nothing to judge)."""
    if goal == "-" or ms is None:
        return ""
    if goal.startswith("<") and goal.endswith("MB"):
        if peak is None:
            return "MISSED (no peak_MB)"
        return ("ok" if peak <= float(goal[1:-2]) else "MISSED") + f" ({peak:.1f} MB)"
    if goal.startswith("x"):
        return "" if ratio is None else ("ok" if ratio <= float(goal[1:]) else "MISSED")
    if goal.startswith("<"):
        limit = goal[1:]
        for unit in ("ms", "us", "s"):
            if limit.endswith(unit):
                return "ok" if ms <= float(limit[: -len(unit)]) * UNITS[unit] else "MISSED"
    sys.exit(f"unknown goal {goal!r}")


def raw_time(program, raw, results, seen):
    """(milliseconds or None, error text or None, where it was read) of a raw counterpart; parts joined by "+" add up."""
    if raw == "-":
        return None, None, ""
    total, places = 0.0, []
    for part in raw.split("+"):
        raw_program, raw_name = part.split(":", 1) if ":" in part else (program, part)
        seen.add((raw_program, raw_name))
        ms, error = results.get((raw_program, raw_name), (None, "not run"))
        if error or ms is None:
            return None, error or "not run", ""
        total += ms
        if raw_program != program:
            places.append(raw_program)
    return total, None, f" ({', '.join(places)})" if places else ""


def print_by_program(rows):
    """The rows under one heading line, in blocks by program (its name on a
    line of its own, in the order the programs first come)."""
    heading = ("benchmark", "time", "raw", "ratio", "goal", "")
    cells = [(r[0],) + tuple(r[2:]) for r in rows]
    widths = [max(len(c[i]) for c in cells + [heading]) for i in range(len(heading))]

    def line(row):
        return "  ".join(cell.ljust(w) if i in (0, 5) else cell.rjust(w)
                         for i, (cell, w) in enumerate(zip(row, widths))).rstrip()

    print(line(heading))
    print(line(tuple("-" * w for w in widths)))
    programs = list(dict.fromkeys(r[1] for r in rows))
    for program in programs:
        print(f"[{program}]")
        for r, c in zip(rows, cells):
            if r[1] == program:
                print(line(c))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    results = read_results(sys.argv[2:])
    pairs = expand(read_pairs(sys.argv[1]), results)
    rows = []
    failed = False
    seen = set()
    for program, name, raw, goal in pairs:
        seen.add((program, name))
        ms, error = results.get((program, name), (None, "not run"))
        raw_ms, raw_error, raw_place = raw_time(program, raw, results, seen)
        ratio = ms / raw_ms if ms is not None and raw_ms else None
        status = judge(goal, ms, ratio, PEAKS.get((program, name)))
        if error or raw_error:
            status = "ERROR: " + (error or f"raw {raw_error}")[:120]
            failed = True
        rows.append((name, program, shown(ms), shown(raw_ms) + raw_place,
                     f"{ratio:.2f}x" if ratio else "-", goal, status))
    for (program, name), (ms, error) in sorted(results.items()):
        if (program, name) in seen:
            continue
        rows.append((name, program, shown(ms), "-", "-", "-", "ERROR: " + error if error else "not in pairs"))
        failed = failed or bool(error)
    print_by_program(rows)
    missed = sum(1 for r in rows if r[6].startswith("MISSED"))
    errors = sum(1 for r in rows if r[6].startswith("ERROR"))
    print(f"\n{len(rows)} benchmarks, {missed} goals missed, {errors} errors")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
