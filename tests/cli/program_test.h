#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_run.h"

namespace melvore::cli {

// Runs melvore-cli, the program itself, with `arguments` as written on a shell's line.
inline test::ProgramRun runProgram(const std::string& arguments) {
    return test::runProgram(MELVORE_CLI_PATH, arguments);
}

// The file's bytes; none when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A test of the program that writes files: each test has a folder of its own, removed after.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::filesystem::temp_directory_path() /
                    ("melvore-" + std::string(test->test_suite_name()) + "-" +
                     std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string out(const std::string& name) const { return (directory / name).string(); }

    std::filesystem::path directory;
};

}  // namespace melvore::cli
