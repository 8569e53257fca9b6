#!/usr/bin/env python3
"""Holds every #include of the tree to the layer order.

The layers are SARNEL_LAYERS of the top CMakeLists.txt, bottom up. A file of a layer's folder (or of
its test folder, tests/<layer>/) may include its own layer and those below it, never one above;
nothing below platform/ includes Qt; no source folder includes tests/.

Usage: check_layers.py [repository root]   (default: the folder above this script)
Prints one line per offending include and exits with 1 when there is any.
"""

import os
import re
import sys

QT_LAYER = "platform"  # the first layer that may include Qt
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".cc")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# <QString>, <QtCore/QString>, <QtWidgets>: Qt's own headers.
QT_HEADER = re.compile(r"^(Q[A-Z]\w*|Qt\w*(/.*)?)$")


def read_layers(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"set\(\s*SARNEL_LAYERS\s+([^)]*)\)", text)
    if not match:
        raise SystemExit("no SARNEL_LAYERS in %s/CMakeLists.txt" % root)
    words = re.sub(r"#[^\n]*", "", match.group(1)).split()
    if QT_LAYER not in words:
        raise SystemExit("SARNEL_LAYERS has no %s" % QT_LAYER)
    return words


def source_files(folder):
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames[:] = sorted(d for d in dirnames if d != "build")
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, name)


def check_file(path, shown, rank, layer, is_test, ranks):
    problems = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            where = "%s:%d: " % (shown, number)
            first = name.split("/", 1)[0]
            if quote == '"' and "/" in name and first in ranks and ranks[first] > rank:
                problems.append(where + '"%s" points up from %s/ to %s/' % (name, layer, first))
            if quote == '"' and first == "tests" and not is_test:
                problems.append(where + '"%s": a source folder includes a test file' % name)
            if rank < ranks[QT_LAYER] and QT_HEADER.match(name):
                problems.append(where + "<%s>: Qt below %s/" % (name, QT_LAYER))
    return problems


def check_tree(root):
    layers = read_layers(root)
    ranks = {name: i for i, name in enumerate(layers)}
    problems = []
    for layer in layers:
        for base, is_test in ((layer, False), (os.path.join("tests", layer), True)):
            folder = os.path.join(root, base)
            if not os.path.isdir(folder):
                continue
            for path in source_files(folder):
                shown = os.path.relpath(path, root)
                problems += check_file(path, shown, ranks[layer], layer, is_test, ranks)
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check_tree(root)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
