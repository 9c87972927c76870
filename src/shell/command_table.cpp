#include "shell/command_table.h"

#include <QCoreApplication>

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
    switch (menu) {
        case MainMenu::File:
            return QCoreApplication::translate("Command", "&File");
        case MainMenu::Edit:
            return QCoreApplication::translate("Command", "&Edit");
        case MainMenu::Search:
            return QCoreApplication::translate("Command", "&Search");
        case MainMenu::View:
            return QCoreApplication::translate("Command", "&View");
        case MainMenu::Tools:
            return QCoreApplication::translate("Command", "&Tools");
        case MainMenu::Help:
            return QCoreApplication::translate("Command", "&Help");
        case MainMenu::None:
            break;
    }
    return {};
}

}  // namespace melvore
