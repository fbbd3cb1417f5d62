/*
 * Builds the paths tests read from and write to, and reads or writes whole files in one call. Both
 * scratch functions name their folder after the running test through ScratchPath.
 */
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

std::string TestDataPath(const std::string& name) { return std::string(TESSORAL_TEST_DATA) + "/" + name; }

namespace {
// Where the running test's scratch folder goes: test-scratch/SUITE.NAME.
std::filesystem::path ScratchPath() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test gtest gives no test info, so the folder is called "scratch".
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
    // Parameterized names contain slashes, as in "Examples/Suite.Name/0", which would otherwise
    // nest folders.
    for (char& c : name)
        if (c == '/') c = '_';
    return std::filesystem::path(TESSORAL_BINARY_DIR) / "test-scratch" / name;
}
}  // namespace

std::string ScratchFolder() {
    const std::filesystem::path folder = ScratchPath();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

std::string PrivateScratchFolder() {
    const std::filesystem::path base = ScratchPath();
    // mkdtemp makes just the last folder of a path, so the parent must exist first.
    std::filesystem::create_directories(base.parent_path());
    std::string pattern = base.string() + ".XXXXXX";
    // mkdtemp replaces the six X in place, so pattern then holds the real path; a failure gives
    // "".
    return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

std::string LongFolder(const std::string& under) {
    const std::string folder = under + "/" + std::string(150, 'a') + "/" + std::string(150, 'b');
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    // Flushing first lets errors of buffered writes show in the result.
    return bool(out.flush());
}
