/*
 * Runs Print, Print Preview and Page Setup over one QPrinter made at first use and kept for the
 * whole run, so its setup carries over between jobs. Print and preview first turn the document
 * into a print job, orient the paper and take its page count; with no pages nothing opens.
 * Failures are reported through the ShowError callback given at construction.
 */
#include "shell/print_commands.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "dialogs/run_modal.h"
#include "document/chord_document.h"
#include "document/print_job.h"
#include "draw/paint_context.h"
#include "draw/printed_pages.h"
#include "platform/proven_write.h"
#include "settings/settings.h"

namespace melvore {

PrintCommands::PrintCommands(const ChordDocument& doc, const Settings& settings,
                             const ViewFaces& faces, ShowError showError)
    : m_doc(doc), m_settings(settings), m_faces(faces), m_showError(std::move(showError)) {}

PrintCommands::~PrintCommands() = default;

QPrinter& PrintCommands::printer() {
    // Made at the first use: looking for printers has no place in the program's start-up.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

PaintContext PrintCommands::paintContext() const {
    return {.doc = m_doc, .settings = m_settings.record(), .faces = m_faces};
}

int PrintCommands::preparePrinting() {
    const PrintJob job = printJobOf(m_doc);
    orientPaper(printer(), job);
    return job.pageCount;
}

void PrintCommands::printRange(QPrinter& printer, int first, int last) {
    if (!printPages(printer, paintContext(), first, last)) {
        // The error names the output file when printing to one, else the printer.
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        m_showError(userMessage({EdgeErrorKind::PrintFailed, where.toStdString()}));
    }
}

void PrintCommands::printToFile(QPrinter& printer, int first, int last) {
    const QString file = printer.outputFileName();
    // The printer writes its PDF itself, so it writes to a temporary file beside the chosen
    // one; what it leaves there must end as every whole PDF file does.
    const auto print = [&](const std::string& temporary) {
        printer.setOutputFileName(QString::fromStdString(temporary));
        const bool printed = printPages(printer, paintContext(), first, last);
        printer.setOutputFileName(file);
        return printed;
    };
    const auto whole = [](std::string_view bytes) {
        // Trailing spaces, CR and LF are ignored: output ending in "%%EOF\r\n" passes, while empty
        // or all-blank output fails.
        const std::size_t end = bytes.find_last_not_of(" \r\n");
        return end != std::string_view::npos && bytes.substr(0, end + 1).ends_with("%%EOF");
    };
    if (const Result<void> written = writeFileProvenThrough(file.toStdString(), print, whole);
        !written) {
        m_showError(userMessage({EdgeErrorKind::PrintFailed, written.error().detail}));
    }
}

void PrintCommands::print(QWidget* parent) {
    const int pages = preparePrinting();
    if (pages == 0) {
        return;
    }
    // Every job starts with all its pages chosen.
    QPrinter& session = printer();
    session.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&session, parent);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (runModal(dialog) != QDialog::Accepted) {
        return;
    }
    int first = 1;
    int last = pages;
    // Only a chosen range narrows the job, clamped to the document: with 5 pages, 0 to 9 gives 1
    // to 5, and 4 to 2 gives 4 to 4.
    if (session.printRange() == QPrinter::PageRange) {
        first = std::clamp(session.fromPage(), 1, pages);
        last = std::clamp(session.toPage(), first, pages);
    }
    // Only PDF output to a named file takes the temporary-file path; every other output prints
    // directly.
    if (session.outputFormat() == QPrinter::PdfFormat && !session.outputFileName().isEmpty()) {
        printToFile(session, first, last);
    } else {
        printRange(session, first, last);
    }
}

std::unique_ptr<QPrintPreviewDialog> PrintCommands::previewDialog(QWidget* parent) {
    const int pages = preparePrinting();
    if (pages == 0) {
        return nullptr;
    }
    // The preview works on the kept printer, so its settings stay for later jobs.
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer(), parent);
    // Each repaint prints every page, with the page count taken when the dialog was made.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested,
                     [this, pages](QPrinter* printer) { printRange(*printer, 1, pages); });
    return dialog;
}

void PrintCommands::preview(QWidget* parent) {
    if (const std::unique_ptr<QPrintPreviewDialog> dialog = previewDialog(parent)) {
        runModal(*dialog);
    }
}

void PrintCommands::setUp(QWidget* parent) {
    QPageSetupDialog dialog(&printer(), parent);
    runModal(dialog);
}

}  // namespace melvore
