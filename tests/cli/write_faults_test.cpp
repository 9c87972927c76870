/*
 * Runs each file-writing command of the command-line program against a folder on a small disk and
 * against a missing folder, then checks what the command left behind. The small disk is full (0
 * bytes free), nearly full (4 or 8 KB free) or read-only. A first pass into a roomy folder gives
 * the size of every whole file. Before each faulted run the writer's files are seeded with
 * distinct old contents. expectOldOrWhole can then tell an untouched file from a rewritten one: it
 * demands either the old bytes or a file as long as the roomy one, no extra files, and a one-line
 * error when the run fails.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "program_test.h"
#include "support/small_disk.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

using test::ProgramRun;

// A command that writes files, with "DIR" standing for the folder it writes into.
struct Writer {
    // Holds exactly one "DIR"; run replaces only the first occurrence with the quoted folder.
    std::string command;
    std::vector<std::string> files;  // what it writes into DIR
};

const std::vector<Writer>& writers() {
    static const std::vector<Writer> all = {
        {"render --chord C 0 -o DIR/c.png", {"c.png"}},
        {"render --chord C 0 -o DIR/c.svg", {"c.svg"}},
        {"render --chord C 0 -o DIR/c.pdf", {"c.pdf"}},
        {"print --chord C 0 -o DIR/p.pdf", {"p.pdf"}},
        {"html write --chord C 0 --pdf -o DIR/page.html", {"page.html", "page.pdf"}},
        {"play --chord E 0 --duration 100 --wav DIR/e.wav", {"e.wav"}},
        {"export --chordpro --chord C 0 -o DIR/c.cho", {"c.cho"}},
        {"export --musicxml --chord C 0 -o DIR/c.musicxml", {"c.musicxml"}},
    };
    return all;
}

// A file that differs from anything the commands write.
std::string oldFile(const std::string& name) {
    // The name prefix keeps each old file different from the others; for "c.png" it is 3005 bytes.
    return name + std::string(3000, 'o');
}

class WriteFaultsTest : public ProgramTest {
protected:
    // The command line puts XDG_CONFIG_HOME, set to a config folder under the test directory,
    // before the program path; the writer's command follows with DIR replaced.
    ProgramRun run(const Writer& writer, const fs::path& folder) const {
        std::string command = writer.command;
        const std::string quoted = quote(folder);
        command.replace(command.find("DIR"), 3, quoted);
        std::string line = "XDG_CONFIG_HOME=";
        line.append(quote(directory / "config")).append(" ").append(MELVORE_CLI_PATH);
        return test::runProgram(line, command);
    }

    static std::string quote(const fs::path& path) {
        std::string quoted = "'";
        quoted.append(path.string()).append("'");
        return quoted;
    }
};

// The folder holds every file of the writer either as it was or whole as on a roomy disk; a
// failure says so in one line that gives the reason, with status 1, and leaves no other file.
void expectOldOrWhole(const ProgramRun& run, const Writer& writer, const fs::path& folder,
                      const fs::path& roomy, bool mustFail) {
    const std::string context = writer.command + ": " + run.output;
    // With 0 bytes free or read-only the run must fail; with 4 or 8 KB free it may succeed, and
    // only a failure is held to the message rules.
    if (mustFail || run.status != 0) {
        EXPECT_EQ(run.status, 1) << context;
        // Exactly one newline, so nothing but the single error line may be printed.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << context;
        EXPECT_TRUE(run.output.starts_with("melvore-cli: cannot write '" + folder.string() + "/"))
            << context;
        // The quoted path must be followed by "': " and then the reason.
        EXPECT_NE(run.output.find("': "), std::string::npos) << context;
    }
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.insert(entry.path().filename().string());
    }
    // A file named "filler" is ignored; the rest must be exactly the writer's files, so nothing
    // was deleted and no other file was left.
    left.erase("filler");
    EXPECT_EQ(left, std::set<std::string>(writer.files.begin(), writer.files.end())) << context;
    for (const std::string& name : writer.files) {
        const std::string now = fileBytes(folder / name);
        // A file that still holds its old bytes after a failure passes; any other file must be as
        // long as the roomy run's.
        if (run.status == 0 || now != oldFile(name)) {
            // Dates inside the PDF files differ from run to run; their length does not.
            EXPECT_EQ(now.size(), fs::file_size(roomy / name)) << name << ": " << context;
        }
    }
}

TEST_F(WriteFaultsTest, AFullOrReadOnlyDiskKeepsEveryOldFileAndSaysWhyOnOneLine) {
    const fs::path roomy = directory / "roomy";
    fs::create_directories(roomy);
    // Every writer must succeed here, since these files give the expected sizes.
    for (const Writer& writer : writers()) {
        ASSERT_EQ(run(writer, roomy).status, 0) << writer.command;
    }
    struct Fault {
        const char* name;
        long free;  // bytes, or -1 for a read-only disk
    };
    for (const Fault fault : {Fault{"0 bytes free", 0}, Fault{"4 KB free", 4096},
                              Fault{"8 KB free", 8192}, Fault{"read-only", -1}}) {
        for (const Writer& writer : writers()) {
            SCOPED_TRACE(fault.name);
            const fs::path folder = directory / "disk";
            // A fresh folder for every fault and writer, removed again at the end of the
            // iteration.
            fs::create_directories(folder);
            {
                test::SmallDisk disk(QString::fromStdString(folder.string()));
                for (const std::string& name : writer.files) {
                    // The old files are written before fail is called, while the disk still has
                    // room for them.
                    std::ofstream(folder / name, std::ios::binary) << oldFile(name);
                }
                if (const auto unavailable = disk.fail(fault.free)) {
                    // fail returns a reason when the fault cannot be set up; GTEST_SKIP then ends
                    // the whole test, not just this fault.
                    GTEST_SKIP() << unavailable->toStdString();
                }
                const ProgramRun result = run(writer, folder);
                // mustFail is true for 0 bytes free and for read-only (-1).
                expectOldOrWhole(result, writer, folder, roomy, fault.free <= 0);
            }
            fs::remove_all(folder);
        }
    }
}

TEST_F(WriteFaultsTest, AMissingFolderIsAFailureWithItsReason) {
    for (const Writer& writer : writers()) {
        const fs::path folder = directory / "missing";
        const ProgramRun result = run(writer, folder);
        EXPECT_EQ(result.status, 1) << writer.command;
        // The error names the writer's first file (for html write that is page.html) and ends with
        // the system's text for a missing folder.
        EXPECT_EQ(result.output, "melvore-cli: cannot write '" +
                                     (folder / writer.files[0]).string() +
                                     "': No such file or directory\n");
        // A failed write must not create the folder.
        EXPECT_FALSE(fs::exists(folder));
    }
}

}  // namespace
}  // namespace melvore::cli
