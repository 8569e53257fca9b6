#!/usr/bin/env python3
"""Sorts the failed tests of a CTest JUnit report into real failures and crashes of LeakSanitizer.

LeakSanitizer looks for leaks at exit by stopping the process from a tracer thread of its own; now
and then that tracer itself crashes ("Tracer caught signal 11") after every test of the program has
passed. Such a run says nothing about the program, so the test command runs it once more. Anything
else in a failed test's output (a failed assertion, a leak found, an AddressSanitizer or
UndefinedBehaviorSanitizer report, a test that did not pass or did not run) is a real failure. The
second run must pass, so a fault that only looks like the crash still fails there.

Usage: sanitizer_crashes.py <junit.xml>
Prints the names of the tests that only met the sanitizer's own crash, one a line, and exits 0
when every failed test is one of them; exits 1 naming the real failures otherwise.
"""

import sys
import xml.etree.ElementTree as ET

CRASH = "LeakSanitizer has encountered a fatal error"
PASSED = "[  PASSED  ]"
# What a real fault leaves in the output, whatever else it holds.
REAL = (
    "[  FAILED  ]",
    "ERROR: LeakSanitizer: detected memory leaks",
    "ERROR: AddressSanitizer",
    "runtime error:",
    "ERROR: ThreadSanitizer",
    "WARNING: ThreadSanitizer",
)


def only_the_sanitizer_crashed(output):
    return CRASH in output and PASSED in output and not any(mark in output for mark in REAL)


def sort_failures(junit_text):
    """(crashed, real): the names of failed tests of each kind, in the report's order."""
    crashed, real = [], []
    for case in ET.fromstring(junit_text).iter("testcase"):
        if case.get("status") in ("run", "disabled"):
            continue
        out = case.find("system-out")
        output = out.text if out is not None and out.text else ""
        kind = crashed if case.get("status") == "fail" and only_the_sanitizer_crashed(output) else real
        kind.append(case.get("name"))
    return crashed, real


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
            crashed, real = sort_failures(f.read())
    except (OSError, ET.ParseError) as e:
        # CTest stopped before it ran a test (a program whose tests cannot be listed) or died.
        print(f"No report of the tests to sort: {e}", file=sys.stderr)
        return 1
    if real:
        print("Real failures: " + ", ".join(real), file=sys.stderr)
        return 1
    print("\n".join(crashed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
