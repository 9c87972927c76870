#include "shell/print_commands.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <algorithm>

#include "dialogs/run_modal.h"
#include "document/mvwin_doc.h"
#include "document/print_job.h"
#include "draw/paint_context.h"
#include "draw/printed_pages.h"
#include "settings/settings.h"

namespace melvore {

PrintCommands::PrintCommands(const CMvwinDoc& doc, const Settings& settings, const ViewFaces& faces,
                             ShowError showError)
    : m_doc(doc), m_settings(settings), m_faces(faces), m_showError(std::move(showError)) {}

PrintCommands::~PrintCommands() = default;

PaintContext PrintCommands::paintContext() const {
    return {.doc = m_doc, .settings = m_settings.record(), .faces = m_faces};
}

int PrintCommands::preparePrinting() {
    const PrintJob job = printJobOf(m_doc);
    orientPaper(m_printer, job);
    return job.pageCount;
}

void PrintCommands::printRange(QPrinter& printer, int first, int last) {
    if (!printPages(printer, paintContext(), first, last)) {
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        m_showError(userMessage({EdgeErrorKind::PrintFailed, where.toStdString()}));
    }
}

void PrintCommands::print(QWidget* parent) {
    const int pages = preparePrinting();
    if (pages == 0) {
        return;
    }
    // Every job starts with all its pages chosen.
    m_printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&m_printer, parent);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (runModal(dialog) != QDialog::Accepted) {
        return;
    }
    int first = 1;
    int last = pages;
    if (m_printer.printRange() == QPrinter::PageRange) {
        first = std::clamp(m_printer.fromPage(), 1, pages);
        last = std::clamp(m_printer.toPage(), first, pages);
    }
    printRange(m_printer, first, last);
}

std::unique_ptr<QPrintPreviewDialog> PrintCommands::previewDialog(QWidget* parent) {
    const int pages = preparePrinting();
    if (pages == 0) {
        return nullptr;
    }
    auto dialog = std::make_unique<QPrintPreviewDialog>(&m_printer, parent);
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
    QPageSetupDialog dialog(&m_printer, parent);
    runModal(dialog);
}

}  // namespace melvore
