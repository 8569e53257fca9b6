# Read by CTest (a TEST_INCLUDE_FILES script of each test program, see sarnel_add_test_suite):
# lists the program's tests and makes one CTest test of each GoogleTest suite, which runs the
# suite's tests in one process. A process per test cost more than most tests: a sanitizer build
# of a GUI program takes most of a second to start and to check for leaks at exit.
#
# Set before it is included:
#   suites_program   the test program
#   suites_launcher  the command the program runs under (its environment), a list
#   suites_list      a file that keeps the program's list of tests between runs of CTest
#   suites_folder    the folder the tests run in
#   suites_labels    the labels of every test
#   suites_files     GoogleTest filters (Suite.* or Suite.test) of the tests that write or read
#                    files, or numbers in the user's form; they also get the label "files" (run
#                    again under a comma locale), in a CTest test of their own when their suite
#                    holds other tests too.

if(NOT EXISTS "${suites_program}")
    add_test("${suites_program}_NOT_BUILT" "${suites_program}")
    return()
endif()

if(NOT EXISTS "${suites_list}" OR "${suites_program}" IS_NEWER_THAN "${suites_list}")
    execute_process(COMMAND ${suites_launcher} "${suites_program}" --gtest_list_tests
        WORKING_DIRECTORY "${suites_folder}"
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE listing_errors
        RESULT_VARIABLE listed
        TIMEOUT 60)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR "Cannot list the tests of ${suites_program} (${listed}):\n${listing_errors}")
    endif()
    file(WRITE "${suites_list}" "${listing}")
else()
    file(READ "${suites_list}" listing)
endif()

# The filters as expressions: "*" any text, "?" one character.
set(files_expressions "")
foreach(filter IN LISTS suites_files)
    string(REPLACE "." "\\." expression "${filter}")
    string(REPLACE "*" ".*" expression "${expression}")
    string(REPLACE "?" "." expression "${expression}")
    list(APPEND files_expressions "^${expression}$")
endforeach()

# The listing: "Suite." on a line, then "  test" for each of its tests; comments after "#" give
# a parameter's value. A line of neither kind is no suite (GoogleTest's main prints first where it
# runs from).
string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" name)
    if(name STREQUAL "")
        continue()
    endif()
    if(line MATCHES "^[^ ]")
        if(NOT name MATCHES "\\.$")
            continue()
        endif()
        string(REGEX REPLACE "\\.$" "" suite "${name}")
        list(APPEND suites "${suite}")
        set("other_of_${suite}" "")
        set("files_of_${suite}" "")
        continue()
    endif()
    set(kind other)
    foreach(expression IN LISTS files_expressions)
        if("${suite}.${name}" MATCHES "${expression}")
            set(kind files)
            break()
        endif()
    endforeach()
    list(APPEND "${kind}_of_${suite}" "${suite}.${name}")
endforeach()

set(files_labels ${suites_labels} files)

function(add_suite_test test_name filter labels)
    add_test("${test_name}" ${suites_launcher} "${suites_program}" "--gtest_filter=${filter}")
    set_tests_properties("${test_name}" PROPERTIES WORKING_DIRECTORY "${suites_folder}" LABELS "${labels}")
endfunction()

foreach(suite IN LISTS suites)
    set(other "${other_of_${suite}}")
    set(files "${files_of_${suite}}")
    if(other AND files)
        # Each part by its tests' names.
        string(JOIN ":" other_filter ${other})
        string(JOIN ":" files_filter ${files})
        add_suite_test("${suite}" "${other_filter}" "${suites_labels}")
        add_suite_test("${suite}:files" "${files_filter}" "${files_labels}")
    elseif(files)
        add_suite_test("${suite}" "${suite}.*" "${files_labels}")
    else()
        add_suite_test("${suite}" "${suite}.*" "${suites_labels}")
    endif()
endforeach()
