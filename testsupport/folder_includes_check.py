#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""No folder of the source tree includes a header of a folder that includes one of its own back,
directly or through others: the folders stand in layers (output and calc below cli and ui, app
above them, the tests above what they test), so that each can be read, built and changed from
the ones below it alone.

Every quoted include of a C or C++ file ("name.h") is looked for first beside the file, as the
compiler does, then among the headers of the whole tree; a folder's includes of its own headers
are no edge. A name found in two folders is an error too: the build could take either.

    folder_includes_check.py SOURCE_DIR
"""
import os
import re
import sys

SOURCES = ('.c', '.cc', '.cpp', '.cxx', '.h', '.hh', '.hpp', '.hxx')
SKIPPED = {'.git', 'build', 'build-clang', 'node_modules'}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        # A build tree inside the sources (Debian's obj-<triplet>/, any folder CMake configured)
        # holds generated and copied files, not the tree's own.
        subfolders[:] = sorted(d for d in subfolders
                               if d not in SKIPPED and not d.startswith(('build', '.'))
                               and not os.path.exists(os.path.join(folder, d, 'CMakeCache.txt')))
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(folder, name), root)


def main():
    root = sys.argv[1]
    files = list(source_files(root))
    folders_of = {}
    for path in files:
        folders_of.setdefault(os.path.basename(path), set()).add(os.path.dirname(path))

    problems = []
    edges = {}
    for path in files:
        folder = os.path.dirname(path)
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
            text = source.read()
        for included in INCLUDE.findall(text):
            if os.path.exists(os.path.join(root, folder, included)):
                continue
            name = os.path.basename(included)
            where = folders_of.get(name, set())
            if len(where) > 1:
                problems.append(f'{path}: "{included}" is in several folders: '
                                + ', '.join(sorted(where)))
                continue
            if not where:
                continue  # a generated header or one of the build's
            target = next(iter(where))
            if target != folder:
                edges.setdefault(folder, {}).setdefault(target, path)

    # A cycle of folders, found by a depth-first walk; the first file of each edge names it.
    state = {}

    def walk(folder, trail):
        state[folder] = 'open'
        for target in sorted(edges.get(folder, {})):
            if state.get(target) == 'open':
                loop = trail[trail.index(target):] + [target]
                steps = [f'{a} -> {b} ({edges[a][b]})' for a, b in zip(loop, loop[1:])]
                problems.append('folders include each other back: ' + '; '.join(steps))
            elif target not in state:
                walk(target, trail + [target])
        state[folder] = 'done'

    for folder in sorted(edges):
        if folder not in state:
            walk(folder, [folder])

    count = sum(len(targets) for targets in edges.values())
    if problems:
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1
    print(f'{len(files)} files, {len(edges)} folders including others, {count} folder '
          'edges, no loop')
    return 0


if __name__ == '__main__':
    sys.exit(main())
