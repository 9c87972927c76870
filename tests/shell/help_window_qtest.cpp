#include <QtTest>

#include "support/guide_text.h"

namespace melvore {

// The user guide F1 opens: it explains every menu item and what the program does unseen.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The English guide, whatever the locale the tests run in.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void namesEveryMenuItem() {
        QCOMPARE(test::menuItemsMissingFrom(test::guideText()), QStringList());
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
        const QString guide = test::guideText();
        for (const QString& phrase : phrases) {
            QVERIFY2(guide.contains(phrase), qPrintable(phrase));
        }
    }
};

}  // namespace melvore

QTEST_MAIN(melvore::HelpWindowTest)
#include "help_window_qtest.moc"
