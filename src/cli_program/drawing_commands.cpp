/*
 * Builds the table entries for render, print and html, each pairing a usage text with a closure
 * that runs the command inside the separately loaded drawing module. The module is loaded on the
 * first call of any of these closures, not when the table is built, so the other commands never
 * load it. The command's name is passed to the module's one entry point, so that single function
 * serves all three commands.
 */
#include "cli_program/drawing_commands.h"

#include "cli_drawing/drawing_module.h"
#include "modules/module_library.h"

namespace melvore::cli {

namespace {

constexpr const char* kRenderUsage =
    "  render (--mask N | --notes \"C E G\" | --chord ROOT TYPE | --symbol S)\n"
    "         [--span reduced|regular] [--shapes complete|player] [--tuning T] [--capo 0..12]\n"
    "         [--size 3..6] [--page P] [--fretboard] [--german] [--no-colour] [--left-handed]\n"
    "         [--clear-diagrams] [--slash-names] -o FILE.png|FILE.svg|FILE.pdf\n"
    "      draws page P (from 1) of the chord's fingerings, 3 to 6 to a row, or the\n"
    "      fretboard, as the window shows them at 96 DPI; --left-handed mirrors them, the 6th\n"
    "      string on the right; --clear-diagrams marks them as View > Clear Diagrams does;\n"
    "      --slash-names titles a fingering over another bass than the root (\"C/E\")\n";

// The print usage promises that nothing is written when there is nothing to print, which runPrint
// keeps by throwing before the PDF is drawn.
constexpr const char* kPrintUsage =
    "  print (--mask N | --notes \"C E G\" | --chord ROOT TYPE | --fretboard CHORD\n"
    "         | --scratchpad PAD.json) [--span reduced|regular] [--shapes complete|player]\n"
    "         [--tuning T] [--capo 0..12] [--size 3..6] [--german] [--no-colour]\n"
    "         [--left-handed] [--clear-diagrams] [--slash-names] -o OUT.pdf\n"
    "      prints what the Print command prints, on A4 paper into a PDF file: every page of\n"
    "      the chord's fingerings, the fretboard turned to landscape, or the scratch pad that\n"
    "      \"html read\" gives as JSON; exits with 1 and writes nothing when there is nothing\n"
    "      to print\n";

constexpr const char* kHtmlUsage =
    "  html read FILE\n"
    "      prints as JSON the scratch pad that loading the page FILE leaves\n"
    "  html write -o FILE (--scratchpad PAD.json | CHORD [--page P] | --fretboard CHORD)\n"
    "             [--size 3..6] [--german] [--notefret] [--titles-bottom] [--flat-flags F]\n"
    "             [--txtcol RRGGBB] [--bgcol RRGGBB] [--font-index N] [--inline-style] [--pdf]\n"
    "             [--left-handed] [--clear-diagrams] [--slash-names]\n"
    "      writes the page Save As HTML writes for a scratch pad (PAD.json as html read\n"
    "      prints it), page P (from 1) of a chord's fingerings or the fretboard; CHORD is\n"
    "      --mask N (0: no chord), --notes \"...\" or --chord ROOT TYPE with --span,\n"
    "      --shapes, --tuning and --capo as for voicings (the page keeps the frets counted\n"
    "      from the capo); --pdf writes FILE's PDF beside it, drawn mirrored with\n"
    "      --left-handed and marked clearly with --clear-diagrams; --slash-names titles the\n"
    "      fingerings over another bass than the root, in the page and its PDF. Options not\n"
    "      given take the user's settings, but for the capo, which is none\n";

// The static lives in the one closure type that all three commands share, so the module is loaded
// once per process, and a failed load is remembered and reported again on every later call.
Command drawingCommand(const char* name) {
    return [name](Arguments& arguments, std::ostream& out, std::ostream& err) {
        static const ModuleEntry entry =
            loadModuleEntry(MELVORE_CLI_DRAWING_MODULE, kDrawingCommandEntry);
        // A null function means the load failed; entry.failure holds the reason shown to the user.
        if (entry.function == nullptr) {
            throw CommandFailed("the drawing module could not be loaded: " + entry.failure);
        }
        // The loaded address is cast to the type of melvoreRunDrawingCommand and called with this
        // command's name and the remaining arguments.
        reinterpret_cast<decltype(&melvoreRunDrawingCommand)>(entry.function)(name, arguments, out,
                                                                              err);
    };
}

}  // namespace

// Each closure captures the same name as the key it is filed under.
CommandTable drawingCommands() {
    return {{"render", {drawingCommand("render"), kRenderUsage}},
            {"print", {drawingCommand("print"), kPrintUsage}},
            {"html", {drawingCommand("html"), kHtmlUsage}}};
}

}  // namespace melvore::cli
