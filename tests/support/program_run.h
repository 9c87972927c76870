#pragma once

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

// Runs a program as a user would from the shell, for tests of whole programs.
namespace melvore::test {

struct ProgramRun {
    int status;          // the exit status; -1 when the program could not be run
    std::string output;  // standard output and standard error together
};

// `arguments` are passed through the shell as written.
inline ProgramRun runProgram(const std::string& program, const std::string& arguments) {
    FILE* pipe = popen((program + " " + arguments + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return {-1, {}};
    }
    std::array<char, 4096> buffer{};
    std::string output;
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace melvore::test
