/*
 * Writes each document message to the error stream as one prefixed line, with newlines turned into
 * spaces and the icon ignored.
 */
#include "cli/console_ui.h"

#include <algorithm>

namespace melvore::cli {

void ConsoleUi::showMessage(const std::string& text, MessageIcon) {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    m_err << "melvore-cli: " << line << '\n';
}

}  // namespace melvore::cli
