#!/usr/bin/env python3
"""Checks that no part of src/ reaches another subsystem's widgets by name.

An object's name belongs to the subsystem (the first folder under src/) that
gives it: a lookup by a literal name, findChild<...>("Name") or
findChildren<...>("Name") (also as QString("Name")), is allowed only where
that subsystem's own files spell the name too. A method called by its name
as a string, QMetaObject::invokeMethod(object, "Method", ...), is never
allowed: the compiler cannot see such a link, and a rename breaks it only
when the program runs. Other subsystems reach a tab through its typed
interface instead.

  check-name-lookups.py SOURCE_DIR     exit 1 naming each finding
"""

import os
import re
import sys

SOURCES = (".cpp", ".h")
LOOKUP = re.compile(r'\bfindChild(?:ren)?\s*<[^>]*>\s*\(\s*(?:QString(?:Literal)?\s*\(\s*)?"([^"]*)"')
INVOKE = re.compile(r'\binvokeMethod\s*\(\s*[^,()]+(?:\([^()]*\))?\s*,\s*"([^"]*)"')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def subsystem(path, src):
    return os.path.relpath(path, src).split(os.sep)[0]


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    src = os.path.join(os.path.realpath(argv[1]), "src")
    files = []
    for folder, _, names in os.walk(src):
        files.extend(os.path.join(folder, n) for n in sorted(names) if n.endswith(SOURCES))
    texts = {}
    spelled = {}  # subsystem -> the literals its files spell outside lookups
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = f.read()
        looked_up = {m.start(1) - 1 for m in LOOKUP.finditer(texts[path])}
        names = spelled.setdefault(subsystem(path, src), set())
        names.update(m.group(1) for m in LITERAL.finditer(texts[path]) if m.start() not in looked_up)

    findings = []
    for path in files:
        text = texts[path]
        owner = subsystem(path, src)
        where = os.path.relpath(path, os.path.dirname(src))
        for match in INVOKE.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            findings.append(f"{where}:{line}: invokeMethod by the name \"{match.group(1)}\"")
        for match in LOOKUP.finditer(text):
            name = match.group(1)
            # The subsystem spells the name elsewhere too: where it gives it.
            if name in spelled.get(owner, set()):
                continue
            line = text.count("\n", 0, match.start()) + 1
            others = sorted(s for s, names in spelled.items() if s != owner and name in names)
            whose = f" (named in {', '.join(others)})" if others else ""
            findings.append(f"{where}:{line}: finds \"{name}\", which {owner} does not name{whose}")
    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} lookup(s) by name across subsystems")
        return 1
    print(f"{len(files)} files: every lookup by name is of the subsystem's own objects")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
