#!/usr/bin/env python3
# Checks the include graph of src/: each layer includes only itself and the layers below it
# (common <- ending <- records <- orbit <- geodesy <- driver <- main.cpp), and no two files
# include each other, directly or through others.
import pathlib
import re
import sys

LAYERS = ["common", "ending", "records", "orbit", "geodesy", "driver"]
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def main(source_dir):
    root = pathlib.Path(source_dir)
    graph = {}
    faults = []
    for path in sorted(root.rglob("*.[ch]pp")):
        name = path.relative_to(root).as_posix()
        layer = name.split("/")[0] if "/" in name else None
        rank = LAYERS.index(layer) if layer in LAYERS else len(LAYERS)
        includes = INCLUDE.findall(path.read_text(encoding="utf-8"))
        graph[name] = [i for i in includes if (root / i).exists()]
        for included in graph[name]:
            target = included.split("/")[0]
            if target not in LAYERS or LAYERS.index(target) > rank:
                faults.append(f"{name} includes {included}, a layer above its own")
    # Header cycles: a file reaching itself through its includes (a .cpp and its header are one
    # unit, so a header that includes another unit's header which includes it back is a cycle).
    unit = lambda f: re.sub(r"\.[ch]pp$", "", f)
    edges = {}
    for name, includes in graph.items():
        edges.setdefault(unit(name), set()).update(unit(i) for i in includes if unit(i) != unit(name))
    state = {}

    def visit(node, stack):
        state[node] = 1
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                faults.append("include cycle: " + " -> ".join(stack[stack.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, stack + [nxt])
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node, [node])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
