#!/bin/sh
# Runs a test program in the tests' environment: the variables given before it (HOME, ...) and the
# locale, C.UTF-8 unless SARNEL_TEST_LC_ALL names another (scripts/test runs the tests that write
# and read files once more under a decimal-comma locale).
exec /usr/bin/env "LC_ALL=${SARNEL_TEST_LC_ALL:-C.UTF-8}" "$@"
