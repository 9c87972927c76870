#pragma once

#include <QString>
#include <span>

#include "shell/command.h"

namespace melvore {

// The commands by name, for their handlers and the tests: cmd::kBack and so on.
namespace cmd {
#define MELVORE_COMMAND(name, ...) extern const Command name;
#include "shell/command_rows.h"
#undef MELVORE_COMMAND
}  // namespace cmd

// Every command, in the order of the table's rows.
std::span<const Command* const> commandTable();

// The title of a menu of the menu bar, with "&" before its mnemonic letter.
QString menuTitle(MainMenu menu);

}  // namespace melvore
