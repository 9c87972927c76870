#include "shell/window_translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// The translations are compiled into a static library, where nothing else refers to their
// resource: registering it here keeps the linker from dropping it. Outside the namespace, as
// the resource's own functions are.
static void registerTranslationsResource() {
    Q_INIT_RESOURCE(translations);
}

namespace melvore {

WindowTranslators::WindowTranslators(const QLocale& locale, const QString& folder) {
    registerTranslationsResource();
    // English is the source language: no file to look for, and none of Qt's that could
    // differ from its built-in texts.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        return;
    }
    m_programInstalled = m_program.load(locale, "melvore", "_", folder) &&
                         QCoreApplication::installTranslator(&m_program);
    if (m_programInstalled) {
        m_qtInstalled =
            m_qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&m_qt);
    }
}

WindowTranslators::~WindowTranslators() {
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qt);
    }
    if (m_programInstalled) {
        QCoreApplication::removeTranslator(&m_program);
    }
}

}  // namespace melvore
