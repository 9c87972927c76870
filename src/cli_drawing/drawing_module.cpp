/*
 * Exposes the drawing commands through one C entry point, which maps the command name to its run
 * function and calls it with the caller's arguments and streams.
 */
#include "cli_drawing/drawing_module.h"

#include <map>

#include "cli/cli.h"
#include "cli_drawing/html_command.h"
#include "cli_drawing/print_command.h"
#include "cli_drawing/render_command.h"

void melvoreRunDrawingCommand(const std::string& command, melvore::cli::Arguments& arguments,
                              std::ostream& out, std::ostream& err) {
    using namespace melvore::cli;
    static const std::map<std::string, Command> commands = {
        {"render", runRender}, {"print", runPrint}, {"html", runHtml}};
    // at() throws std::out_of_range for a name not in the map, so only "render", "print" and
    // "html" may reach here.
    commands.at(command)(arguments, out, err);
}
