#include "shell/html_page_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "dialogs/run_modal.h"
#include "document/chord_document.h"
#include "document/html_page_commands.h"
#include "draw/document_pdf.h"
#include "draw/paint_context.h"
#include "platform/proven_write.h"
#include "platform/qt_text_files.h"
#include "resources/strings.h"
#include "settings/settings.h"
#include "shell/file_choice.h"

namespace melvore {

namespace {

constexpr const char* kPageSuffix = "html";

// The PDF a page shows: the page's name with ".pdf", beside it.
QString pdfBeside(const QString& page) {
    const QFileInfo info(page);
    return info.dir().filePath(info.completeBaseName() + ".pdf");
}

// Whether the PDF beside the page at `path` is a file the page must not write: the page
// itself, named "something.pdf".
bool pdfIsThePage(const QString& path) {
    // By path: QFileInfo takes two files that do not exist yet for the same one.
    return QFileInfo(pdfBeside(path)).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

// Whether a save of the scratch pad's page wrote the PDF in this run: then it is no file of
// the user's.
bool pdfOfThePad(const ChordDocument& doc, const QString& pdf) {
    return doc.scratchPadMode() && pdf.toStdString() == doc.scratchPad().pagePdf();
}

// Before Save As writes: the files it would replace that the user did not make here, the
// page and the PDF beside it, in one question. True when there are none or the user agrees.
bool mayReplace(QWidget* parent, const QString& title, const ChordDocument& doc,
                const QString& path) {
    QStringList names;
    if (QFileInfo::exists(path)) {
        names << QFileInfo(path).fileName();
    }
    const QString pdf = pdfBeside(path);
    if (!pdfIsThePage(path) && QFileInfo::exists(pdf) && !pdfOfThePad(doc, pdf)) {
        names << QFileInfo(pdf).fileName();
    }
    if (names.isEmpty()) {
        return true;
    }
    const QString question =
        names.size() == 1
            ? QCoreApplication::translate("HtmlPageUi",
                                          "%1 already exists.\nDo you want to replace it?")
                  .arg(names[0])
            : QCoreApplication::translate("HtmlPageUi",
                                          "%1 and %2 already exist.\nDo you want to replace them?")
                  .arg(names[0], names[1]);
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return runModal(box) == QMessageBox::Yes;
}

// Writes the page of what the document shows to `path`, then, with `withPdf`, the PDF it
// shows beside it. The scratch pad's page keeps the PDF it wrote as its own.
std::optional<std::string> writePage(ChordDocument& doc, const SettingsRecord& settings,
                                     const ViewFaces& faces, const QString& path, bool withPdf) {
    QtTextFiles files;
    if (const Result<void> written = savePage(doc, settings, files, path.toStdString()); !written) {
        return userMessage(written.error());
    }
    if (!withPdf) {
        return std::nullopt;
    }
    const QString pdf = pdfBeside(path);
    const PaintContext context{.doc = doc, .settings = settings, .faces = faces};
    const int pageIndex = doc.chordDisplay() && !doc.scratchPadMode() ? doc.currentPage() : 0;
    if (const Result<void> written =
            writeDrawnFile(pdf.toStdString(), documentPdf(context, pageIndex));
        !written) {
        return userMessage(written.error());
    }
    if (doc.scratchPadMode()) {
        // Part of the save: the pad still holds what its page holds.
        doc.changeScratchPad([&pdf](ScratchPad& pad) { pad.setPagePdf(pdf.toStdString()); },
                             ScratchPadEditKind::PageSaved);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> runSaveAsHtml(QWidget* parent, ChordDocument& doc,
                                         const SettingsRecord& settings, const ViewFaces& faces) {
    const QString title = QCoreApplication::translate("HtmlPageUi", "Save As HTML");
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // One question of its own names the PDF beside the page too.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QCoreApplication::translate("HtmlPageUi", "HTML Files (*.html *.htm)"),
                           QCoreApplication::translate("HtmlPageUi", "SHTML Files (*.shtml)"),
                           QCoreApplication::translate("HtmlPageUi", "Plain Text (*.txt)"),
                           QCoreApplication::translate("HtmlPageUi", "All Files (*)")});
    dialog.selectFile(QString::fromStdString(suggestedPageName(doc)) + ".html");
    // As the file dialog's own question does, No goes back to choosing a name.
    while (const std::optional<QString> path = chooseFile(dialog, kPageSuffix)) {
        if (mayReplace(parent, title, doc, *path)) {
            return writePage(doc, settings, faces, *path, !pdfIsThePage(*path));
        }
        dialog.selectFile(*path);
    }
    return std::nullopt;
}

std::optional<std::string> runSaveHtml(QWidget* parent, ChordDocument& doc,
                                       const SettingsRecord& settings, const ViewFaces& faces) {
    const QString path = QString::fromStdString(doc.scratchPad().pagePath());
    if (path.isEmpty()) {
        return runSaveAsHtml(parent, doc, settings, faces);
    }
    const QString pdf = pdfBeside(path);
    const bool withPdf = !pdfIsThePage(path) && (!QFileInfo::exists(pdf) || pdfOfThePad(doc, pdf));
    return writePage(doc, settings, faces, path, withPdf);
}

std::optional<std::string> runLoadHtml(QWidget* parent, ChordDocument& doc) {
    QFileDialog dialog(parent,
                       QCoreApplication::translate("HtmlPageUi", "Load HTML to Scratch Pad"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("HtmlPageUi", "HTML Files (*.html *.htm)"),
                           QCoreApplication::translate("HtmlPageUi", "SHTML Files (*.shtml)"),
                           QCoreApplication::translate("HtmlPageUi", "All Files (*)")});
    const std::optional<QString> path = chooseFile(dialog, kPageSuffix);
    if (!path) {
        return std::nullopt;
    }
    const QtTextFiles files;
    return loadPage(doc, files, path->toStdString());
}

}  // namespace melvore
