#!/usr/bin/env python3
"""The sorting of failed tests into crashes of LeakSanitizer's tracer and real failures."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sanitizer_crashes.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
from sanitizer_crashes import sort_failures  # noqa: E402

PASSED = "[ RUN      ] a.b\n[       OK ] a.b (3 ms)\n[  PASSED  ] 1 test.\n"
TRACER = (
    "Tracer caught signal 11: addr=0x10f8 pc=0x7ff90b8e80f0 sp=0x7ff902d94d10\n"
    "==28312==LeakSanitizer has encountered a fatal error.\n"
    "==28312==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1\n"
)
LEAK = "==1==ERROR: LeakSanitizer: detected memory leaks\n\nDirect leak of 77 byte(s) in 1 object(s)\n"
FAILED = "[ RUN      ] a.b\nx_test.cpp:9: Failure\n[  FAILED  ] a.b (3 ms)\n"
UBSAN = "x.cpp:4:5: runtime error: signed integer overflow\n"
ASAN = "==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020\n"


def case(name, status, output):
    failure = '<failure message=""/>' if status == "fail" else ""
    text = output.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return f'<testcase name="{name}" classname="{name}" time="1" status="{status}">{failure}<system-out>{text}</system-out></testcase>'


def report(*cases):
    return '<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="(empty)" tests="1">' + "".join(cases) + "</testsuite>"


def run(xml):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as f:
        f.write(xml)
    try:
        done = subprocess.run([sys.executable, SCRIPT, f.name], capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    return done.returncode, done.stdout.split(), done.stderr


class SanitizerCrashes(unittest.TestCase):
    def test_a_passed_test_whose_tracer_crashed_is_run_again(self):
        code, names, _ = run(report(case("ok.one", "run", PASSED), case("walk.seed_7", "fail", PASSED + TRACER)))
        self.assertEqual((code, names), (0, ["walk.seed_7"]))

    def test_every_real_fault_beside_the_crash_is_a_failure(self):
        for name, output in [
            ("failed assertion", FAILED + TRACER),
            ("leak found", PASSED + LEAK),
            ("leak and crash", PASSED + LEAK + TRACER),
            ("undefined behaviour", PASSED + UBSAN + TRACER),
            ("address error", ASAN + TRACER),
            ("no test passed", "[ RUN      ] a.b\n" + TRACER),
            ("no output", ""),
        ]:
            with self.subTest(name):
                self.assertEqual(sort_failures(report(case("walk.seed_7", "fail", output))), ([], ["walk.seed_7"]))

    def test_one_real_failure_fails_the_run_with_crashes_beside_it(self):
        code, _, err = run(report(case("a.crashed", "fail", PASSED + TRACER), case("b.failed", "fail", FAILED)))
        self.assertEqual(code, 1)
        self.assertIn("b.failed", err)
        self.assertNotIn("a.crashed", err)

    def test_a_missing_or_broken_report_is_a_failure(self):
        code, names, err = run("<testsuite")
        self.assertEqual((code, names), (1, []))
        self.assertIn("No report", err)
        done = subprocess.run([sys.executable, SCRIPT, "/nonexistent/junit.xml"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("No report", done.stderr)

    def test_a_test_that_did_not_run_is_a_failure(self):
        self.assertEqual(sort_failures(report(case("a.missing", "notrun", ""))), ([], ["a.missing"]))


if __name__ == "__main__":
    unittest.main()
