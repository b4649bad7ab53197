#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""The help's contents and index as a CHM viewer reads them: every entry an <OBJECT> of its own,
closed before the next opens, with one name and one page that the help has; every page of the
help in the contents.

    contents_check.py FOLDER PAGE...
"""
import re
import sys

OPEN = re.compile(r'<OBJECT\b[^>]*type="([^"]*)"', re.IGNORECASE)
CLOSE = re.compile(r'</OBJECT>', re.IGNORECASE)
PARAM = re.compile(r'<param\s+name="(Name|Local)"\s+value="([^"]*)"', re.IGNORECASE)


def entries(path, pages):
    problems = []
    listed = []
    inside = None
    with open(path, encoding='utf-8') as text:
        for number, line in enumerate(text, 1):
            where = f'{path}:{number}'
            opened = OPEN.search(line)
            if opened:
                if inside is not None:
                    problems.append(f'{where}: an entry opens before the one of line '
                                    f'{inside[0]} is closed')
                inside = (number, [], opened.group(1) == 'text/sitemap')
            for kind, value in PARAM.findall(line):
                if inside is None:
                    problems.append(f'{where}: "{value}" outside any entry')
                else:
                    inside[1].append((kind, value))
            if CLOSE.search(line):
                if inside is None:
                    problems.append(f'{where}: a closing tag without its entry')
                    continue
                kinds = [kind for kind, _ in inside[1]]
                # The document's own properties are no entry.
                if inside[2] and sorted(kinds) != ['Local', 'Name']:
                    problems.append(f'{path}:{inside[0]}: an entry of {kinds}, not one name '
                                    'and one page')
                for kind, value in inside[1]:
                    if kind == 'Local':
                        listed.append(value)
                        if value.split('#')[0] not in pages:
                            problems.append(f'{path}:{inside[0]}: {value} is no page of the help')
                inside = None
    if inside is not None:
        problems.append(f'{path}:{inside[0]}: an entry never closed')
    return problems, listed


def main():
    folder, pages = sys.argv[1], set(sys.argv[2:])
    problems, contents = entries(f'{folder}/dorvix.hhc', pages)
    index_problems, _ = entries(f'{folder}/dorvix.hhk', pages)
    problems += index_problems
    problems += [f'{folder}/dorvix.hhc: {page} is not in the contents'
                 for page in sorted(pages - set(contents))]
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f'contents and index: {len(contents)} entries of the contents, every page listed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
