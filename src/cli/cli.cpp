/*
 * Runs one command line: the first word picks help, the version notice, a built-in command or one
 * of the caller's extra commands, and the chosen command reads the rest of the words itself. Usage
 * mistakes and failed work arrive as exceptions and become a one-line message on the error stream
 * with exit status 2 or 1. Anything else thrown passes out of runCli.
 */
#include "cli/cli.h"

#include "cli/commands.h"
#include "core/version_notice.h"

namespace melvore::cli {

namespace {

constexpr const char* kUsage =
    "usage: melvore-cli COMMAND ...\n"
    "       melvore-cli --help | --version\n"
    "  name [--json] [--user-dir FILE] (NOTE... | --symbol S)\n"
    "      names the chord of the notes (A A# Bb B C C# Db D D# Eb E F F# Gb G G# Ab) or of\n"
    "      the chord symbol S\n"
    "  voicings (--mask N | --notes \"C E G\" | --chord ROOT TYPE | --symbol S)\n"
    "           [--span reduced|regular] [--shapes complete|player] [--tuning T]\n"
    "           [--capo 0..12] [--user-dir FILE] [--json]\n"
    "      lists the fingerings of a chord; TYPE is the chord type 0..36, S a chord symbol\n"
    "      such as F#m7b5 or C/E (a slash chord keeps the fingerings with that bass lowest),\n"
    "      T is standard, open-a, open-c, open-d, open-e, open-g or six notes from the 6th\n"
    "      string to the 1st such as D,A,D,G,B,E; --capo N counts the frets from a capo at\n"
    "      fret N, the chord being what sounds\n"
    "  --user-dir FILE names chords the chord directory does not know from a user directory\n"
    "      file (UserDir.mv)\n"
    "  directory [--short] [--json]\n"
    "      lists the 12 x 37 chords of the chord directory\n";

}  // namespace

int runCli(std::span<const std::string> words, std::ostream& out, std::ostream& err,
           const CommandTable& extraCommands) {
    // Built once, on the first call. A built-in name is looked up before the extra commands, so an
    // extra command with the same name is never reached.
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
            // std::map iterates in key order, so the extra usage lines follow the built-in text
            // sorted by command name, e.g. html before play.
            for (const auto& [name, extra] : extraCommands) {
                out << extra.usage;
            }
            return 0;
        }
        if (command == "--version") {
            out << versionNotice("melvore-cli");
            return 0;
        }
        if (const auto found = commands.find(command); found != commands.end()) {
            found->second(arguments, out, err);
        } else if (const auto extra = extraCommands.find(command); extra != extraCommands.end()) {
            extra->second.run(arguments, out, err);
        } else {
            // E.g. the words "frob" print "melvore-cli: unknown command 'frob' (try --help)" on
            // err and give 2.
            throw UsageError("unknown command '" + command + "' (try --help)");
        }
        return 0;
    } catch (const UsageError& error) {
        err << "melvore-cli: " << error.what() << '\n';
        return 2;
    } catch (const CommandFailed& error) {
        err << "melvore-cli: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace melvore::cli
