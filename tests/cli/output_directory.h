#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace melvore::cli {

// A test with a folder of its own for the files the program writes, removed afterwards.
class OutputDirectoryTest : public ::testing::Test {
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
