#!/usr/bin/env python3
"""Fails when the folders of game/ and engine/ include each other in a cycle.

A folder is game/<name> or engine/<name> (files directly under game/ or engine/ count as that
folder, app/ as one). An edge A -> B is a file of A including a header of B. Every strongly
connected group of folders is printed with one cycle through it and the includes that make it.
Usage: include_cycles.py ROOT [--count]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:game|engine|app)/[^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


def folder_of(path):
    parts = path.split('/')
    if parts[0] == 'app' or len(parts) < 3:
        return parts[0]
    return parts[0] + '/' + parts[1]


def edges(root):
    out = {}  # (from, to) -> [(file, included)]
    for top in ('game', 'engine', 'app'):
        for base, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                full = os.path.join(base, name)
                rel = os.path.relpath(full, root).replace(os.sep, '/')
                with open(full, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                src = folder_of(rel)
                for inc in INCLUDE.findall(text):
                    dst = folder_of(inc)
                    if dst != src:
                        out.setdefault((src, dst), []).append((rel, inc))
    return out


def groups(nodes, graph):
    """Strongly connected components of more than one folder (Tarjan, iterative)."""
    index, low, on, stack, found = {}, {}, set(), [], []
    counter = [0]
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on.add(start)
        while work:
            node, it = work[-1]
            nxt = next(it, None)
            if nxt is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    comp = []
                    while True:
                        w = stack.pop()
                        on.discard(w)
                        comp.append(w)
                        if w == node:
                            break
                    if len(comp) > 1:
                        found.append(sorted(comp))
            elif nxt not in index:
                index[nxt] = low[nxt] = counter[0]
                counter[0] += 1
                stack.append(nxt)
                on.add(nxt)
                work.append((nxt, iter(sorted(graph.get(nxt, ())))))
            elif nxt in on:
                low[node] = min(low[node], index[nxt])
    return found


def cycle_through(comp, graph):
    """A shortest cycle from the group's first folder back to itself, inside the group."""
    inside = set(comp)
    start = comp[0]
    prev = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in inside:
                continue
            if nxt == start:
                path = [node]
                while prev[path[-1]] is not None:
                    path.append(prev[path[-1]])
                return list(reversed(path)) + [start]
            if nxt not in prev:
                prev[nxt] = node
                queue.append(nxt)
    return [start, start]


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    found_edges = edges(root)
    graph = {}
    nodes = set()
    for src, dst in found_edges:
        graph.setdefault(src, set()).add(dst)
        nodes.update((src, dst))
    comps = groups(nodes, graph)
    if '--count' in sys.argv:
        print(f'{len(comps)} cycle groups, {sum(len(c) for c in comps)} folders in them')
    for comp in comps:
        cycle = cycle_through(comp, graph)
        print('include cycle between folders: ' + ' -> '.join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            for rel, inc in found_edges[(a, b)][:3]:
                print(f'  {rel} includes {inc}')
            more = len(found_edges[(a, b)]) - 3
            if more > 0:
                print(f'  ... and {more} more from {a} to {b}')
        others = [f for f in comp if f not in cycle]
        if others:
            print('  also in this group: ' + ', '.join(others))
    return 1 if comps else 0


if __name__ == '__main__':
    sys.exit(main())
