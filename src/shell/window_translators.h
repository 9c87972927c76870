#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace melvore {

// The translators of the window's texts for one language: the program's own (melvore_<lang>.qm,
// embedded under :/translations) and Qt's for its standard dialogs and buttons, from Qt's
// translations folder. Installed while the object lives. A translation that is missing or does
// not load leaves its texts English, without a message: the program must start whatever its
// language files look like.
class WindowTranslators {
public:
    explicit WindowTranslators(const QLocale& locale,
                               const QString& folder = QStringLiteral(":/translations"));
    ~WindowTranslators();
    WindowTranslators(const WindowTranslators&) = delete;
    WindowTranslators& operator=(const WindowTranslators&) = delete;

    // Whether the program's own texts are translated.
    bool translated() const { return m_programInstalled; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};

}  // namespace melvore
