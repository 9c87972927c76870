/*
 * Runs the main window under a German locale. init installs WindowTranslators and the core texts
 * before each test, and cleanup undoes both and restores the system locale. The checks cover the
 * menu titles, the options dialog's tabs and buttons, accelerator clashes on each dialog page, and
 * Qt's standard button texts. They also cover the core's error messages, the German guide, and the
 * silent fall back to English when the translation file is missing or broken. clashingAccelerators
 * and controlTexts collect the texts those checks compare.
 */
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/edge_error.h"
#include "resources/translation.h"
#include "shell/command_table.h"
#include "shell/core_translation.h"
#include "shell/main_window.h"
#include "shell/window_translators.h"
#include "support/dialog_commands.h"
#include "support/guide_text.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

// The accelerator letters marked with & in `texts` that more than one of them claims.
QStringList clashingAccelerators(const QStringList& texts) {
    // Matches "&" followed by a character that is neither "&" nor white space. "&&" pairs are
    // removed first, so literal ampersands do not count.
    static const QRegularExpression marked("&([^&\\s])");
    QMultiMap<QString, QString> owners;
    for (const QString& text : texts) {
        // Only the first marked letter of each text counts. For example, "E&xtras" claims "x".
        const QRegularExpressionMatch match = marked.match(QString(text).replace("&&", ""));
        if (match.hasMatch()) {
            // Letters are lower-cased, so "&A" and "&a" count as the same accelerator.
            owners.insert(match.captured(1).toLower(), text);
        }
    }
    QStringList clashes;
    for (const QString& letter : owners.uniqueKeys()) {
        // A clash line lists the letter and every text that claims it, such as "d: &Datei /
        // &Drucken".
        if (owners.count(letter) > 1) {
            clashes << letter + ": " + QStringList(owners.values(letter)).join(" / ");
        }
    }
    return clashes;
}

// The texts of the controls the user reaches on the shown part of `root`.
QStringList controlTexts(QWidget* root) {
    QStringList texts;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Widgets hidden relative to root are skipped, so a tab page that is not current adds no
        // texts.
        if (!widget->isVisibleTo(root)) {
            continue;
        }
        // Only buttons, labels and group box titles are collected.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts << group->title();
        }
    }
    return texts;
}

}  // namespace

