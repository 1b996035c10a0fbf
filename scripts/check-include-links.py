#!/usr/bin/env python3
"""Checks that each library of src/ links every library whose headers it includes.

Reads the target graph that the configure step writes (target-graph.tsv in
the build folder: each target's type, source folder, sources and direct
links). A header belongs to the library that lists it among its sources,
else to the library whose compiled sources share its folder. Each library's
own files (its sources, and the headers of its folders) are read for their
'#include "..."' lines; an include of another library's header needs a
direct link to that library: PUBLIC when the including file is a header
(whoever includes it meets the other library's header too), PUBLIC or
PRIVATE from a source file. A library that names only other libraries
(an INTERFACE library without sources, like orbisal_astronomy) stands for
the libraries it names.

A missing link whose owner already reaches the includer through its own
links would close a cycle; it is reported as against the layering, to be
mended by moving code, never by linking upward.

  check-include-links.py GRAPH SOURCE_DIR           exit 1 naming each finding
  check-include-links.py GRAPH SOURCE_DIR --graph   print each library's links
  check-include-links.py GRAPH SOURCE_DIR --doc     exit 1 when the list of
      ARCHITECTURE.md's Dependencies is not the one --graph prints
"""

import difflib
import os
import re
import sys

LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "MODULE_LIBRARY", "INTERFACE_LIBRARY"}
COMPILED = (".cpp", ".cc", ".c")
HEADERS = (".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Target:
    def __init__(self, name, kind, source_dir):
        self.name = name
        self.kind = kind
        self.source_dir = source_dir
        self.sources = []
        self.links = []  # (name, passed on to whoever links this one)


def read_graph(path, src):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "target":
                targets[fields[1]] = Target(fields[1], fields[2], os.path.realpath(fields[3]))
                continue
            target, value = targets[fields[1]], fields[2]
            if fields[0] == "source":
                source = os.path.realpath(os.path.join(target.source_dir, value))
                if source.startswith(src + os.sep):
                    target.sources.append(source)
            elif value.startswith("::@"):
                continue  # CMake's marker of a link named from another folder
            else:
                match = re.fullmatch(r"\$<LINK_ONLY:(.*)>", value)
                target.links.append((match.group(1) if match else value, fields[0] == "interface" and not match))
    return targets


def direct_links(target, targets):
    """{name: public} of the libraries `target` links itself, with each
    source-less INTERFACE library replaced by those it names."""
    out = {}
    pending = list(target.links)
    seen = set()
    while pending:
        name, public = pending.pop()
        linked = targets.get(name)
        if linked and linked.kind == "INTERFACE_LIBRARY" and not linked.sources:
            if (name, public) not in seen:
                seen.add((name, public))
                pending.extend((n, public and p) for n, p in linked.links)
            continue
        out[name] = out.get(name, False) or public
    return out


def reaches(start, targets):
    """Every target that `start` links, directly or not."""
    found, pending = set(), [start]
    while pending:
        current = targets.get(pending.pop())
        for name, _ in current.links if current else []:
            if name not in found:
                found.add(name)
                pending.append(name)
    return found


def main(argv):
    if len(argv) not in (3, 4) or (len(argv) == 4 and argv[3] not in ("--graph", "--doc")):
        sys.exit(__doc__)
    root = os.path.realpath(argv[2])
    src = os.path.join(root, "src")
    targets = read_graph(argv[1], src)
    libraries = {n: t for n, t in targets.items()
                 if t.kind in LIBRARY_TYPES and (t.source_dir + os.sep).startswith(src + os.sep)}
    if not libraries:
        sys.exit(f"{argv[1]} names no library of {src}")

    if len(argv) == 4 and argv[3] == "--graph":
        print("\n".join(graph_lines(libraries, targets)))
        return 0
    if len(argv) == 4:
        return compare_with_doc(os.path.join(root, "ARCHITECTURE.md"), graph_lines(libraries, targets))

    file_owner, folder_owner, findings = {}, {}, []
    for name, library in sorted(libraries.items()):
        for source in library.sources:
            if source.endswith(HEADERS):
                file_owner[source] = name
            elif source.endswith(COMPILED):
                folder = os.path.dirname(source)
                other = folder_owner.setdefault(folder, name)
                if other != name:
                    findings.append(f"{os.path.relpath(folder, root)}: compiled into both {other} and {name}")

    def owner(path):
        return file_owner.get(path) or folder_owner.get(os.path.dirname(path))

    for name, library in sorted(libraries.items()):
        files = {s for s in library.sources if s.endswith(COMPILED + HEADERS)}
        for folder in {f for f, n in folder_owner.items() if n == name}:
            files.update(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(HEADERS))
        files = {f for f in files if owner(f) == name and os.path.exists(f)}
        links = direct_links(library, targets)
        for path in sorted(files):
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = next((c for c in (os.path.join(os.path.dirname(path), match.group(1)),
                                                 os.path.join(src, match.group(1))) if os.path.isfile(c)), None)
                    if included is None or not os.path.normpath(included).startswith(src + os.sep):
                        continue  # a generated header, in the build folder
                    included = os.path.normpath(included)
                    where = f"{os.path.relpath(path, root)}:{number}: {match.group(1)}"
                    other = owner(included)
                    if other is None:
                        findings.append(f"{where}: no library owns it")
                    elif other == name:
                        continue
                    elif other not in links:
                        if name in reaches(other, targets):
                            findings.append(f"{where}: of {other}, whose own links reach {name}: "
                                            "against the layering")
                        else:
                            findings.append(f"{where}: of {other}, which {name} does not link")
                    elif path.endswith(HEADERS) and not links[other]:
                        findings.append(f"{where}: of {other}, which {name} links PRIVATE, but a header "
                                        "includes it")
    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} include(s) without a direct link")
        return 1
    print(f"{len(libraries)} libraries: every include has its link")
    return 0


def graph_lines(libraries, targets):
    """Each library with what it links (PUBLIC, then PRIVATE, then the Qt
    modules), the highest first."""
    height = {}

    def level(name):
        if name not in height:
            height[name] = 0
            height[name] = 1 + max((level(n) for n, _ in targets[name].links if n in libraries), default=-1)
        return height[name]

    names = sorted(libraries, key=lambda n: (-level(n), n))
    width = max(len(n) for n in names) + 2
    lines = []
    for name in names:
        public = {}
        for link, passed_on in libraries[name].links:
            public[link] = public.get(link, False) or passed_on
        parts = [", ".join(n for n, p in public.items() if p and n in libraries)]
        private = [n for n, p in public.items() if not p and n in libraries]
        if private:
            parts.append("private: " + ", ".join(private))
        qt = sorted({n.split("::")[1] for n in public if n.startswith("Qt6::")})
        if qt:
            parts.append("Qt " + " ".join(qt))
        lines.append(f"    {name} {'─' * (width - len(name) - 1)}> {'; '.join(p for p in parts if p) or '(nothing of ours)'}")
    return lines


def compare_with_doc(path, lines):
    """0 when the indented orbisal_ lines of the file's Dependencies section
    are `lines`; else the difference, and 1."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Dependencies\n", 1)[-1].split("\n## ", 1)[0]
    written = [line for line in section.splitlines() if line.startswith("    orbisal_")]
    if written == lines:
        print(f"{os.path.basename(path)}: the dependencies are those CMake has")
        return 0
    sys.stdout.writelines(difflib.unified_diff([w + "\n" for w in written], [line + "\n" for line in lines],
                                               os.path.basename(path), "CMake"))
    print("Paste the output of --graph into the Dependencies section.")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
