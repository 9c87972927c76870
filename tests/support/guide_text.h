#pragma once

#include <QStringList>
#include <QTextBrowser>

#include "shell/command_table.h"
#include "shell/help_window.h"

namespace melvore::test {

// The user guide's text as the help window shows it for the current locale.
inline QString guideText() {
    HelpWindow help(nullptr);
    auto* guide = help.findChild<QTextBrowser*>("guide");
    return guide != nullptr ? guide->toPlainText() : QString();
}

// The menu items, as the installed translation names them and without their "&", that `text`
// never mentions.
inline QStringList menuItemsMissingFrom(const QString& text) {
    QStringList missing;
    for (const Command* command : commandTable()) {
        if (command->menu.text != nullptr) {
            const QString item = commandText(command->menu.text).remove('&');
            if (!text.contains(item)) {
                missing << item;
            }
        }
    }
    return missing;
}

}  // namespace melvore::test
