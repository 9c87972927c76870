/*
 * Tests runScratchPadAttributes, the dialog that edits one scratch pad entry, on the real window.
 * init puts two identical G major entries in the pad and subscribes to the document's change
 * notices, and cleanup clears that subscription before discarding the window. runAttributes arms a
 * NextDialog before the call and waits for the dialog to become the active window so keyboard
 * input reaches it. Only then does it run the test's step. The tests compare the stored entry, the
 * pad's page title and changed flag, the pageTitle setting and the notices received.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <vector>

#include "shell/scratch_pad_attributes.h"
#include "support/keyboard.h"
#include "support/main_window_fixture.h"

using namespace melvore;
using melvore::test::NextDialog;
using melvore::test::pressByKeyboard;
using melvore::test::tabTo;

namespace {

// G major at the nut, as Copy to Scratch Pad leaves it: 3 2 0 0 0 3, 6th string first.
ScratchPadEntry gMajor() {
    ScratchPadEntry entry;
    // Indexed 1st string first: index 4 holds the 5th string at fret 2 and index 5 the 6th string
    // at fret 3.
    entry.stringFret = {3, 0, 0, 0, 2, 3};
    entry.showTitle = true;
    entry.upperTitle = "G major_1";
    return entry;
}

}  // namespace

class ScratchPadAttributesTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }

    // Runs the command on entry `entry` with `step` in the dialog, listening to the document.
    bool runAttributes(int entry, std::function<bool(QDialog&)> step) {
        // If the dialog never becomes the active window, qWaitFor returns false, the step is not
        // run, and passed() reports failure.
        const NextDialog dialog([step = std::move(step)](QDialog& shown) {
            shown.activateWindow();
            return QTest::qWaitFor([&shown] { return QApplication::activeWindow() == &shown; }) &&
                   step(shown);
        });
        runScratchPadAttributes(m_window, doc(), m_app->settings(), entry);
        return dialog.passed();
    }

    // Receives every notice sent while a test runs; init clears it, so notices left from an
    // earlier test do not count.
    std::vector<Change> m_changes;
    Subscription m_watching;

private slots:
    void init() {
        QVERIFY(openWindow());
        // Two entries let entry 1 be edited while entry 0 is checked as untouched, and make index
        // 2 out of range.
        doc().changeScratchPad([](ScratchPad& pad) {
            pad.append(gMajor());
            pad.append(gMajor());
        });
        m_changes.clear();
        m_watching = doc().subscribe([this](Change change) { m_changes.push_back(change); });
    }
    void cleanup() {
        m_watching = {};
        discardAll();
    }

    void okStoresWhatWasEditedByKeyboard() {
        const bool showPageTitle = m_app->settings()->pageTitle;
        QVERIFY(runAttributes(1, [](QDialog& dialog) {
            // Typing starts in the field that has focus when the dialog opens, the upper title, so
            // End and " open" append to "G major_1".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClicks(QApplication::focusWidget(), " open");
            if (!pressByKeyboard(dialog.findChild<QCheckBox*>("showPageTitle")) ||
                !tabTo(dialog.findChild<QLineEdit*>("pageTitle"))) {
                return false;
            }
            QTest::keyClicks(QApplication::focusWidget(), "Songs");
            // The 5th string from the 2nd fret to the 3rd, fingers 3 and thumb, an X.
            if (!tabTo(dialog.findChild<QRadioButton*>("row4_3"))) {
                return false;
            }
            // Down moves the 5th string's choice one row on, from fret 2 to 3, which stringFret
            // index 4 then shows.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            if (!pressByKeyboard(dialog.findChild<QCheckBox*>("xMark5")) ||
                !tabTo(dialog.findChild<QSpinBox*>("finger5"))) {
                return false;
            }
            QTest::keyClicks(QApplication::focusWidget(), "3");
            if (!tabTo(dialog.findChild<QSpinBox*>("finger0"))) {
                return false;
            }
            QTest::keyClicks(QApplication::focusWidget(), "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return dialog.result() == QDialog::Accepted;
        }));

        const ScratchPadEntry& entry = doc().scratchPad().entry(1);
        QCOMPARE(entry.upperTitle, std::string("G major_1 open"));
        QCOMPARE(entry.stringFret, (std::array<std::uint16_t, 6>{3, 0, 0, 0, 3, 3}));
        QCOMPARE(entry.fingerWord, 0x00600160u);
        QVERIFY(doc().scratchPad().entry(0) == gMajor());
        QCOMPARE(doc().scratchPad().pageTitle(), std::string("Songs"));
        QCOMPARE(doc().scratchPad().editPageTitle(), std::string("Songs"));
        QVERIFY(doc().scratchPad().changed());
        // Pressing showPageTitle once flips the setting, whatever it was before the dialog.
        QCOMPARE(m_app->settings()->pageTitle, !showPageTitle);
        // One notice for the whole command, with the scratch pad and the setting in it.
        QCOMPARE(m_changes.size(), std::size_t(1));
        QVERIFY(any(m_changes[0], Change::ScratchPad));
        QVERIFY(any(m_changes[0], Change::Settings));
    }

    void okWithoutEditsAndCancelChangeNothing_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // In the OK case the edits are undone before Return, so accepting values equal to the stored
    // ones must store nothing, leave the pad unchanged and send no notice.
    void okWithoutEditsAndCancelChangeNothing() {
        QFETCH(bool, ok);
        const bool showPageTitle = m_app->settings()->pageTitle;
        QVERIFY(runAttributes(0, [ok](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("lowerTitle"), "edited");
            dialog.findChild<QRadioButton*>("row0_0")->click();
            if (ok) {
                dialog.findChild<QLineEdit*>("lowerTitle")->clear();
                dialog.findChild<QRadioButton*>("row0_4")->click();
            }
            QTest::keyClick(QApplication::focusWidget(), ok ? Qt::Key_Return : Qt::Key_Escape);
            return dialog.result() == (ok ? QDialog::Accepted : QDialog::Rejected);
        }));
        QVERIFY(doc().scratchPad().entry(0) == gMajor());
        QVERIFY(!doc().scratchPad().changed());
        QCOMPARE(m_app->settings()->pageTitle, showPageTitle);
        QVERIFY(m_changes.empty());
    }

    void noDialogForAMissingEntry() {
        const NextDialog dialog([](QDialog&) { return true; });
        // Index 2 is one past the two entries and -1 is below them; neither call may open a
        // dialog.
        runScratchPadAttributes(m_window, doc(), m_app->settings(), 2);
        runScratchPadAttributes(m_window, doc(), m_app->settings(), -1);
        QVERIFY(!dialog.passed());
    }
};

QTEST_MAIN(ScratchPadAttributesTest)
#include "scratch_pad_attributes_qtest.moc"
