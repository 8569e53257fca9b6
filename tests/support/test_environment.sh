#!/bin/sh
# Runs a test program in the tests' environment: the variables given before it (HOME, ...) and the
# locale, C.UTF-8 unless SARNEL_TEST_LC_ALL names another (scripts/test runs the tests that write
# and read files once more under a decimal-comma locale).
#
# A suite's tests run in one process, so a test that ends it early with status 0 (exit(0) in the
# code under test) would pass the suite with the tests after it never run. GoogleTest writes the
# file named by TEST_PREMATURE_EXIT_FILE when it starts and deletes it when it has run to its end;
# a file still there after a status of 0 fails the run. mktemp makes the file first, so a program
# that ends before GoogleTest starts fails too, and each of CTest's parallel runs has its own.
marker=$(mktemp "${TMPDIR:-/tmp}/sarnel-test-end.XXXXXX") || exit 1
case $marker in
/*) ;;
*) marker="$PWD/$marker" ;;  # the program may change its folder
esac
trap 'rm -f "$marker"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

/usr/bin/env "LC_ALL=${SARNEL_TEST_LC_ALL:-C.UTF-8}" "TEST_PREMATURE_EXIT_FILE=$marker" "$@"
status=$?

if [ "$status" -eq 0 ] && [ -e "$marker" ]; then
    echo "The test program ended with status 0 before GoogleTest had run to its end: something" \
        "ended the process early (exit), and the tests after that point did not run." >&2
    exit 1
fi
if [ "$status" -gt 128 ]; then
    # Killed by a signal: end by the same signal, so that CTest names it as it did without us.
    rm -f "$marker"
    trap - EXIT HUP INT TERM
    kill -s "$(kill -l "$status")" $$ 2>/dev/null
fi
exit "$status"