// The window under a German locale: the program's own translation, Qt's for its standard
// buttons, the core's texts and the German user guide.
class GermanTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        // Created before openWindow in each test, so the window is built already translated.
        m_translators = std::make_unique<WindowTranslators>(kGerman);
        translateCoreTexts();
    }

    void cleanup() {
        // Windows are discarded before the translators go, and the core translator is cleared
        // before they are destroyed.
        discardAll();
        setTranslator({});
        m_translators.reset();
        // Later tests and data rows start from the system locale again.
        QLocale::setDefault(QLocale::system());
    }

    void theMenusAreGermanWithOneLetterEachPerMenu() {
        // True only when the German translation was loaded.
        QVERIFY(m_translators->translated());
        QVERIFY(openWindow());
        QStringList titles;
        for (QAction* menu : m_window->menuBar()->actions()) {
            titles << menu->text();
            QStringList items;
            // Each menu's items are checked on their own, so a letter may repeat across menus but
            // not within one.
            for (QAction* item : menu->menu()->actions()) {
                items << item->text();
            }
            QVERIFY2(clashingAccelerators(items).isEmpty(),
                     qPrintable(clashingAccelerators(items).join("; ")));
        }
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Suchen", "&Ansicht", "E&xtras",
                                      "&Hilfe"}));
        QVERIFY(clashingAccelerators(titles).isEmpty());
    }

    void theOptionsDialogIsGerman() {
        QVERIFY(openWindow());
        QStringList tabs;
        QStringList buttons;
        bool inView = false;
        const NextDialog read([&](QDialog& dialog) {
            auto* pages = dialog.findChild<QTabWidget*>();
            for (int page = 0; pages != nullptr && page < pages->count(); ++page) {
                tabs << pages->tabText(page);
            }
            // The longer German captions all stay in view.
            const QTabBar* bar = pages == nullptr ? nullptr : pages->tabBar();
            // The last tab's right edge must lie inside the bar's width, which means all tabs show
            // without scroll buttons.
            inView = bar != nullptr && bar->tabRect(bar->count() - 1).right() < bar->width();
            for (auto* button : dialog.findChildren<QAbstractButton*>()) {
                buttons << button->text();
            }
            // The step passes only when the dialog that opened is the one titled "Optionen".
            return dialog.windowTitle() == "Optionen";
        });
        m_window->runCommand(cmd::kOptions);
        QVERIFY(read.passed());
        QCOMPARE(tabs, (QStringList{"Anzeige", "Allgemein", "Stimmung", "Notizblock", "HTML",
                                    "Klang", "MIDI-Ausgang"}));
        QVERIFY(inView);
        // Apply keeps its accelerator, "&Übernehmen", in Qt's German translation.
        for (const char* button : {"OK", "Abbrechen", "&Übernehmen"}) {
            QVERIFY2(buttons.contains(button), qPrintable(buttons.join(", ")));
        }
    }

    // One data row per dialog command, supplied by addDialogCommandRows.
    void theDialogsGiveEachLetterToOneControl_data() { melvore::test::addDialogCommandRows(); }

    // Each page of a tabbed dialog, with the buttons the pages share.
    void theDialogsGiveEachLetterToOneControl() {
        QFETCH(const Command*, command);
        QVERIFY(openWindow());
        // Starts as "no dialog", so a command that opens nothing fails with that text.
        QStringList clashes{"no dialog"};
        const NextDialog check([&clashes](QDialog& dialog) {
            clashes.clear();
            auto* tabs = dialog.findChild<QTabWidget*>();
            // A dialog without tabs is checked once, as it stands.
            for (int page = 0; page < (tabs == nullptr ? 1 : tabs->count()); ++page) {
                if (tabs != nullptr) {
                    tabs->setCurrentIndex(page);
                }
                clashes << clashingAccelerators(controlTexts(&dialog));
            }
            // Shared buttons appear on every page, so the same clash would otherwise be listed
            // once per page.
            clashes.removeDuplicates();
            return true;
        });
        m_window->runCommand(*command);
        QVERIFY(check.passed());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }

    void qtsOwnButtonsAreGerman() {
        // A bare box with Yes and No shows whether Qt's own German translation was installed.
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QString("&Nein"));
    }

    void theCoresTextsAreGerman() {
        // The path follows the translated heading on a new line, unchanged.
        QCOMPARE(userMessage({EdgeErrorKind::FileWrite, "/tmp/x"}),
                 std::string("Fehler beim Schreiben der Datei\n/tmp/x"));
        // The library's own reason stays as the library gives it.
        QCOMPARE(
            userMessage({EdgeErrorKind::MidiFailed, "no sound output could be opened: Failed"}),
            std::string("MIDI: Das Gerät ist ausgefallen.\nKeine Tonausgabe konnte geöffnet "
                        "werden: Failed"));
    }

    // The guide a German reader opens speaks of the menu items by their German names.
    void theGuideIsGermanAndNamesEveryMenuItem() {
        // The guide is chosen by the default locale, so it is set first; cleanup restores it.
        QLocale::setDefault(kGerman);
        const QString guide = melvore::test::guideText();
        QVERIFY(guide.contains("Griffbild"));
        // menuItemsMissingFrom lists the menu items the guide does not name; it must be empty.
        QCOMPARE(melvore::test::menuItemsMissingFrom(guide), QStringList());
    }

    void aBrokenOrMissingTranslationLeavesEnglishSilently_data() {
        // "present" decides whether a file is written at all, so a missing file and an empty one
        // are different rows.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QFile real(":/translations/melvore_de.qm");
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QByteArray whole = real.readAll();
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a translation") << QByteArray("no translation\n") << true;
        // The first half of the real German file from the resources, which is cut off in the
        // middle.
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << true;
    }
    void aBrokenOrMissingTranslationLeavesEnglishSilently() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        // The old translators are removed before the new ones are built, so the window does not
        // keep German from init.
        m_translators.reset();
        QTemporaryDir folder;
        if (present) {
            QFile file(folder.filePath("melvore_de.qm"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Any warning at all fails the row, which is what makes the fallback silent.
        QTest::failOnWarning(QRegularExpression(".*"));
        // Built on the temporary folder, which holds only the written file or nothing.
        m_translators = std::make_unique<WindowTranslators>(kGerman, folder.path());
        QVERIFY(!m_translators->translated());
        QCOMPARE(menuTitle(MainMenu::File), QString("&File"));
        QCOMPARE(userMessage({EdgeErrorKind::FileWrite, {}}), std::string("File write error"));
        // Not half a German window: Qt's texts stay English with the program's.
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Yes"));
        // No modal box may be left open, so a broken file must not bring up a dialog either.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

private:
    std::unique_ptr<WindowTranslators> m_translators;
};

QTEST_MAIN(GermanTest)
#include "german_qtest.moc"
