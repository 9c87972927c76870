/*
 * Installs a callback that sends each core (context, source) lookup through
 * QCoreApplication::translate and returns the result as std::string.
 */
#include "shell/core_translation.h"

#include <QCoreApplication>

#include "resources/translation.h"

namespace melvore {

void translateCoreTexts() {
    setTranslator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

}  // namespace melvore
