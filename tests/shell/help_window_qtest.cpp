#include "shell/help_window.h"

#include <QTextBrowser>
#include <QtTest>

#include "shell/command_table.h"

namespace melvore {

// The user guide F1 opens: it explains every menu item and what the program does unseen.
class HelpWindowTest : public QObject {
    Q_OBJECT

    static QString guideText() {
        HelpWindow help(nullptr);
        auto* guide = help.findChild<QTextBrowser*>("guide");
        return guide != nullptr ? guide->toPlainText() : QString();
    }

private slots:
    void namesEveryMenuItem() {
        const QString guide = guideText();
        QStringList missing;
        for (const Command* command : commandTable()) {
            if (command->menu.text == nullptr) {
                continue;
            }
            const QString item = QString(command->menu.text).remove('&');
            if (!guide.contains(item)) {
                missing << item;
            }
        }
        QCOMPARE(missing, QStringList());
    }

    void explainsWhatHappensOutOfSight_data() {
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("note entry") << QStringList{"Notes", "Diagram", "Eraser", "Fret no."};
        QTest::newRow("the user directory's file")
            << QStringList{"Add Chord to User Directory", "UserDir.mv", "~/Documents"};
        QTest::newRow("what the update check sends")
            << QStringList{"Check Now", "Update search", "https", "30 seconds"};
        QTest::newRow("font filtering") << QStringList{"Filter fonts", "nine common text faces"};
    }
    void explainsWhatHappensOutOfSight() {
        QFETCH(QStringList, phrases);
        const QString guide = guideText();
        for (const QString& phrase : phrases) {
            QVERIFY2(guide.contains(phrase), qPrintable(phrase));
        }
    }
};

}  // namespace melvore

QTEST_MAIN(melvore::HelpWindowTest)
#include "help_window_qtest.moc"
