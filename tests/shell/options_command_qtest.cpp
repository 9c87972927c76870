/*
 * Opens the Options sheet through the kOptions command and checks its tabs and the ranges its
 * controls offer against the settings table. It also checks what OK, Apply and Cancel write to the
 * settings and the document, how many change notifications follow, and which program the recording
 * MIDI output last received. Every test goes through withSheet, which arms a NextDialog handler
 * and then runs the command; the handler works the sheet, and its bool result decides passed().
 * Controls are found by visible text, accessible name or object name.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/bounded_number_edit.h"
#include "dialogs/options_dialog.h"
#include "dialogs/sheet_page.h"
#include "shell/command_table.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"
#include "version.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

QStringList tabTexts(QDialog& sheet) {
    QStringList texts;
    // The first tab widget found is read, and the sheet is expected to have one.
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        texts << tabs->tabText(i);
    }
    return texts;
}

void showTab(QDialog& sheet, const QString& text) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        // Prefix match, and every tab is visited, so the last match wins: "General" also selects a
        // tab shown as "General*".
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
    // The text must match exactly, mnemonic ampersand included, so Apply is looked up as "&Apply";
    // the first match wins, and nullptr means none matched.
    for (auto* found : sheet.findChildren<Control*>()) {
        if (found->text() == text) {
            return found;
        }
    }
    return nullptr;
}

BoundedNumberEdit* numberEdit(QDialog& sheet, const QString& name) {
    for (auto* edit : sheet.findChildren<BoundedNumberEdit*>()) {
        // Matched by accessible name, not by label text.
        if (edit->accessibleName() == name) {
            return edit;
        }
    }
    return nullptr;
}

// The lowest and highest value the control named `name` on the page captioned `caption` lets
// the user choose: a number edit's range, a scroll bar's ends, a list's items or the ids of a
// group of choices.
std::optional<std::pair<int, int>> boundsOf(QDialog& sheet, const QString& caption,
                                            const QString& name) {
    QWidget* page = nullptr;
    for (auto* found : sheet.findChildren<SheetPage*>()) {
        // Pages are matched by accessible name, and the last match is kept; with no match the
        // result is empty.
        if (found->accessibleName() == caption) {
            page = found;
        }
    }
    if (page == nullptr) {
        return std::nullopt;
    }
    // Descendants are tried in findChildren order, and the first control whose name matches
    // decides the kind of bounds.
    for (auto* widget : page->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<BoundedNumberEdit*>(widget);
            edit != nullptr && edit->accessibleName() == name) {
            return std::pair(edit->range().lowest, edit->range().highest);
        }
        if (auto* bar = qobject_cast<QScrollBar*>(widget);
            bar != nullptr && bar->accessibleName() == name) {
            return std::pair(bar->minimum(), bar->maximum());
        }
        if (auto* list = qobject_cast<QComboBox*>(widget);
            list != nullptr && list->accessibleName() == name) {
            // A list offers its item indices: five items give (0, 4), and an empty list gives (0,
            // -1).
            return std::pair(0, list->count() - 1);
        }
        auto* group = qobject_cast<QGroupBox*>(widget);
        const auto choices =
            group != nullptr ? group->findChildren<QRadioButton*>() : QList<QRadioButton*>();
        // A group counts only if it holds radio buttons and its title equals `name`.
        if (!choices.isEmpty() && group->title() == name) {
            std::vector<int> ids;
            for (auto* choice : choices) {
                ids.push_back(choice->group()->id(choice));
            }
            // Ids 0, 1 and 2 give (0, 2); the ids need not be consecutive, because only the ends
            // count.
            const auto [lowest, highest] = std::ranges::minmax(ids);
            return std::pair(lowest, highest);
        }
    }
    return std::nullopt;
}

// Types `text` over the edit's contents.
void typeInto(BoundedNumberEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting everything first makes the typed text replace the contents instead of adding to
    // them.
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
        // Armed before the command runs, so it is already waiting when the sheet opens.
        NextDialog next(step);
        m_window->runCommand(cmd::kOptions);
        return next.passed();
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void theScratchPadViewHidesGeneralAndTuning() {
        QVERIFY(withSheet([](QDialog& sheet) {
            // Seven pages in the normal view.
            return sheet.windowTitle() == "Options" &&
                   tabTexts(sheet) == QStringList{"Display", "General", "Tuning",  "Scratch Pad",
                                                  "HTML",    "Sound",   "MIDI Out"};
        }));
        m_app->document().toggleScratchPad();
        QVERIFY(withSheet([](QDialog& sheet) {
            // General and Tuning drop out in the scratch pad view, leaving five pages in the same
            // order.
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
        // The scratch pad view keeps its own last page, still Display here, while the normal view
        // returns to Sound.
        QVERIFY(withSheet([](QDialog& sheet) { return shownTab(sheet) == "Display"; }));
        m_app->document().toggleScratchPad();
        QVERIFY(withSheet([](QDialog& sheet) { return shownTab(sheet) == "Sound"; }));
    }

    void aNewerPublishedVersionMarksTheGeneralTab() {
        // One above the program's own version number, as if a newer one had been found at the last
        // check.
        m_app->settings().change(
            [](SettingsRecord& record) { record.versionAtLastCheck = kVersionNumber + 1; });
        QVERIFY(withSheet([](QDialog& sheet) {
            auto* tabs = sheet.findChild<QTabWidget*>();
            // Index 1 is General in the normal view; it gains an asterisk and the palette's
            // highlight colour.
            return tabs->tabText(1) == "General*" &&
                   tabs->tabBar()->tabTextColor(1) == sheet.palette().color(QPalette::Highlight);
        }));
    }

    // A control that a setting's range bounds offers that range, so that the settings table
    // alone decides it.
    void everyBoundedControlOffersItsSettingsRange_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // Each row is named after its control and carries the lowest and highest values that
        // rangeOf reads for the setting.
        const auto row = [](const char* page, const char* control, const SettingRange& range) {
            QTest::newRow(control)
                << QString(page) << QString(control) << range.lowest << range.highest;
        };
        using R = SettingsRecord;
        row("General", "Buffer size", rangeOf(&R::historyBufferSize));
        row("General", "Days between checks", rangeOf(&R::checkIntervalDays));
        row("Scratch Pad", "Justification", rangeOf(&R::chordTitleJustify));
        row("HTML", "Melvore Html Font", rangeOf(&R::htmlFontIndex));
        row("Sound", "Velocity", rangeOf(&R::velocity));
        row("Sound", "Note Duration", rangeOf(&R::duration));
        row("Sound", "Note Separation", rangeOf(&R::separation));
    }

    void everyBoundedControlOffersItsSettingsRange() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        std::optional<std::pair<int, int>> bounds;
        // The bounds are carried out of the handler because QCOMPARE returns from a void test
        // function and cannot be used inside the bool lambda.
        QVERIFY(withSheet([&](QDialog& sheet) {
            showTab(sheet, page);
            bounds = boundsOf(sheet, page, control);
            // Not finding the page or the control fails the handler, so the dereferences below run
            // only with a value.
            return bounds.has_value();
        }));
        QCOMPARE(bounds->first, lowest);
        QCOMPARE(bounds->second, highest);
    }

    // However many pages changed, their subscribers hear of it once, with every setting that
    // changed, so that they redo their work once.
    void okOrApplyTellsTheChangesOfEveryPageOnce_data() {
        QTest::addColumn<QString>("button");
        // Apply's text carries its mnemonic ampersand.
        QTest::newRow("OK") << "OK";
        QTest::newRow("Apply") << "&Apply";
    }

    void okOrApplyTellsTheChangesOfEveryPageOnce() {
        QFETCH(QString, button);
        // The MIDI Out page would otherwise choose the first device and change the name.
        m_app->settings().change([](SettingsRecord& record) { record.midiOutputName = "Synth"; });
        std::vector<std::vector<std::string>> told;
        // Held until the test ends; each notification adds one list of the setting names it
        // carried, so the number of lists is the number of notifications.
        const Subscription watching =
            m_app->settings().subscribe([&told](const ChangedSettings& changed) {
                std::vector<std::string>& names = told.emplace_back();
                for (const SettingDescriptor* setting : changed.settings()) {
                    names.emplace_back(setting->name);
                }
            });
        QVERIFY(withSheet([&button](QDialog& sheet) {
            // Four changes on four pages: Display, General, HTML and Sound.
            control<QCheckBox>(sheet, "Notes on frets")->click();
            showTab(sheet, "General");
            control<QCheckBox>(sheet, "Include History")->click();
            showTab(sheet, "HTML");
            control<QCheckBox>(sheet, "Incl. Language tag")->click();
            showTab(sheet, "Sound");
            // Found by object name; setValue emits valueChanged just as a user's move would.
            sheet.findChild<QScrollBar*>("velocity")->setValue(100);
            control<QPushButton>(sheet, button)->click();
            return true;
        }));
        // One notification covers all four pages, not one per page.
        QCOMPARE(told.size(), std::size_t{1});
        // The names arrive in this order, which is not the order the controls were changed in.
        QCOMPARE(told.front(),
                 (std::vector<std::string>{"vel", "notefret", "inc_his", "html_lang"}));
    }

    void theBufferSizeIsRefusedOutsideItsRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // 5 and 201 lie just outside the range 10 to 200; 10 and 200 are its ends.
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
            // Armed before accept, so a refusal message, if one appears, is caught and checked for
            // the range text.
            NextDialog message([&](QDialog& box) {
                refused = qobject_cast<QMessageBox*>(&box) != nullptr &&
                          static_cast<QMessageBox&>(box).text().contains("between 10 and 200");
                return refused;
            });
            sheet.accept();
            // Accepted, the sheet closes; refused, it stays open. Either way this is true when the
            // outcome matches the row.
            return sheet.isVisible() != accepted;
        }));
        QCOMPARE(refused, !accepted);
        // A refused value leaves the setting at 50, the value it holds when the test starts.
        QCOMPARE(m_app->settings()->historyBufferSize, accepted ? typed.toInt() : 50);
    }

    void untickingIncludeHistoryEmptiesIt() {
        ChordDocument& doc = m_app->document();
        // Two chords are chosen in turn so that the history has entries.
        doc.chooseDirectoryChord(1, 0, false);
        doc.chooseDirectoryChord(2, 0, false);
        QVERIFY(doc.history().size() > 0);
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "General");
            // Include History starts ticked, so one click unticks it.
            control<QCheckBox>(sheet, "Include History")->click();
            sheet.accept();
            return true;
        }));
        QCOMPARE(doc.history().size(), 0);
        QVERIFY(!m_app->settings()->includeHistory);
    }

    void applyTakesTheDisplayAndSpanValues() {
        // Reduced Span is clicked once below, which turns regularSpan() from false to true.
        QVERIFY(m_app->settings()->regularSpan() == false);
        QVERIFY(withSheet([](QDialog& sheet) {
            // These three are on the page the sheet opens on, so no tab is chosen first.
            control<QCheckBox>(sheet, "Notes Colour")->click();
            control<QCheckBox>(sheet, "Notes on frets")->click();
            control<QCheckBox>(sheet, "Slash names")->click();
            showTab(sheet, "General");
            control<QCheckBox>(sheet, "Reduced Span")->click();
            auto* apply = control<QPushButton>(sheet, "&Apply");
            apply->click();
            // Apply disables itself once the changes are taken.
            return !apply->isEnabled();
        }));
        QVERIFY(m_app->settings()->noColour);
        QVERIFY(m_app->settings()->noteFret);
        QVERIFY(m_app->settings()->slashNames);
        QVERIFY(m_app->settings()->regularSpan());
    }

    void playerShapesOnTheDisplayPageRefindTheFingerings() {
        ChordDocument& doc = m_app->document();
        doc.chooseDirectoryChord(8, 0, false);  // C major
        // Each pass toggles Player shapes once: the first pass turns it on, the second turns it
        // off again.
        for (const bool player : {true, false}) {
            QVERIFY(withSheet([](QDialog& sheet) {
                auto* box = control<QCheckBox>(sheet, "Player shapes");
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
                sheet.accept();
                return true;
            }));
            QCOMPARE(m_app->settings()->playerShapes, player);
            // With player shapes on, frets[5] of the first fingering becomes kNotPlayed; with them
            // off, it is 0 again.
            QCOMPARE(doc.voicing(0).frets[5], player ? kNotPlayed : std::uint8_t{0});
        }
    }

    void cancelChangesNothing() {
        // The whole record is copied and compared, so any setting written on Cancel fails the
        // test.
        const SettingsRecord before = m_app->settings().record();
        QVERIFY(withSheet([](QDialog& sheet) {
            control<QCheckBox>(sheet, "Notes Colour")->click();
            sheet.reject();
            return true;
        }));
        QVERIFY(m_app->settings().record() == before);
    }

    // Whatever the Sound page tried out, the device ends on the instrument the settings hold.
    void soundTheDeviceEndsOnTheAppliedInstrument_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("instrument");
        // Rows that apply after End expect 3127; rows that only test another instrument expect
        // 3025, the value the settings keep.
        QTest::newRow("Apply, Cancel") << QStringList{"End", "Apply", "Cancel"} << 3127;
        QTest::newRow("Apply, Test another, Cancel")
            << QStringList{"End", "Apply", "Home", "Test", "Cancel"} << 3127;
        QTest::newRow("Test another, back, OK")
            << QStringList{"End", "Test", "Default", "OK"} << 3025;
        QTest::newRow("Test another, Cancel") << QStringList{"End", "Test", "Cancel"} << 3025;
    }

    void soundTheDeviceEndsOnTheAppliedInstrument() {
        QFETCH(QStringList, steps);
        QFETCH(int, instrument);
        // The MIDI Out page would otherwise choose the first device and change the name.
        m_app->settings().change([](SettingsRecord& record) { record.midiOutputName = "Synth"; });
        QVERIFY(withSheet([&steps](QDialog& sheet) {
            showTab(sheet, "Sound");
            auto* instruments = sheet.findChild<QComboBox*>("instrumentList");
            for (const QString& step : steps) {
                if (step == "End" || step == "Home") {
                    instruments->setFocus();
                    QTest::keyClick(instruments, step == "End" ? Qt::Key_End : Qt::Key_Home);
                } else if (step == "Test" || step == "Default") {
                    // Test and Default map to the buttons named testButton and defaultButton.
                    sheet.findChild<QPushButton*>(step.toLower() + "Button")->click();
                } else if (step == "Cancel") {
                    sheet.reject();
                } else {
                    // Any other step is Apply, looked up as "&Apply", or OK.
                    control<QPushButton>(sheet, step == "Apply" ? "&Apply" : "OK")->click();
                }
            }
            return true;
        }));
        QCOMPARE(m_app->settings()->instrument, instrument);
        // Searched from the end, so only the last program change counts.
        const auto lastProgram = std::find_if(
            m_midi->calls.rbegin(), m_midi->calls.rend(),
            [](const auto& call) { return call.kind == RecordingMidiOut::Call::Kind::SetProgram; });
        QVERIFY(lastProgram != m_midi->calls.rend());
        // The device program is the instrument less 3000: 3127 gives 127.
        QCOMPARE(lastProgram->value, instrument - 3000);
    }

    void soundDefaultOffersApplyForTheInstrumentAlone() {
        // Set away from 3025, so pressing Default is a real change.
        m_app->settings().change([](SettingsRecord& record) { record.instrument = 3127; });
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "Sound");
            auto* apply = control<QPushButton>(sheet, "&Apply");
            const bool disabledBefore = !apply->isEnabled();
            sheet.findChild<QPushButton*>("defaultButton")->click();
            // Apply starts disabled, and Default alone enables it.
            return disabledBefore && apply->isEnabled();
        }));
    }

    void setAllChordTitlesHidesEveryTitle() {
        ChordDocument& doc = m_app->document();
        QVERIFY(withSheet([](QDialog& sheet) {
            // With an empty scratch pad the option is disabled.
            showTab(sheet, "Scratch Pad");
            return !control<QCheckBox>(sheet, "Set All Chord Titles in\nActive Scratch Pad")
                        ->isEnabled();
        }));
        doc.changeScratchPad([](ScratchPad& pad) {
            ScratchPadEntry shown;
            // Two entries that show their titles, for the option to hide.
            shown.showTitle = true;
            pad.append(shown);
            pad.append(shown);
        });
        QVERIFY(withSheet([](QDialog& sheet) {
            showTab(sheet, "Scratch Pad");
            // The caption holds a line break, which the exact-text lookup must match.
            control<QCheckBox>(sheet, "Set All Chord Titles in\nActive Scratch Pad")->click();
            control<QRadioButton>(sheet, "Hide")->click();
            control<QRadioButton>(sheet, "Right")->click();
            sheet.accept();
            return true;
        }));
        for (const ScratchPadEntry& entry : doc.scratchPad().entries()) {
            QVERIFY(!entry.showTitle);
        }
        // The Right choice in the Justification group is saved as TitleJustification::Right.
        QCOMPARE(m_app->settings()->chordTitleJustify, TitleJustification::Right);
    }
};

QTEST_MAIN(OptionsCommandTest)
#include "options_command_qtest.moc"
