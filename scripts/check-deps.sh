#!/usr/bin/env bash
# Fails when the game's libraries link each other in a cycle. A dependency that points up only fails to link
# while the link graph has none, so a cycle is a fault to mend.
#   scripts/check-deps.sh [BUILD_DIR] [--list]    BUILD_DIR: a configured build (default build-test);
#                                                 --list also prints which library links which.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-test
list=0
for arg in "$@"; do
    case $arg in
    --list) list=1 ;;
    *) build=$arg ;;
    esac
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cmake --graphviz="$out/deps.dot" "$build" >/dev/null
python3 - "$out/deps.dot" "$list" <<'PY'
import re
import sys

dot, listing = sys.argv[1], sys.argv[2] == "1"
names, kinds, links = {}, {}, {}
for line in open(dot):
    node = re.match(r'\s*"(node\d+)" \[ label = "([^"]+)", shape = (\w+)', line)
    if node:
        names[node[1]], kinds[node[1]] = node[2], node[3]
        continue
    edge = re.match(r'\s*"(node\d+)" -> "(node\d+)"', line)
    if edge:
        links.setdefault(edge[1], set()).add(edge[2])

# Only the project's own libraries: executables end chains, they never close a cycle.
ours = {n for n, name in names.items() if name.startswith("tritile_") and kinds[n] != "egg"}
graph = {n: sorted((m for m in links.get(n, ()) if m in ours), key=names.get) for n in ours}

state, path = {}, []  # state: 1 on the current path, 2 done


def visit(n):
    state[n] = 1
    path.append(n)
    for m in graph[n]:
        if state.get(m) == 1:
            cycle = path[path.index(m):] + [m]
            sys.exit("library cycle: " + " -> ".join(names[c] for c in cycle))
        if m not in state:
            visit(m)
    path.pop()
    state[n] = 2


for n in sorted(ours, key=names.get):
    if n not in state:
        visit(n)
if listing:
    for n in sorted(ours, key=names.get):
        print(f"{names[n]}: {' '.join(names[m] for m in graph[n]) or '-'}")
print(f"no cycle among the {len(ours)} tritile libraries")
PY
