/*
 * Drives Tools > Tuning... on the real frame by keyboard alone: each test arms a NextDialog that
 * handles the page when it opens, runs cmd::kTuningPage, then checks the document, settings,
 * status bar and recorded MIDI calls. OK must retune the document and search its chord again,
 * Escape must leave everything unchanged, the sound-on-adjust tick must be kept in settings and
 * reopen ticked, and the scratch pad disables the command.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "dialogs/string_tuner.h"
#include "resources/command_ids.h"
#include "shell/main_status_bar.h"
#include "support/main_frame_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

constexpr NoteBit kRootE = 128;

// Presses a button or check box of the page by keyboard.
void pressButton(QDialog& dialog, const char* name, int times = 1) {
    // Looks the control up by object name and gives it focus so the Space key reaches it; each
    // Space is one click, so `times` clicks it that many times.
    auto* button = dialog.findChild<QAbstractButton*>(name);
    button->setFocus();
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(button, Qt::Key_Space);
    }
}

}  // namespace

// Tools > Tuning... on the real window: the page opens on the document's tuning, and OK
// retunes the document, which searches its chord again.
class TuningCommandTest : public melvore::test::MainFrameFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openFrame()); }
    void cleanup() { discardAll(); }

    void okRetunesTheDocumentAndTheFingeringsFollow() {
        CMvwinDoc& doc = m_app->document();
        doc.chooseDirectoryChord(kRootE, 0, false);
        const int standardCount = doc.voicingCount();
        const NoteMask eMajor = doc.noteMask();
        // Cleared so the check after OK can show that retuning itself sounds no note.
        m_midi->calls.clear();

        const NextDialog toOpenG([](QDialog& page) {
            pressButton(page, "openTuningButton", 5);  // A, C, D, E, G
            const bool openG = page.findChild<QLabel*>("openTuningName")->text() == "Open G";
            QTest::keyClick(&page, Qt::Key_Return);
            return openG;
        });
        m_frame->runCommand(cmd::kTuningPage);
        QVERIFY(toOpenG.passed());

        // Five presses of the open-tuning button leave the page on entry 5 of kNamedTunings, which
        // OK applies.
        QCOMPARE(doc.tuning(), kNamedTunings[5].tuning);
        // The chord is searched again in the new tuning, so its voicing count differs while its
        // notes stay those of the chord chosen first.
        QVERIFY(doc.voicingCount() != standardCount);
        QCOMPARE(doc.noteMask(), eMajor);
        const QString status = m_frame->findChild<MainStatusBar*>()->statusPane();
        // The status pane names the tuning with its string notes and gives the new voicing count
        // after "Inv: ".
        QVERIFY2(status.contains("Open G (D G D G B D)") &&
                     status.contains(QString("Inv: %1 ").arg(doc.voicingCount())),
                 qPrintable(status));
        QVERIFY(m_midi->calls.empty());

        // The page opens on the tuning it set, and its string button sounds the D of the
        // 6th string with the document's velocity and duration.
        const NextDialog reopened([](QDialog& page) {
            pressButton(page, "sound6");
            return page.findChild<StringTuner*>("tuner6")->name() == "D";
        });
        m_frame->runCommand(cmd::kTuningPage);
        QVERIFY(reopened.passed());
        // Only the string button sounded, so the recorder holds exactly one note.
        QCOMPARE(m_midi->playedNotes(), (std::vector<TimedNote>{{38, 64, 0, 2500}}));
    }

    void cancelChangesNothing() {
        CMvwinDoc& doc = m_app->document();
        doc.chooseDirectoryChord(kRootE, 0, false);
        const int count = doc.voicingCount();
        int told = 0;
        // Counts every change the document announces while subscribed; a cancelled page must
        // announce none.
        const Subscription watching = doc.subscribe([&told](Change) { ++told; });

        const NextDialog cancelled([](QDialog& page) {
            pressButton(page, "openTuningButton");
            pressButton(page, "soundOnAdjust");
            QTest::keyClick(&page, Qt::Key_Escape);
            // Escape rejects the page, so it is hidden once the key is handled.
            return !page.isVisible();
        });
        m_frame->runCommand(cmd::kTuningPage);
        QVERIFY(cancelled.passed());
        QCOMPARE(doc.tuning(), kStandardTuning);
        QCOMPARE(doc.voicingCount(), count);
        QVERIFY(!m_app->settings()->soundStrings);
        QCOMPARE(told, 0);
    }

    void theSoundFlagIsKeptAndOpensThePageTicked() {
        const NextDialog tick([](QDialog& page) {
            pressButton(page, "soundOnAdjust");
            QTest::keyClick(&page, Qt::Key_Return);
            return true;
        });
        m_frame->runCommand(cmd::kTuningPage);
        QVERIFY(tick.passed());
        // Only the tick changed, yet OK stores it in settings and leaves the tuning standard.
        QVERIFY(m_app->settings()->soundStrings);
        QCOMPARE(m_app->document().tuning(), kStandardTuning);

        bool ticked = false;
        const NextDialog reopened([&ticked](QDialog& page) {
            ticked = page.findChild<QAbstractButton*>("soundOnAdjust")->isChecked();
            return true;
        });
        m_frame->runCommand(cmd::kTuningPage);
        QVERIFY(reopened.passed());
        QVERIFY(ticked);
    }

    void theScratchPadHasNoTuning() {
        m_app->document().OnScratchPad();
        // On the scratch pad the command's action is disabled, so the page cannot be opened.
        QVERIFY(!m_frame->action(cmd::kTuningPage)->isEnabled());
    }
};

QTEST_MAIN(TuningCommandTest)
#include "tuning_command_qtest.moc"
