#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

#include "shell/command_table.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// Chooses `path` in the file dialog and accepts it; false when the dialog is no file dialog
// or did not suggest `suggested`.
bool chooseFile(QDialog& dialog, const QString& path, const QString& suggested = {}) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr ||
        (!suggested.isEmpty() && !files->selectedFiles().value(0).endsWith(suggested))) {
        return false;
    }
    files->selectFile(path);
    dialog.accept();  // QFileDialog::accept, which takes the chosen file
    return true;
}

}  // namespace

class HtmlPageCommandsTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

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
        {
            const NextDialog save([&](QDialog& dialog) { return chooseFile(dialog, page); });
            m_window->runCommand(cmd::kSaveAsHtml);
            QVERIFY(save.passed());
        }
        doc().clear();
        QCOMPARE(doc().scratchPad().count(), 0);
        {
            const NextDialog load([&](QDialog& dialog) { return chooseFile(dialog, page); });
            m_window->runCommand(cmd::kLoadHtml);
            QVERIFY(load.passed());
        }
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
