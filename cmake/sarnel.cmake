# Helpers shared by every folder of the tree.

# One library target per source folder: every .cpp of the folder, includes spelled from the
# repository root ("foundation/numeric.h"). A program's main.cpp is left out: the folder's
# program and its tests link the library.
function(sarnel_add_library name)
    cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A folder whose code has not come yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
    if(ARG_QT)
        target_precompile_headers(${name} PRIVATE <QString> <QWidget> <QPainter> <vector> <string>)
    endif()
endfunction()

# A test or benchmark program of the build tree does not stand beside the workbook reader, where
# the program looks for it: it gets the folder the build put the reader in as
# SARNEL_WORKBOOK_READER_FOLDER and hands it to set_workbook_reader_folder_for_tests. The program
# itself gets no path of the build tree, so that it never runs a reader but its own.
function(sarnel_use_built_workbook_reader target)
    target_compile_definitions(${target} PRIVATE
        SARNEL_WORKBOOK_READER_FOLDER="$<TARGET_FILE_DIR:sarnel1d-workbook-reader>")
    add_dependencies(${target} sarnel1d-workbook-reader)
endfunction()

# One GoogleTest program per test folder; each of its test suites becomes a CTest test.
# GUI suites run Qt offscreen, under a main that makes the QApplication (tests/support).
# Every suite runs with HOME and XDG_CONFIG_HOME in a folder of the build tree, so no test
# touches the real ones, and under LC_ALL=C.UTF-8 unless SARNEL_TEST_LC_ALL names another locale.
# PRECOMPILE: headers most of the suite's files include, parsed once for the suite.
# FILES: GoogleTest filters (TestSuite.* or TestSuite.test) of the tests that write or read files,
# or numbers in the user's form; they get the label "files", which scripts/test runs a second time
# under a decimal-comma locale.
function(sarnel_add_test_suite name)
    cmake_parse_arguments(ARG "GUI" "" "DEPS;LABELS;FILES;PRECOMPILE" ${ARGN})
    find_package(GTest REQUIRED)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(ARG_GUI)
        set(test_main sarnel_qt_test_main)
    else()
        set(test_main GTest::gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock ${test_main})
    target_compile_options(${name} PRIVATE ${SARNEL_TEST_CODE_OPTIONS})
    # The test framework (and Qt for the GUI suites) is parsed once per suite, not once per file:
    # most of a sanitizer build's time went there.
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector> <cstdint>)
    if(ARG_GUI)
        target_precompile_headers(${name} PRIVATE <QString> <QWidget> <QPainter> <QPrinter> <QImage> <QTest>)
    endif()
    if(ARG_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${ARG_PRECOMPILE})
    endif()
    target_compile_definitions(${name} PRIVATE
        SARNEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
        SARNEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(ARG_GUI)
        # Pictures the tests save for a person to look at (tests/support/png_output.h):
        # png/platform for test_platform.
        string(REGEX REPLACE "^test_" "" png_name ${name})
        target_compile_definitions(${name} PRIVATE SARNEL_PNG_DIR="${CMAKE_BINARY_DIR}/png/${png_name}")
    endif()
    set(test_home ${CMAKE_BINARY_DIR}/test-home)
    file(MAKE_DIRECTORY ${test_home}/config)
    set(env "HOME=${test_home}" "XDG_CONFIG_HOME=${test_home}/config")
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set(labels ${ARG_LABELS})
    if(ARG_GUI)
        list(APPEND labels gui)
    endif()
    # One CTest test per GoogleTest suite, listed when CTest runs (cmake/test_suites.cmake). The
    # environment goes in through a launcher (env(1) behind a line of shell that adds the locale),
    # which also covers the listing of the tests, as that runs the program too.
    string(JOIN "\" \"" launcher "/bin/sh" "${PROJECT_SOURCE_DIR}/tests/support/test_environment.sh" ${env})
    string(JOIN "\" \"" files_filters ${ARG_FILES})
    string(JOIN "\" \"" labels_text ${labels})
    set(suites_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
    file(GENERATE OUTPUT "${suites_script}" CONTENT
"set(suites_program \"$<TARGET_FILE:${name}>\")
set(suites_launcher \"${launcher}\")
set(suites_list \"${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.txt\")
set(suites_folder \"${CMAKE_CURRENT_BINARY_DIR}\")
set(suites_labels \"${labels_text}\")
set(suites_files \"${files_filters}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/test_suites.cmake\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suites_script}")
endfunction()
