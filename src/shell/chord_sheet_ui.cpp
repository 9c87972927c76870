/*
 * Runs the File menu's chord sheet dialogs and passes the chosen path to the document layer's
 * exportChords and importChordPro, which read and write through QtTextFiles. Both dialogs go
 * through chooseFile, which makes the dialog the program's own and sets a ChordPro default suffix.
 * Export also reads the chosen filter, both to switch that suffix while the dialog runs and to
 * pick the format when the file's extension names none.
 */
#include "shell/chord_sheet_ui.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt_text_files.h"
#include "shell/file_choice.h"

namespace melvore {

namespace {

// The suffix of the suggested name and the default suffix until the user picks another filter.
constexpr const char* kChordProSuffix = "cho";
constexpr const char* kMusicXmlSuffix = "musicxml";

QString chordProFiles() {
    return QCoreApplication::translate("ChordSheetUi",
                                       "ChordPro files (*.cho *.chopro *.chordpro *.crd)");
}

QString musicXmlFiles() {
    return QCoreApplication::translate("ChordSheetUi", "MusicXML files (*.musicxml *.xml)");
}

// The format of the file: the one its extension names, else the one of the type chosen.
SheetFormat formatOf(const QString& path, const QString& chosenFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (QStringList{"cho", "chopro", "chordpro", "crd"}.contains(suffix)) {
        return SheetFormat::ChordPro;
    }
    if (QStringList{"musicxml", "xml"}.contains(suffix)) {
        return SheetFormat::MusicXml;
    }
    // An unknown or missing extension falls back on the filter. For example, "song.txt" with the
    // MusicXML filter gives MusicXml, and with the ChordPro filter gives ChordPro.
    return chosenFilter == musicXmlFiles() ? SheetFormat::MusicXml : SheetFormat::ChordPro;
}

}  // namespace

std::optional<std::string> runExportChords(QWidget* parent, const ChordDocument& doc) {
    QFileDialog dialog(parent, QCoreApplication::translate("ChordSheetUi", "Export Chords"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({chordProFiles(), musicXmlFiles()});
    // The suggested name carries the ChordPro extension, to match the ChordPro filter listed
    // first.
    dialog.selectFile(QString::fromStdString(suggestedSheetName(doc)) + "." + kChordProSuffix);
    // A name typed without an extension takes the chosen type's.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(filter == musicXmlFiles() ? kMusicXmlSuffix : kChordProSuffix);
        });
    // chooseFile sets the ChordPro suffix before the dialog runs, so only a filter picked during
    // the run changes it, through the handler above.
    const std::optional<QString> path = chooseFile(dialog, kChordProSuffix);
    if (!path) {
        return std::nullopt;
    }
    QtTextFiles files;
    // The filter is read after the dialog has closed, so it is the one the user left selected.
    if (const Result<void> written = exportChords(doc, formatOf(*path, dialog.selectedNameFilter()),
                                                  files, path->toStdString());
        !written) {
        // A failed write becomes the warning text. Success and Cancel both give nullopt, so the
        // caller shows a warning only for a failure.
        return userMessage(written.error());
    }
    return std::nullopt;
}

std::optional<ChordProImport> runImportChordPro(QWidget* parent, ChordDocument& doc) {
    QFileDialog dialog(parent,
                       QCoreApplication::translate("ChordSheetUi", "Import ChordPro Chords"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {chordProFiles(), QCoreApplication::translate("ChordSheetUi", "All Files (*)")});
    const std::optional<QString> path = chooseFile(dialog, kChordProSuffix);
    if (!path) {
        return std::nullopt;
    }
    // On Cancel nothing is read and nullopt is returned; otherwise importChordPro's result is
    // passed on unchanged.
    return importChordPro(doc, QtTextFiles(), path->toStdString());
}

}  // namespace melvore
