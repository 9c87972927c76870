/*
 * Translates table texts in context "Command"; nullptr gives empty.
 */
#include "shell/command.h"

#include <QCoreApplication>

namespace melvore {

QString commandText(const char* text) {
    return text == nullptr ? QString() : QCoreApplication::translate("Command", text);
}

}  // namespace melvore
