#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "dialogs/string_tuner.h"
#include "shell/command_table.h"
#include "shell/main_status_bar.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

constexpr NoteBit kRootE = 128;

// Presses a button or check box of the page by keyboard.
void pressButton(QDialog& dialog, const char* name, int times = 1) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    button->setFocus();
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(button, Qt::Key_Space);
    }
}

// Shows the sheet's tab whose caption is `caption`.
void showTab(QDialog& sheet, const QString& caption) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption) {
            tabs->setCurrentIndex(i);
        }
    }
}

}  // namespace

// The Tuning page of the Options sheet on the real window: the page opens on the document's
// tuning, and OK retunes the document, which searches its chord again.
class OptionsTuningTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    // Runs `step` on the Tuning page of the Options sheet; the step gets the sheet.
    bool onTuningPage(const std::function<bool(QDialog&)>& step) {
        const NextDialog next([&step](QDialog& sheet) {
            showTab(sheet, "Tuning");
            return step(sheet);
        });
        m_window->runCommand(cmd::kOptions);
        return next.passed();
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void okRetunesTheDocumentAndTheFingeringsFollow() {
        ChordDocument& doc = m_app->document();
        doc.chooseDirectoryChord(kRootE, 0, false);
        const int standardCount = doc.voicingCount();
        const NoteMask eMajor = doc.noteMask();
        m_midi->calls.clear();

        QVERIFY(onTuningPage([](QDialog& page) {
            pressButton(page, "openTuningButton", 5);  // A, C, D, E, G
            const bool openG = page.findChild<QLabel*>("openTuningName")->text() == "Open G";
            QTest::keyClick(&page, Qt::Key_Return);
            return openG;
        }));

        QCOMPARE(doc.tuning(), kNamedTunings[5].tuning);
        QVERIFY(doc.voicingCount() != standardCount);
        QCOMPARE(doc.noteMask(), eMajor);
        const QString status = m_window->findChild<MainStatusBar*>()->statusPane();
        QVERIFY2(status.contains("Open G (D G D G B D)") &&
                     status.contains(QString("Inv: %1 ").arg(doc.voicingCount())),
                 qPrintable(status));
        QVERIFY(m_midi->playedNotes().empty());  // retuning sounds nothing

        // The page opens on the tuning it set, and its string button sounds the D of the
        // 6th string with the document's velocity and duration.
        QVERIFY(onTuningPage([](QDialog& page) {
            pressButton(page, "sound6");
            return page.findChild<StringTuner*>("tuner6")->name() == "D";
        }));
        QCOMPARE(m_midi->playedNotes(), (std::vector<TimedNote>{{38, 64, 0, 2500}}));
    }

    void cancelChangesNothing() {
        ChordDocument& doc = m_app->document();
        doc.chooseDirectoryChord(kRootE, 0, false);
        const int count = doc.voicingCount();
        int told = 0;
        const Subscription watching = doc.subscribe([&told](Change) { ++told; });

        QVERIFY(onTuningPage([](QDialog& page) {
            pressButton(page, "openTuningButton");
            pressButton(page, "soundOnAdjust");
            QTest::keyClick(&page, Qt::Key_Escape);
            return !page.isVisible();
        }));
        QCOMPARE(doc.tuning(), kStandardTuning);
        QCOMPARE(doc.voicingCount(), count);
        QVERIFY(!m_app->settings()->soundStrings);
        QCOMPARE(told, 0);
    }

    void theSoundFlagIsKeptAndOpensThePageTicked() {
        QVERIFY(onTuningPage([](QDialog& page) {
            pressButton(page, "soundOnAdjust");
            QTest::keyClick(&page, Qt::Key_Return);
            return true;
        }));
        QVERIFY(m_app->settings()->soundStrings);
        QCOMPARE(m_app->document().tuning(), kStandardTuning);

        bool ticked = false;
        QVERIFY(onTuningPage([&ticked](QDialog& page) {
            ticked = page.findChild<QAbstractButton*>("soundOnAdjust")->isChecked();
            return true;
        }));
        QVERIFY(ticked);
    }

    void theScratchPadHasNoTuning() {
        m_app->document().toggleScratchPad();
        QVERIFY(onTuningPage([](QDialog& sheet) {
            return sheet.findChild<QAbstractButton*>("openTuningButton") == nullptr;
        }));
    }
};

QTEST_MAIN(OptionsTuningTest)
#include "options_tuning_qtest.moc"
