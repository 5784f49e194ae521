#!/usr/bin/env python3
"""Draws the include graph of the areas under src/: for each pair of areas,
how many includes go from one to the other, the areas in the order of
src/areas.cmake (KELVARO_AREAS, lowest first), and the includes against that
order (an area including one above it), each named. With --dot, the graph in
Graphviz form instead (dot -Tsvg).

    python3 scripts/include_graph.py [--dot]
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"


def area_order():
    text = (SRC / "areas.cmake").read_text()
    match = re.search(r"set\(KELVARO_AREAS ([^)]*)\)", text)
    return match.group(1).split()


def main():
    order = area_order()
    rank = {area: i for i, area in enumerate(order)}
    include = re.compile(r'^\s*#\s*include\s*"([a-z_]+)/')
    edges = collections.Counter()
    against = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(SRC)
        own = relative.parts[0]
        if own not in rank:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            found = include.match(line)
            if not found or found.group(1) not in rank or found.group(1) == own:
                continue
            edges[(own, found.group(1))] += 1
            if rank[found.group(1)] > rank[own]:
                against.append(f"{relative}:{number}: {line.strip()}")
    if "--dot" in sys.argv:
        print("digraph areas {\n  rankdir=BT;")
        for (own, other), count in sorted(edges.items()):
            style = ' color=red' if rank[other] > rank[own] else ''
            print(f'  "{own}" -> "{other}" [label={count}{style}];')
        print("}")
        return 0
    print("order, lowest first:", " < ".join(order))
    for own in reversed(order):
        targets = [f"{other} {edges[(own, other)]}" for other in reversed(order) if edges[(own, other)]]
        print(f"  {own:12} -> {', '.join(targets) if targets else '-'}")
    print(f"includes against the order: {len(against)}")
    for item in against:
        print("  " + item)
    return 1 if against else 0


if __name__ == "__main__":
    sys.exit(main())
