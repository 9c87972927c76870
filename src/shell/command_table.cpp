/*
 * Expands the command rows twice: once into a named constant in cmd for each row, then into an
 * array of pointers in row order, which commandTable returns. The shared rules are defined first
 * so the rows' initialisers can name them. menuTitle turns a MainMenu value into its translated
 * title.
 */
#include "shell/command_table.h"

#include "document/chord_document.h"

namespace melvore {

namespace {

// The rules that more than one command follows.
bool inScratchPad(const ChordDocument& doc) {
    return doc.scratchPadMode();
}

bool outsideScratchPad(const ChordDocument& doc) {
    return !doc.scratchPadMode();
}

bool canGoBack(const ChordDocument& doc) {
    return doc.canGoBack();
}

bool canGoForward(const ChordDocument& doc) {
    return doc.canGoForward();
}

bool hasPageBefore(const ChordDocument& doc) {
    return doc.hasPageBefore();
}

bool hasPageAfter(const ChordDocument& doc) {
    return doc.hasPageAfter();
}

}  // namespace

namespace cmd {
// Each row becomes a const Command built from the row's braced designated initialisers.
#define MELVORE_COMMAND(name, ...) const Command name __VA_ARGS__;
#include "shell/command_rows.h"
#undef MELVORE_COMMAND
}  // namespace cmd

namespace {

const Command* const kCommandTable[] = {
#define MELVORE_COMMAND(name, ...) &cmd::name,
#include "shell/command_rows.h"
#undef MELVORE_COMMAND
};

}  // namespace

std::span<const Command* const> commandTable() {
    return kCommandTable;
}

QString menuTitle(MainMenu menu) {
    // In the order of MainMenu.
    static const char* const titles[] = {
        nullptr,
        QT_TRANSLATE_NOOP("Command", "&File"),
        QT_TRANSLATE_NOOP("Command", "&Edit"),
        QT_TRANSLATE_NOOP("Command", "&Search"),
        QT_TRANSLATE_NOOP("Command", "&View"),
        QT_TRANSLATE_NOOP("Command", "&Tools"),
        QT_TRANSLATE_NOOP("Command", "&Help"),
    };
    // Indexing by the enum's value relies on titles listing the menus in MainMenu's order. None
    // maps to nullptr, which gives an empty title.
    return commandText(titles[static_cast<int>(menu)]);
}

}  // namespace melvore
