#pragma once

#include <functional>
#include <memory>
#include <string>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace melvore {

class ChordDocument;
class Settings;
struct PaintContext;
struct ViewFaces;

// The File menu's "&Print...", "Print Pre&view" and "P&rint Setup...": the standard print,
// preview and page setup dialogs on one printer that keeps its setup for the session. Without
// a printer the print dialog offers printing to a PDF file. Printing the fretboard turns the
// paper to landscape, and it stays so for later jobs until the user turns it back.
class PrintCommands {
public:
    using ShowError = std::function<void(const std::string&)>;

    // `faces` are the faces the view draws in.
    PrintCommands(const ChordDocument& doc, const Settings& settings, const ViewFaces& faces,
                  ShowError showError);
    ~PrintCommands();

    // Nothing happens when there is nothing to print (no fingerings, an empty scratch pad).
    void print(QWidget* parent);
    void preview(QWidget* parent);
    void setUp(QWidget* parent);

    // The session's printer with the setup the user chose.
    QPrinter& printer();
    // The preview of what the document shows now, not yet shown; none when there is nothing
    // to print.
    std::unique_ptr<QPrintPreviewDialog> previewDialog(QWidget* parent);

private:
    PaintContext paintContext() const;
    // The job's page count, with the paper turned for it; 0 when there is nothing to print.
    int preparePrinting();
    // Prints pages `first` to `last` (from 1); a printer that fails is reported.
    void printRange(QPrinter& printer, int first, int last);
    // The same into the PDF file the print dialog chose, which is replaced only by a whole one.
    void printToFile(QPrinter& printer, int first, int last);

    const ChordDocument& m_doc;
    const Settings& m_settings;
    const ViewFaces& m_faces;
    ShowError m_showError;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace melvore
