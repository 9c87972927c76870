#include "shell/html_page_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "dialogs/run_modal.h"
#include "document/chord_document.h"
#include "document/html_page_commands.h"
#include "draw/document_pdf.h"
#include "draw/paint_context.h"
#include "platform/qt_text_files.h"
#include "resources/strings.h"
#include "settings/settings.h"

namespace melvore {

namespace {

// The file the user chose in a file dialog; none on Cancel.
std::optional<QString> chooseFile(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix("html");
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

// Writes the page of what the document shows to `path`, then the PDF it shows beside it.
std::optional<std::string> writePage(ChordDocument& doc, const SettingsRecord& settings,
                                     const ViewFaces& faces, const QString& path) {
    QtTextFiles files;
    if (const Result<void> written = savePage(doc, settings, files, path.toStdString()); !written) {
        return userMessage(written.error());
    }
    const QFileInfo page(path);
    const QString pdf = page.dir().filePath(page.completeBaseName() + ".pdf");
    const PaintContext context{.doc = doc, .settings = settings, .faces = faces};
    const int pageIndex = doc.chordDisplay() && !doc.scratchPadMode() ? doc.currentPage() : 0;
    if (!writeDocumentPdf(pdf, context, pageIndex)) {
        return userMessage({EdgeErrorKind::FileWrite, pdf.toStdString()});
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> runSaveAsHtml(QWidget* parent, ChordDocument& doc,
                                         const SettingsRecord& settings, const ViewFaces& faces) {
    QFileDialog dialog(parent, QCoreApplication::translate("HtmlPageUi", "Save As HTML"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QCoreApplication::translate("HtmlPageUi", "HTML Files (*.html *.htm)"),
                           QCoreApplication::translate("HtmlPageUi", "SHTML Files (*.shtml)"),
                           QCoreApplication::translate("HtmlPageUi", "Plain Text (*.txt)"),
                           QCoreApplication::translate("HtmlPageUi", "All Files (*)")});
    dialog.selectFile(QString::fromStdString(suggestedPageName(doc)) + ".html");
    const std::optional<QString> path = chooseFile(dialog);
    return path ? writePage(doc, settings, faces, *path) : std::nullopt;
}

std::optional<std::string> runSaveHtml(QWidget* parent, ChordDocument& doc,
                                       const SettingsRecord& settings, const ViewFaces& faces) {
    const std::string& path = doc.scratchPad().pagePath();
    if (path.empty()) {
        return runSaveAsHtml(parent, doc, settings, faces);
    }
    return writePage(doc, settings, faces, QString::fromStdString(path));
}

std::optional<std::string> runLoadHtml(QWidget* parent, ChordDocument& doc) {
    QFileDialog dialog(parent,
                       QCoreApplication::translate("HtmlPageUi", "Load HTML to Scratch Pad"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("HtmlPageUi", "HTML Files (*.html *.htm)"),
                           QCoreApplication::translate("HtmlPageUi", "SHTML Files (*.shtml)"),
                           QCoreApplication::translate("HtmlPageUi", "All Files (*)")});
    const std::optional<QString> path = chooseFile(dialog);
    if (!path) {
        return std::nullopt;
    }
    const QtTextFiles files;
    return loadPage(doc, files, path->toStdString());
}

}  // namespace melvore
