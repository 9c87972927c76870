/*
 * Wires the export and import commands to the real file system by handing runExport and runImport
 * a QtTextFiles object, and supplies the usage text of each. Each QtTextFiles is made anew for one
 * run and lives until that run returns.
 */
#include "cli_program/sheet_file_commands.h"

#include "cli/sheet_commands.h"
#include "platform/qt_text_files.h"

namespace melvore::cli {

namespace {

constexpr const char* kExportUsage =
    "  export (--chordpro | --musicxml) -o FILE (--scratchpad PAD.json | --mask N\n"
    "         | --notes \"C E G\" | --chord ROOT TYPE) [--span reduced|regular]\n"
    "         [--shapes complete|player] [--tuning T] [--user-dir FILE]\n"
    "      writes a chord sheet of the scratch pad (PAD.json as html read prints it) or of\n"
    "      every fingering of the chord: ChordPro {define} lines, or a MusicXML 4.0 score of\n"
    "      one measure a chord with its diagram\n";

constexpr const char* kImportUsage =
    "  import FILE\n"
    "      prints as JSON, as html read does, the scratch pad that the {define} and {chord}\n"
    "      lines of the ChordPro sheet FILE give (36 chords at most); names each line it\n"
    "      cannot read, and exits with 1 when it can read no chord\n";

}  // namespace

CliCommand exportCommand() {
    return {[](Arguments& arguments, std::ostream& out, std::ostream& err) {
                QtTextFiles files;
                runExport(arguments, out, err, files);
            },
            kExportUsage};
}

CliCommand importCommand() {
    return {[](Arguments& arguments, std::ostream& out, std::ostream& err) {
                // The temporary QtTextFiles lives to the end of the full expression, so it stays
                // valid for the whole of runImport.
                runImport(arguments, out, err, QtTextFiles());
            },
            kImportUsage};
}

}  // namespace melvore::cli
