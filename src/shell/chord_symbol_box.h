#pragma once

#include <QLineEdit>

namespace melvore {

class ChordDocument;

// The toolbar's box for a chord symbol ("F#m7b5", "C/E"): Return shows the symbol's chord, or
// names the known symbols nearest to one the program does not know and changes nothing.
class ChordSymbolBox : public QLineEdit {
    Q_OBJECT

public:
    // `name` and `prompt` are the command's tool tip and status bar prompt.
    ChordSymbolBox(ChordDocument& doc, const QString& name, const QString& prompt, QWidget* parent);

    // Ctrl+L: the keyboard comes to the box, its text selected for typing over.
    void takeKeyboard();

private:
    void showTypedChord();

    ChordDocument& m_doc;
};

}  // namespace melvore
