#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "dialogs/bounded_number_edit.h"
#include "dialogs/options_dialog.h"
#include "shell/command_table.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"
#include "version.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

QStringList tabTexts(QDialog& sheet) {
    QStringList texts;
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        texts << tabs->tabText(i);
    }
    return texts;
}

void showTab(QDialog& sheet, const QString& text) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i).startsWith(text)) {
            tabs->setCurrentIndex(i);
        }
    }
}

QString shownTab(QDialog& sheet) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    return tabs->tabText(tabs->currentIndex());
}

template <typename Control>
Control* control(QDialog& sheet, const QString& text) {
    for (auto* found : sheet.findChildren<Control*>()) {
        if (found->text() == text) {
            return found;
        }
    }
    return nullptr;
}

BoundedNumberEdit* numberEdit(QDialog& sheet, const QString& name) {
    for (auto* edit : sheet.findChildren<BoundedNumberEdit*>()) {
        if (edit->accessibleName() == name) {
            return edit;
        }
    }
    return nullptr;
}

// Types `text` over the edit's contents.
void typeInto(BoundedNumberEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

// The Options sheet as the Tools menu opens it on the running program.
class OptionsCommandTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    // Runs the Options command with `step` on the sheet.
    bool withSheet(const std::function<bool(QDialog&)>& step) {
        NextDialog next(step);
        m_frame->runCommand(cmd::kOptions);
        return next.passed();
    }

private slots:
    void init() { QVERIFY(openFrame()); }
    void cleanup() { discardAll(); }

    void theScratchPadViewHidesGeneralAndTuning() {
        QVERIFY(withSheet([](QDialog& sheet) {
            return sheet.windowTitle() == "Options" &&
                   tabTexts(sheet) == QStringList{"Display", "General", "Tuning",  "Scratch Pad",
                                                  "HTML",    "Sound",   "MIDI Out"};
        }));
        m_app->document().toggleScratchPad();
        QVERIFY(withSheet([](QDialog& sheet) {
            return tabTexts(sheet) ==
                   QStringList{"Display", "Scratch Pad", "HTML", "Sound", "MIDI Out"};
        }));
    }

    void theSheetReopensOnItsLastPagePerViewKind() {
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "Sound");
            return true;
        }));
        m_app->document().toggleScratchPad();
        QVERIFY(withSheet([](QDialog& sheet) { return shownTab(sheet) == "Display"; }));
        m_app->document().toggleScratchPad();
        QVERIFY(withSheet([](QDialog& sheet) { return shownTab(sheet) == "Sound"; }));
    }

    void aNewerPublishedVersionMarksTheGeneralTab() {
        m_app->settings().change(
            [](SettingsRecord& record) { record.versionAtLastCheck = kVersionNumber + 1; });
        QVERIFY(withSheet([](QDialog& sheet) {
            auto* tabs = sheet.findChild<QTabWidget*>();
            return tabs->tabText(1) == "General*" &&
                   tabs->tabBar()->tabTextColor(1) == sheet.palette().color(QPalette::Highlight);
        }));
    }

    void theBufferSizeIsRefusedOutsideItsRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("5") << "5" << false;
        QTest::newRow("201") << "201" << false;
        QTest::newRow("10") << "10" << true;
        QTest::newRow("200") << "200" << true;
    }

    void theBufferSizeIsRefusedOutsideItsRange() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        bool refused = false;
        QVERIFY(withSheet([&](QDialog& sheet) {
            showTab(sheet, "General");
            typeInto(numberEdit(sheet, "Buffer size"), typed);
            NextDialog message([&](QDialog& box) {
                refused = qobject_cast<QMessageBox*>(&box) != nullptr &&
                          static_cast<QMessageBox&>(box).text().contains("between 10 and 200");
                return refused;
            });
            sheet.accept();
            return sheet.isVisible() != accepted;
        }));
        QCOMPARE(refused, !accepted);
        QCOMPARE(m_app->settings()->historyBufferSize, accepted ? typed.toInt() : 50);
    }

    void untickingIncludeHistoryEmptiesIt() {
        ChordDocument& doc = m_app->document();
        doc.chooseDirectoryChord(1, 0, false);
        doc.chooseDirectoryChord(2, 0, false);
        QVERIFY(doc.history().size() > 0);
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "General");
            control<QCheckBox>(sheet, "Include History")->click();
            sheet.accept();
            return true;
        }));
        QCOMPARE(doc.history().size(), 0);
        QVERIFY(!m_app->settings()->includeHistory);
    }

    void applyTakesTheDisplayAndSpanValues() {
        QVERIFY(m_app->settings()->regularSpan() == false);
        QVERIFY(withSheet([](QDialog& sheet) {
            control<QCheckBox>(sheet, "Notes Colour")->click();
            control<QCheckBox>(sheet, "Notes on frets")->click();
            showTab(sheet, "General");
            control<QCheckBox>(sheet, "Reduced Span")->click();
            auto* apply = control<QPushButton>(sheet, "&Apply");
            apply->click();
            return !apply->isEnabled();
        }));
        QVERIFY(m_app->settings()->noColour);
        QVERIFY(m_app->settings()->noteFret);
        QVERIFY(m_app->settings()->regularSpan());
    }

    void cancelChangesNothing() {
        const SettingsRecord before = m_app->settings().record();
        QVERIFY(withSheet([](QDialog& sheet) {
            control<QCheckBox>(sheet, "Notes Colour")->click();
            sheet.reject();
            return true;
        }));
        QVERIFY(m_app->settings().record() == before);
    }

    void setAllChordTitlesHidesEveryTitle() {
        ChordDocument& doc = m_app->document();
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "Scratch Pad");
            return !control<QCheckBox>(sheet, "Set All Chord Titles in\nActive Scratch Pad")
                        ->isEnabled();
        }));
        doc.changeScratchPad([](ScratchPad& pad) {
            ScratchPadEntry shown;
            shown.showTitle = true;
            pad.append(shown);
            pad.append(shown);
        });
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "Scratch Pad");
            control<QCheckBox>(sheet, "Set All Chord Titles in\nActive Scratch Pad")->click();
            control<QRadioButton>(sheet, "Hide")->click();
            control<QRadioButton>(sheet, "Right")->click();
            sheet.accept();
            return true;
        }));
        for (const ScratchPadEntry& entry : doc.scratchPad().entries()) {
            QVERIFY(!entry.showTitle);
        }
        QCOMPARE(m_app->settings()->chordTitleJustify, TitleJustification::Right);
    }
};

QTEST_MAIN(OptionsCommandTest)
#include "options_command_qtest.moc"
