#!/usr/bin/env python3
"""The layer check over small trees with includes planted in them."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

LAYERS = """
set(SARNEL_LAYERS
    foundation
    model  # the job
    platform
    windows
    app)
"""

# A tree that keeps the rules: each include points down or stays in its layer.
SOUND = {
    "foundation/numbers.h": "#pragma once\n#include <cstdint>\n",
    "model/job.h": '#pragma once\n#include "foundation/numbers.h"\n#include "model/parts.h"\n',
    "platform/grid.h": '#pragma once\n#include <QWidget>\n#include "model/job.h"\n',
    "windows/form.cpp": '#include "platform/grid.h"\n#include <QtWidgets/QDialog>\n',
    "app/main.cpp": '#include "windows/form.h"\n#include "foundation/numbers.h"\n',
    "tests/model/job_test.cpp": '#include "model/job.h"\n#include "tests/model/fixture.h"\n',
    "tests/windows/form_test.cpp": '#include "windows/form.h"\n#include "tests/support/png_output.h"\n',
    # Not a layer: not held to the order.
    "bench/engine/run.cpp": '#include "app/main.h"\n',
    # A folder of the name of a layer that is not one of the repository's: no layer.
    "model/notes.txt": '#include "app/main.h"\n',
}


def run_check(files, layers=LAYERS):
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
            f.write(layers)
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class check_layers(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        code, out = run_check(SOUND)
        self.assertEqual(out, "")
        self.assertEqual(code, 0)

    def test_each_planted_include_fails_and_is_named(self):
        cases = [
            ("model/path.cpp", '#include <vector>\n#include "platform/grid.h"\n',
             'model/path.cpp:2: "platform/grid.h" points up from model/ to platform/'),
            ("windows/form.h", '  #  include "app/main.h"\n', 'windows/form.h:1: "app/main.h" points up'),
            ("foundation/deep/text.h", '#include "model/job.h"\n', "foundation/deep/text.h:1:"),
            ("tests/model/path_test.cpp", '#include "windows/form.h"\n', "points up from model/ to windows/"),
            ("foundation/text.cpp", "#include <QString>\n", "foundation/text.cpp:1: <QString>: Qt below platform/"),
            ("model/job.cpp", "#include <QtCore/QList>\n", "<QtCore/QList>: Qt below platform/"),
            ("tests/model/job_xml_test.cpp", "#include <QTemporaryDir>\n", "Qt below platform/"),
            ("platform/grid.cpp", '#include "tests/support/png_output.h"\n', "a source folder includes a test file"),
        ]
        for name, text, expected in cases:
            with self.subTest(name=name):
                files = dict(SOUND)
                files[name] = files.get(name, "") + text
                code, out = run_check(files)
                self.assertEqual(code, 1)
                self.assertIn(expected, out)
                self.assertEqual(len(out.splitlines()), 1, out)

    def test_the_order_comes_from_the_layer_list(self):
        # With app below windows, the same tree's app/ now includes a layer above it.
        code, out = run_check(SOUND, LAYERS.replace("    windows\n    app)", "    app\n    windows)"))
        self.assertEqual(code, 1)
        self.assertIn('app/main.cpp:1: "windows/form.h" points up from app/ to windows/', out)


if __name__ == "__main__":
    unittest.main()
