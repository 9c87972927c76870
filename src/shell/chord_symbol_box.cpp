/*
 * A toolbar line edit whose fixed width fits the widest expected symbol. Return passes the trimmed
 * text to the document's chooseChordSymbol. When that returns false, a dialog over the window
 * names the unknown symbol.
 */
#include "shell/chord_symbol_box.h"

#include "dialogs/unknown_chord_symbol.h"
#include "document/chord_document.h"

namespace melvore {

namespace {

// Wide enough for the longest symbols, such as "C#13b9b5/Bb".
constexpr const char* kWidestSymbol = "C#13b9b5/Bb";

}  // namespace

ChordSymbolBox::ChordSymbolBox(ChordDocument& doc, const QString& name, const QString& prompt,
                               QWidget* parent)
    : QLineEdit(parent), m_doc(doc) {
    setObjectName("ChordSymbolBox");
    setAccessibleName(name);
    setPlaceholderText(name);
    setToolTip(name);
    setStatusTip(prompt);
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1String(kWidestSymbol)) +
                  fontMetrics().averageCharWidth() * 2);
    connect(this, &QLineEdit::returnPressed, this, &ChordSymbolBox::showTypedChord);
}

void ChordSymbolBox::takeKeyboard() {
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

void ChordSymbolBox::showTypedChord() {
    const QString typed = text().trimmed();
    // A blank or all-space box does nothing, so Return on an empty box raises no dialog.
    if (typed.isEmpty()) {
        return;
    }
    if (!m_doc.chooseChordSymbol(typed.toStdString())) {
        showUnknownChordSymbol(window(), typed);
    }
}

}  // namespace melvore
