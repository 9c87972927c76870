#include "cli/cli.h"

#include <functional>
#include <map>

#include "cli/commands.h"

namespace melvore::cli {

namespace {

constexpr const char* kUsage =
    "usage: melvore-cli COMMAND ...\n"
    "  name [--json] NOTE...\n"
    "      names the chord of the notes (A A# Bb B C C# Db D D# Eb E F F# Gb G G# Ab)\n"
    "  voicings (--mask N | --notes \"C E G\" | --chord ROOT TYPE)\n"
    "           [--span reduced|regular] [--tuning T] [--json]\n"
    "      lists the fingerings of a chord; TYPE is the chord type 0..36, T is standard,\n"
    "      open-a, open-c, open-d, open-e, open-g or six notes from the 6th string to the 1st\n"
    "      such as D,A,D,G,B,E\n"
    "  directory [--short] [--json]\n"
    "      lists the 12 x 37 chords of the chord directory\n";

using Command = std::function<void(Arguments&, std::ostream&, std::ostream&)>;

}  // namespace

int runCli(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
    static const std::map<std::string, Command> commands = {
        {"name", runName}, {"voicings", runVoicings}, {"directory", runDirectory}};
    Arguments arguments(words);
    try {
        if (arguments.done()) {
            throw UsageError("no command given (try --help)");
        }
        const std::string& command = arguments.take();
        if (command == "--help" || command == "-h" || command == "help") {
            out << kUsage;
            return 0;
        }
        const auto found = commands.find(command);
        if (found == commands.end()) {
            throw UsageError("unknown command '" + command + "' (try --help)");
        }
        found->second(arguments, out, err);
        return 0;
    } catch (const UsageError& error) {
        err << "melvore-cli: " << error.what() << '\n';
        return 2;
    }
}

}  // namespace melvore::cli
