#!/usr/bin/env python3
"""Checks the include rules of the source tree:

- engine/ never includes game/ or app/, and game/ never includes app/;
- the folders do not include each other in a circle (a folder is the directory a file is
  in: engine/render, game/story/story0, ...).

    python3 tools/dev/check_includes.py [ROOT]

Prints every broken rule with the file and line of an include that breaks it, and exits 1;
exits 0 when the tree keeps the rules.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
TOP = ("engine", "game", "app")
FORBIDDEN = {"engine": ("game", "app"), "game": ("app",)}


def includes(root):
    """(folder, included folder, 'file:line') for every include of a file of the tree."""
    for top in TOP:
        for base, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1).split("/")[0] in TOP:
                            yield os.path.dirname(rel), os.path.dirname(m.group(1)), f"{rel}:{number}"


def cycles(edges):
    """The groups of folders that reach each other (Tarjan's strongly connected components)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return groups


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))))
    problems = []
    example = {}
    for folder, target, where in includes(root):
        if folder == target:
            continue
        top, target_top = folder.split("/")[0], target.split("/")[0]
        if target_top in FORBIDDEN.get(top, ()):
            problems.append(f"{where}: {top}/ must not include {target_top}/ ({target})")
        example.setdefault((folder, target), where)
    for group in cycles(example.keys()):
        lines = [f"  {example[(a, b)]}: {a} includes {b}" for a in group for b in group if (a, b) in example]
        problems.append("these folders include each other in a circle: " + ", ".join(group) + "\n" +
                        "\n".join(lines))
    for p in problems:
        print(p)
    if problems:
        return 1
    print("include rules kept: engine/ does not include game/, no folders include each other in a circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
