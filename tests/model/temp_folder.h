/*
 * Shared gtest fixture that gives each test an empty folder of its own under the system temp
 * directory, named by process id and test name. It also has helpers to build paths in that folder
 * and to read or write whole files as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/atomic_file.h"

// A fresh folder for one test's files, removed afterwards; write faults are switched off again.
class model_files_test : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("sarnel_model_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Drops whatever an earlier run left under the same name before recreating the folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        set_write_fault_for_tests(t_write_fault::none);
        std::filesystem::remove_all(folder);
    }
    // Joins the name to the folder, so tests pass only a file name.
    std::string path(const char* name) const { return (folder / name).string(); }
    static std::string read_file(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write_file(const std::string& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }

    std::filesystem::path folder;
};
