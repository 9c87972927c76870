#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>
#include <functional>
#include <vector>

#include "shell/command_table.h"
#include "shell/scratch_pad_attributes.h"
#include "support/file_dialog_steps.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::chooseFile;
using melvore::test::DialogSteps;
using melvore::test::NextDialog;

namespace {

// A step that answers the question "question" with `button`.
std::function<bool(QDialog&)> answer(const QString& question, QMessageBox::StandardButton button) {
    return [question, button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) {
            qWarning() << "not a question:" << dialog.metaObject()->className();
            return false;
        }
        const bool asked = box->text() == question;
        if (!asked) {
            qWarning() << "asked:" << box->text();
        }
        box->button(button)->click();
        return asked;
    };
}

std::function<bool(QDialog&)> choose(const QString& path) {
    return [path](QDialog& dialog) { return chooseFile(dialog, path); };
}

// A step that cancels the dialog.
bool cancel(QDialog& dialog) {
    return qobject_cast<QFileDialog*>(&dialog) != nullptr;
}

}  // namespace

class HtmlPageCommandsTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    [[nodiscard]] bool writeFile(const QString& name, const QByteArray& bytes) const {
        QFile out(file(name));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

    QByteArray fileBytes(const QString& name) const {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    // Runs `command`, choosing `path` in the file dialog it opens.
    [[nodiscard]] bool runOnFile(const Command& command, const QString& path) {
        const NextDialog dialog([&](QDialog& shown) { return chooseFile(shown, path); });
        m_window->runCommand(command);
        return dialog.passed();
    }

    // An edit of the first entry's title, not yet saved.
    void editFirstTitle(const std::string& title) {
        doc().changeScratchPad([&title](ScratchPad& pad) {
            ScratchPadEntry entry = pad.entry(0);
            entry.upperTitle = title;
            pad.replace(0, entry);
            pad.setChanged(true);
        });
    }

    // Two chords on the scratch pad, shown, with an edit not yet saved.
    void fillScratchPad() {
        doc().changeScratchPad([](ScratchPad& pad) {
            for (int i = 0; i < 2; ++i) {
                ScratchPadEntry entry;
                entry.stringFret = {0, 1, 0, 2, 3, 21};
                entry.showTitle = true;
                entry.upperTitle = "C";
                pad.append(entry);
            }
            pad.setChanged(true);
        });
        doc().toggleScratchPad();
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void saveAsWritesThePageAndItsPdf() {
        fillScratchPad();
        const QString page = file("pad.html");
        const NextDialog save(
            [&](QDialog& dialog) { return chooseFile(dialog, page, "Scratch-Pad.html"); });
        m_window->runCommand(cmd::kSaveAsHtml);
        QVERIFY(save.passed());
        QVERIFY(QFile::exists(page));
        QFile pdf(file("pad.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(4), QByteArray("%PDF"));
        QCOMPARE(doc().scratchPad().pagePath(), page.toStdString());
        QVERIFY(!doc().scratchPad().changed());
    }

    // A PDF of the user's beside the chosen page is only replaced when the user says so; No
    // goes back to the file dialog.
    void saveAsAsksBeforeReplacingAPdf() {
        fillScratchPad();
        QVERIFY(writeFile("keep.pdf", "mine"));
        const QString page = file("keep.html");
        {
            const DialogSteps steps(
                {choose(page),
                 answer("keep.pdf already exists.\nDo you want to replace it?", QMessageBox::No),
                 cancel});
            m_window->runCommand(cmd::kSaveAsHtml);
            QVERIFY(steps.passed());
        }
        QCOMPARE(fileBytes("keep.pdf"), QByteArray("mine"));
        QVERIFY(!QFile::exists(page));
        QVERIFY(doc().scratchPad().changed());
        {
            const DialogSteps steps(
                {choose(page),
                 answer("keep.pdf already exists.\nDo you want to replace it?", QMessageBox::Yes)});
            m_window->runCommand(cmd::kSaveAsHtml);
            QVERIFY(steps.passed());
        }
        QCOMPARE(fileBytes("keep.pdf").left(4), QByteArray("%PDF"));
        QVERIFY(QFile::exists(page));
        // The PDF is the pad's own now: only the page is asked for.
        {
            const DialogSteps steps(
                {choose(page), answer("keep.html already exists.\nDo you want to replace it?",
                                      QMessageBox::Yes)});
            m_window->runCommand(cmd::kSaveAsHtml);
            QVERIFY(steps.passed());
        }
        // From the chord display both are the user's.
        doc().toggleScratchPad();
        doc().acceptNotes(1160, 0, false);  // C major
        {
            const DialogSteps steps(
                {choose(page),
                 answer("keep.html and keep.pdf already exist.\nDo you want to replace them?",
                        QMessageBox::No),
                 cancel});
            m_window->runCommand(cmd::kSaveAsHtml);
            QVERIFY(steps.passed());
        }
    }

    // Save writes the PDF beside its page only when there is none or when it wrote it itself.
    void saveRewritesOnlyThePdfItWrote() {
        fillScratchPad();
        const QString page = file("song.html");
        QVERIFY(runOnFile(cmd::kSaveAsHtml, page));
        // Another run loads the page, beside which the user keeps a PDF of their own.
        dropApp();
        QVERIFY(openWindow());
        QVERIFY(writeFile("song.pdf", "mine"));
        doc().toggleScratchPad();
        QVERIFY(runOnFile(cmd::kLoadHtml, page));
        editFirstTitle("edited");
        m_window->runCommand(cmd::kSave);
        QVERIFY(!doc().scratchPad().changed());
        QVERIFY(fileBytes("song.html").contains("edited"));
        QCOMPARE(fileBytes("song.pdf"), QByteArray("mine"));

        // Without a PDF, Save makes it, and from then on keeps it up to date.
        QVERIFY(QFile::remove(file("song.pdf")));
        editFirstTitle("again");
        m_window->runCommand(cmd::kSave);
        const QByteArray made = fileBytes("song.pdf");
        QCOMPARE(made.left(4), QByteArray("%PDF"));
        QVERIFY(writeFile("song.pdf", "stale"));
        editFirstTitle("once more");
        m_window->runCommand(cmd::kSave);
        QCOMPARE(fileBytes("song.pdf").left(4), QByteArray("%PDF"));
    }

    // A page named like its PDF is not written over by the PDF.
    void aPageNamedDotPdfKeepsItsPage() {
        fillScratchPad();
        QVERIFY(runOnFile(cmd::kSaveAsHtml, file("odd.pdf")));
        QVERIFY(fileBytes("odd.pdf").startsWith("<!doctype html>"));
    }

    // The attributes dialog edits the loaded page's title: its display off, OK, on, OK keeps
    // the title, and Save writes it back.
    void aLoadedTitleOutlivesTheAttributesDialogAndSave() {
        fillScratchPad();
        doc().changeScratchPad([](ScratchPad& pad) { pad.setPageTitle("Songs of May"); });
        const QString page = file("may.html");
        QVERIFY(runOnFile(cmd::kSaveAsHtml, page));
        doc().clear();
        QVERIFY(runOnFile(cmd::kLoadHtml, page));
        for (const bool show : {false, true}) {
            QString shown;
            const NextDialog attributes([&](QDialog& dialog) {
                shown = dialog.findChild<QLineEdit*>("pageTitle")->text();
                dialog.findChild<QCheckBox*>("showPageTitle")->setChecked(show);
                dialog.accept();
                return true;
            });
            runScratchPadAttributes(m_window, doc(), m_app->settings(), 0);
            QVERIFY(attributes.passed());
            QCOMPARE(shown, QString("Songs of May"));
            QCOMPARE(doc().scratchPad().pageTitle(), std::string("Songs of May"));
        }
        m_window->runCommand(cmd::kSave);
        QVERIFY(!doc().scratchPad().changed());
        QVERIFY(fileBytes("may.html").contains("<title>Songs of May</title>"));
    }

    void saveWithoutAPageAsksForOne() {
        fillScratchPad();
        const NextDialog save(
            [&](QDialog& dialog) { return chooseFile(dialog, file("new.html")); });
        m_window->runCommand(cmd::kSave);
        QVERIFY(save.passed());
        QVERIFY(QFile::exists(file("new.html")));
        QVERIFY(!doc().scratchPad().changed());
    }

    void aLoadedPageIsWhatSaveWritesAndAFailedSaveKeepsTheMark() {
        fillScratchPad();
        const QString page = file("loaded.html");
        QVERIFY(runOnFile(cmd::kSaveAsHtml, page));
        doc().clear();
        QCOMPARE(doc().scratchPad().count(), 0);
        QVERIFY(runOnFile(cmd::kLoadHtml, page));
        QCOMPARE(doc().scratchPad().count(), 2);
        QCOMPARE(doc().scratchPad().pagePath(), page.toStdString());

        doc().changeScratchPad([](ScratchPad& pad) { pad.setChanged(true); });
        // A folder where the page was cannot be written over.
        QVERIFY(QFile::remove(page) && QDir().mkdir(page));
        {
            QString shown;
            const NextDialog warning([&shown](QDialog& dialog) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                shown = box == nullptr ? dialog.metaObject()->className() : box->text();
                return shown.startsWith("File write error");
            });
            m_window->runCommand(cmd::kSave);
            QVERIFY2(warning.passed(), qPrintable(shown));
        }
        QVERIFY(doc().scratchPad().changed());
        QVERIFY(QDir().rmdir(page));
        m_window->runCommand(cmd::kSave);
        QVERIFY(QFile::exists(page));
        QVERIFY(!doc().scratchPad().changed());
    }
};

QTEST_MAIN(HtmlPageCommandsTest)
#include "html_page_commands_qtest.moc"
