/*
 * Runs real jackd and fluidsynth processes to stand in for an outside MIDI device. Child spawns
 * each program with its output written to a file, and ends it in its destructor. eventually polls
 * until the server is up and the synth's port appears. The test then opens that port through
 * RtMidiPorts, sends a program and two notes, and waits for the second note's note-off in
 * FluidSynth's verbose log. The test is skipped when either program is absent from the three
 * folders installed searches.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "sound_devices/fluid_synth_out.h"
#include "sound_devices/rtmidi_out.h"

// posix_spawnp is given this environment, so the children inherit the JACK variables that the test
// sets with setenv.
extern char** environ;

namespace melvore {
namespace {

using namespace std::chrono_literals;

// A program the test starts, with its output going to a file; stopped when it goes.
class Child {
public:
    Child(std::vector<std::string> words, const std::string& outputFile) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard error is duplicated onto the log file, so both streams of the child end up in
        // one file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // Its input stays open and empty while it runs: FluidSynth's shell waits on it.
        int input[2] = {-1, -1};
        if (pipe(input) == 0) {
            // The parent keeps the write end and never writes to it, so the child's input stays
            // open but empty until the destructor closes it.
            m_input = input[1];
            posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
            // After the dup, both pipe ends are closed in the child, so its standard input is the
            // only descriptor left on the read end.
            posix_spawn_file_actions_addclose(&actions, input[0]);
            posix_spawn_file_actions_addclose(&actions, input[1]);
        }
        // The pointers point into words, which the constructor holds by value, so they stay valid
        // through posix_spawnp.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            // A failed spawn leaves m_pid at -1, so started() reports false and the destructor
            // sends no signal.
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        if (input[0] >= 0) {
            close(input[0]);
        }
    }
    ~Child() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            // After SIGTERM, the child gets up to 50 polls 100 ms apart, about five seconds,
            // before SIGKILL and a blocking wait that reaps it.
            for (int i = 0; i < 50 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i) {
                std::this_thread::sleep_for(100ms);
            }
            if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
        if (m_input >= 0) {
            close(m_input);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
};

// Polls until `done` holds, every quarter second, for `limit` at most.
bool eventually(const std::function<bool()>& done,
                std::chrono::steady_clock::duration limit = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // done is checked before the deadline, so it runs at least once even with a zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(250ms);
    }
    return true;
}

std::string contents(const std::string& path) {
    std::ifstream file(path);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

bool installed(const char* program) {
    for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        if (std::filesystem::exists(std::string(folder) + program)) {
            return true;
        }
    }
    return false;
}

// A JACK server on the dummy driver and a FluidSynth client with a MIDI input port stand in
// for an external MIDI device.
TEST(RtMidiPorts, ListsAJackPortAndSendsItTheNotes) {
    if (!installed("jackd") || !installed("fluidsynth")) {
        GTEST_SKIP() << "jackd or fluidsynth is not installed";
    }
    const std::optional<std::string> soundFont = findSoundFont();
    ASSERT_TRUE(soundFont.has_value());
    // A server of its own, so that parallel runs and other JACK users do not meet.
    const std::string server = "melvore-test-" + std::to_string(getpid());
    setenv("JACK_DEFAULT_SERVER", server.c_str(), 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    const std::filesystem::path folder = ::testing::TempDir();
    const std::string synthLog = (folder / "fluidsynth.log").string();

    const Child jackd({"jackd", "-n", server, "--no-realtime", "-d", "dummy", "-r", "44100"},
                      (folder / "jackd.log").string());
    ASSERT_TRUE(jackd.started());
    // FluidSynth needs the server up before it can offer its port.
    const std::string check = "jack_wait -c -s " + server + " >/dev/null 2>&1";
    // Polls until jack_wait, aimed at this server, exits with status 0.
    ASSERT_TRUE(eventually([&check] { return std::system(check.c_str()) == 0; }))
        << "the JACK server did not start:\n"
        << contents((folder / "jackd.log").string());
    // A client that comes up without its port is started again, twice at most.
    std::unique_ptr<Child> fluidsynth;
    std::unique_ptr<RtMidiPorts> ports;
    int synthPort = -1;
    // Builds a fresh RtMidiPorts on each poll so the device list is read again. It keeps the index
    // of the last device whose name contains "fluidsynth", and that index is what gets opened
    // later.
    const auto findSynthPort = [&] {
        ports = std::make_unique<RtMidiPorts>();
        const std::vector<DeviceInfo> devices = ports->devices();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (devices[i].name.find("fluidsynth") != std::string::npos) {
                EXPECT_EQ(devices[i].technology, DeviceTechnology::HardwarePort);
                synthPort = static_cast<int>(i);
            }
        }
        return synthPort >= 0;
    };
    // Up to three attempts. The reset ends the previous client before a new one starts and
    // overwrites the same log.
    for (int attempt = 0; attempt < 3 && synthPort < 0; ++attempt) {
        fluidsynth.reset();
        fluidsynth = std::make_unique<Child>(
            std::vector<std::string>{"fluidsynth", "-v", "-m", "jack", "-a", "jack", *soundFont},
            synthLog);
        ASSERT_TRUE(fluidsynth->started());
        // The return value is not used; the loop condition on synthPort decides whether to retry.
        eventually(findSynthPort, 10s);
    }
    ASSERT_GE(synthPort, 0) << "no FluidSynth port appeared; jackd said:\n"
                            << contents((folder / "jackd.log").string()) << "FluidSynth said:\n"
                            << contents(synthLog);

    const Result<void> opened = ports->open(synthPort);
    ASSERT_TRUE(opened.ok()) << userMessage(opened.error());
    ASSERT_TRUE(ports->setProgram(25).ok());
    // The note-off for 47 is the last event sent, so seeing it in the log means both notes got
    // through.
    ports->playNote({40, 64, 0, 100});
    ports->playNote({47, 64, 50, 100});
    EXPECT_TRUE(eventually([&] {
        const std::string log = contents(synthLog);
        // Two spellings of the log line are accepted, one separated by tabs and one by spaces.
        return log.find("noteoff\t0\t47") != std::string::npos ||
               log.find("noteoff 0 47") != std::string::npos;
    })) << "FluidSynth said:\n"
        << contents(synthLog);
    ports->close();
}

}  // namespace
}  // namespace melvore
