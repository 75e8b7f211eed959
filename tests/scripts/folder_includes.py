#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The folders of src/ and which include which, from their #include "folder/..." lines.

Fails, naming each circle, when folders include one another round a circle; fails too
when a file outside the main window's and the program's folders takes the main window.
With --graph, prints the folder-level graph (as docs/architecture.md lists it).
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_0-9]+)/[^"]+"', re.MULTILINE)
MAIN_WINDOW = re.compile(r'#\s*include\s+"main_window/tform1\.h"|\bTForm1\s*[&*]')
MAY_TAKE_MAIN_WINDOW = {"main_window", "app"}


def folder_graph(src):
    graph = {}
    lines = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        graph.setdefault(folder, set())
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if included != folder and (src / included).is_dir():
                graph[folder].add(included)
                lines.setdefault((folder, included), path.relative_to(src).as_posix())
    return graph, lines


def circles(graph):
    """Each strongly connected set of more than one folder, by Tarjan's walk."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def walk(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                walk(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            walk(node)
    return found


def one_circle(graph, group):
    """A path round the group, from its first folder back to it."""
    members = set(group)
    start = group[0]
    paths = [[start]]
    seen = {start}
    while paths:
        path = paths.pop(0)
        for nxt in sorted(graph[path[-1]] & members):
            if nxt == start:
                return path + [start]
            if nxt not in seen:
                seen.add(nxt)
                paths.append(path + [nxt])
    return group


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else
                       pathlib.Path(__file__).resolve().parents[2] / "src")
    graph, lines = folder_graph(src)
    if "--graph" in sys.argv:
        for folder in sorted(graph):
            print(f"{folder} -> {', '.join(sorted(graph[folder])) or '(nothing)'}")
        return 0
    failed = False
    for group in circles(graph):
        failed = True
        path = one_circle(graph, group)
        steps = ", ".join(f"{a} -> {b} ({lines[(a, b)]})" for a, b in zip(path, path[1:]))
        print(f"folders in a circle of includes: {' -> '.join(path)}: {steps}"
              f" (the folders {', '.join(group)} all reach one another)")
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder in MAY_TAKE_MAIN_WINDOW:
            continue
        text = "\n".join(l for l in path.read_text(encoding="utf-8").splitlines()
                         if not l.lstrip().startswith("//"))
        if MAIN_WINDOW.search(text):
            failed = True
            print(f"{path.relative_to(src)} takes the main window, which only "
                  f"{' and '.join(sorted(MAY_TAKE_MAIN_WINDOW))} may")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
