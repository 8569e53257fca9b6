// workbook_reader_fuzz_replay <file or folder>...
//
// Runs the workbook reader's fuzz target (reader_fuzz_target.cpp) once over every file given and
// every file below each folder given, in the order of their names, as libFuzzer runs a corpus:
// built with the test build's compiler and sanitizers, so that the tests run the corpus without
// clang. A crash, a sanitizer's report or a leak ends it there, after the line that names the
// file. A folder that holds no file is an error, as is a path that is missing: a seed corpus that
// was not made must not pass.

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// LeakSanitizer's check of the moment, where the build has it: a leak is told with its input's
// name, as libFuzzer tells it, not only at the end of the run.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

namespace fs = std::filesystem;

bool add_inputs(const fs::path& path, std::vector<fs::path>& inputs) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "%s: neither a file nor a folder\n", path.c_str());
        return false;
    }
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path, error))
        if (entry.is_regular_file()) found.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "%s: cannot be listed (%s)\n", path.c_str(), error.message().c_str());
        return false;
    }
    if (found.empty()) {
        std::fprintf(stderr, "%s: no file in it\n", path.c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
    return true;
}

bool read_file(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    // The tests' locale, which reading a workbook must not depend on.
    std::setlocale(LC_ALL, "");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file or folder>...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i)
        if (!add_inputs(argv[i], inputs)) return 1;

    std::vector<uint8_t> bytes;
    for (const fs::path& input : inputs) {
        std::fprintf(stderr, "%s\n", input.c_str());
        if (!read_file(input, bytes)) {
            std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0) {
            std::fprintf(stderr, "%s: memory leaked\n", input.c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "%zu inputs read\n", inputs.size());
    // The tests' launcher fails a run that ends with 0 before it has come here (an exit() in the
    // code under test) by this file, which GoogleTest removes at its end.
    if (const char* marker = std::getenv("TEST_PREMATURE_EXIT_FILE")) std::remove(marker);
    return 0;
}
