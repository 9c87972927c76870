#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_run.h"
#include "support/program_run.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

// A folder of its own holding a user directory file as the Windows program wrote it: with a
// Windows-1252 name and an entry after an overlong line.
class UserDirOptionTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / ("melvore-cli-" + std::string(test->name()));
        fs::create_directories(m_folder);
        m_file = m_folder / "UserDir.mv";
        std::ofstream(m_file, std::ios::binary) << "// Melvore generated user directory file.\r\n"
                                                   "// Used by mvwin.exe - do not edit!\r\n"
                                                   "Mystery~552\r\r\n"
                                                << std::string(60, 'x') << "~1\r\r\n"
                                                << "\xDC"
                                                   "berm\xE4\xDFig~552\r\r\n";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    fs::path m_file;
};

TEST_F(UserDirOptionTest, NamesSetsTheChordDirectoryDoesNotKnow) {
    EXPECT_EQ(run({"name", "--json", "--user-dir", m_file, "C", "D", "F#"}).out,
              "{\"mask\": 552, \"flatFlags\": 0, \"named\": true, "
              "\"name\": \"Mystery:Übermäßig\"}\n");
    EXPECT_EQ(run({"name", "C", "E", "G", "--user-dir", m_file}).out, "C major\n");
    EXPECT_EQ(run({"name", "--user-dir", m_file, "C", "D", "E"}).out, "No chord id found\n");
}

TEST_F(UserDirOptionTest, NamesTheFingeringsOfAUserChord) {
    const CliRun named = run({"voicings", "--mask", "552", "--user-dir", m_file, "--json"});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(
        named.out.rfind("{\"mask\": 552, \"flatFlags\": 0, \"name\": \"Mystery:Übermäßig\"", 0), 0u)
        << named.out;
    const CliRun unnamed = run({"voicings", "--mask", "552", "--json"});
    EXPECT_NE(unnamed.out.find("\"name\": \"No chord id found\""), std::string::npos);
}

TEST_F(UserDirOptionTest, AFileThatCannotBeReadEndsWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"name", "--user-dir", m_folder / "missing.mv", "C"},
        {"name", "--user-dir", m_folder, "C"},
        {"voicings", "--mask", "552", "--user-dir", m_folder / "missing.mv"},
        {"voicings", "--mask", "552", "--user-dir"},
        // Opens, then fails every read.
        {"name", "--user-dir", "/proc/self/mem", "C"},
        {"voicings", "--mask", "552", "--user-dir", "/proc/self/mem"},
    };
    for (const auto& words : bad) {
        const CliRun result = run(words);
        EXPECT_EQ(result.status, 2) << words.back();
        EXPECT_TRUE(result.out.empty()) << words.back();
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.rfind("melvore-cli: ", 0), 0u) << result.err;
    }
}

#ifdef MELVORE_CLI_PATH
TEST_F(UserDirOptionTest, TheProgramReadsTheFile) {
    const test::ProgramRun named =
        test::runProgram(MELVORE_CLI_PATH, "name --user-dir '" + m_file.string() + "' C D F#");
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.output, "Mystery:Übermäßig\n");
    const test::ProgramRun missing =
        test::runProgram(MELVORE_CLI_PATH, "name --user-dir /nonexistent/UserDir.mv C");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output, "melvore-cli: --user-dir: no such file '/nonexistent/UserDir.mv'\n");
}
#endif

}  // namespace
}  // namespace melvore::cli
