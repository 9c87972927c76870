/*
 * Exercises the window's Print and Print Preview commands on a real main window, plus a separate
 * PrintCommands whose messages can be read. A NextDialog armed before a command catches the dialog
 * the command opens. It either reads the preview's page count and orientation or accepts the print
 * dialog, and its passed() tells whether a dialog came at all. Printed output goes into PDF files
 * whose page count, orientation and inked regions are checked through the pdf_pages helpers. The
 * PrintCommands built here on the document, settings and view faces pushes its messages into a
 * vector, so failures such as a missing folder or a full or read-only disk are checked as text.
 */
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <optional>

#include "display/page_view.h"
#include "settings/settings.h"
#include "shell/command_table.h"
#include "shell/print_commands.h"
#include "support/main_window_fixture.h"
#include "support/pdf_pages.h"
#include "support/small_disk.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// G with chord type 31 has 37 fingerings in the regular span.
constexpr int kRootG = 10;
constexpr int kTypeWith37 = 31;

// The preview's page count and orientation, read from the dialog while it is open.
struct Preview {
    // Left at -1 when no preview dialog came, because runPreview then returns a default Preview,
    // so a page-count comparison fails instead of quietly matching a real count.
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

}  // namespace

// Each test starts from openWindow in init and ends with discardAll in cleanup, so documents and
// settings changed by one test are dropped before the next.
class PrintCommandsTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }

    // toggleSpan flips the span, so it is called only when the regular span is off; running this
    // twice still leaves the span regular. chordsPerRow sets the chord size, which changes how
    // many pages the 37 fingerings fill: 6 gives 2 pages, 3 gives 5.
    void choose37Fingerings(int chordsPerRow) {
        m_app->settings().change([](SettingsRecord& record) {
            if (!record.regularSpan()) {
                record.toggleSpan();
            }
        });
        doc().chooseDirectoryChord(noteBitOf(kRootG), kTypeWith37, false);
        doc().setChordSize(chordsPerRow);
    }

    // All entries are appended inside one changeScratchPad call, then the display is switched to
    // the scratch pad so previews and prints lay out the pad instead of the chord pages.
    void fillScratchPad(int entries) {
        doc().changeScratchPad([entries](ScratchPad& pad) {
            for (int entry = 0; entry < entries; ++entry) {
                pad.append({{0, 1, 0, 2, 3, 21}, 0, 0, true, 0, "C", ""});
            }
        });
        doc().toggleScratchPad();
    }

    // The watcher is armed before runCommand so it sees the dialog the command opens; the count
    // and orientation are copied out while the widget still exists. A dialog without a
    // QPrintPreviewWidget fails the step, and no dialog at all yields a default Preview.
    Preview runPreview() {
        Preview seen;
        const NextDialog preview([&seen](QDialog& dialog) {
            const auto* widget = dialog.findChild<QPrintPreviewWidget*>();
            if (widget == nullptr) {
                return false;
            }
            seen = {widget->pageCount(), widget->orientation()};
            return true;
        });
        m_window->runCommand(cmd::kPrintPreview);
        return preview.passed() ? seen : Preview{};
    }

    // Prints through the print dialog into a PDF file: all pages, or one page chosen in the
    // dialog.
    bool printToFile(const QString& path, int onlyPage = 0) {
        // The window's own printer is pointed at a PDF file before the command, so accepting the
        // print dialog writes to that file.
        QPrinter& printer = m_window->printing().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const NextDialog accept([onlyPage](QDialog& dialog) {
            // onlyPage 0 keeps the dialog's default of all pages; any other value selects the page
            // range onlyPage to onlyPage through the dialog's named widgets, and a missing widget
            // fails the step.
            if (onlyPage != 0) {
                auto* range = dialog.findChild<QRadioButton*>("printRange");
                auto* from = dialog.findChild<QSpinBox*>("from");
                auto* to = dialog.findChild<QSpinBox*>("to");
                if (range == nullptr || from == nullptr || to == nullptr) {
                    return false;
                }
                range->setChecked(true);
                to->setValue(onlyPage);
                from->setValue(onlyPage);
            }
            dialog.accept();
            return true;
        });
        m_window->runCommand(cmd::kPrint);
        return accept.passed();
    }

    // Prints to `path` through print commands of their own, accepting the print dialog: the
    // messages they showed; nothing when no dialog came.
    std::optional<std::vector<std::string>> messagesOfPrintingTo(const QString& path) {
        std::vector<std::string> messages;
        // A PrintCommands separate from the window's own, whose message callback fills `messages`;
        // its printer gets the PDF path, and print uses m_window as the parent of the dialog.
        PrintCommands commands(doc(), m_app->settings(), m_window->view()->faces(),
                               [&messages](const std::string& text) { messages.push_back(text); });
        commands.printer().setOutputFormat(QPrinter::PdfFormat);
        commands.printer().setOutputFileName(path);
        const NextDialog accept([](QDialog& dialog) {
            dialog.accept();
            return true;
        });
        commands.print(m_window);
        // nullopt tells "no dialog came" apart from a dialog that produced zero messages.
        if (!accept.passed()) {
            return std::nullopt;
        }
        return messages;
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void previewShowsEveryPage() {
        choose37Fingerings(6);
        Preview preview = runPreview();
        QCOMPARE(preview.pages, 2);
        QCOMPARE(preview.orientation, QPageLayout::Portrait);
        doc().setChordSize(3);
        // Three chords per row instead of six: the same 37 fingerings now take 5 pages.
        QCOMPARE(runPreview().pages, 5);
        // The fretboard prints on a single page, and its preview turns landscape.
        doc().toggleFretboard();
        preview = runPreview();
        QCOMPARE(preview.pages, 1);
        QCOMPARE(preview.orientation, QPageLayout::Landscape);
    }

    void scratchPadPrintsKEntriesToAPage() {
        // Ten entries at chord size 3 need 2 pages, while at chord size 4 they fit on 1, so
        // entries per page follow the chord size.
        fillScratchPad(10);
        doc().setChordSize(3);
        QCOMPARE(runPreview().pages, 2);
        doc().setChordSize(4);
        QCOMPARE(runPreview().pages, 1);
    }

    void nothingToPrintOpensNoDialog() {
        // A fresh watcher is made for each command, so a dialog from Print cannot count for Print
        // Preview.
        for (const Command* command : {&cmd::kPrint, &cmd::kPrintPreview}) {
            const NextDialog none([](QDialog&) { return true; });
            m_window->runCommand(*command);
            QVERIFY(!none.passed());
        }
    }

    void printsTheChosenPagesToAFile() {
        choose37Fingerings(6);
        const QString path = m_dir.filePath("chord.pdf");
        QVERIFY(printToFile(path));
        QCOMPARE(melvore::test::pdfPageCount(path.toStdString()), 2);
        const melvore::test::GreyPage second = melvore::test::pdfPage(path.toStdString(), 2);
        QVERIFY(!second.landscape());
        // The second page has ink in its top-left region but none in the region just right of it;
        // the single-page print of page 2 shows the same, proving the range picked that page.
        QVERIFY(second.inkIn(0.02, 0.03, 0.18, 0.1));
        QVERIFY(!second.inkIn(0.2, 0.03, 0.35, 0.1));

        const QString secondOnly = m_dir.filePath("second.pdf");
        QVERIFY(printToFile(secondOnly, 2));
        QCOMPARE(melvore::test::pdfPageCount(secondOnly.toStdString()), 1);
        QVERIFY(!melvore::test::pdfPage(secondOnly.toStdString(), 1).inkIn(0.2, 0.03, 0.35, 0.1));
    }

    // The fretboard turns the session's paper to landscape, and chord pages printed after it
    // come out landscape too.
    void theFretboardLeavesThePaperLandscape() {
        choose37Fingerings(6);
        doc().toggleFretboard();
        const QString board = m_dir.filePath("board.pdf");
        QVERIFY(printToFile(board));
        QVERIFY(melvore::test::pdfPage(board.toStdString(), 1).landscape());
        doc().toggleChordDisplay();
        const QString chord = m_dir.filePath("after.pdf");
        QVERIFY(printToFile(chord));
        QVERIFY(melvore::test::pdfPage(chord.toStdString(), 1).landscape());
    }

    void aPrinterThatFailsIsReported() {
        choose37Fingerings(6);
        // The folder in the path does not exist, so writing the PDF fails and exactly one message
        // is expected.
        const auto messages = messagesOfPrintingTo(m_dir.filePath("no/such/folder/x.pdf"));
        QVERIFY(messages);
        QCOMPARE(messages->size(), std::size_t{1});
        QVERIFY(QString::fromStdString(messages->front()).startsWith("Printing failed\n"));
    }

    void aFullOrReadOnlyDiskKeepsTheOldFile_data() {
        // Rows cover no space at all, two small amounts and a read-only disk.
        QTest::addColumn<int>("free");  // bytes, or -1 for a read-only disk
        QTest::newRow("0 bytes free") << 0;
        QTest::newRow("4 KB free") << 4096;
        QTest::newRow("8 KB free") << 8192;
        QTest::newRow("read-only") << -1;
    }

    // The printer itself writes no more than the disk takes and reports no error.
    void aFullOrReadOnlyDiskKeepsTheOldFile() {
        QFETCH(int, free);
        choose37Fingerings(6);
        const QString folder = m_dir.filePath("disk");
        QVERIFY(QDir().mkpath(folder));
        melvore::test::SmallDisk disk(folder);
        const QString path = folder + "/chords.pdf";
        // A 3000-byte file is written first, so the test can check that the failed print leaves it
        // unchanged byte for byte.
        const QByteArray old(3000, 'o');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        // fail returns a reason when the disk cannot be limited on this machine, and the row is
        // then skipped.
        if (const auto unavailable = disk.fail(free)) {
            QSKIP(qPrintable(*unavailable));
        }
        const auto messages = messagesOfPrintingTo(path);
        QVERIFY(messages);
        QCOMPARE(messages->size(), std::size_t{1});
        QVERIFY2(
            QString::fromStdString(messages->front()).startsWith("Printing failed\n" + path + ": "),
            messages->front().c_str());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // Hidden files are listed too, so any temporary file left beside chords.pdf fails the
        // comparison; the file named filler is left out of the check.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("filler");
        QCOMPARE(left, QStringList{"chords.pdf"});
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_qtest.moc"
