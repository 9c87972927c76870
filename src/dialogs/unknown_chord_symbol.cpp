/*
 * Looks up the known chord symbols nearest to the typed text with nearestChordSymbols and joins
 * them with commas. It puts the typed text and that list into a translated message and shows it
 * over `parent`.
 */
#include "dialogs/unknown_chord_symbol.h"

#include <QCoreApplication>
#include <QStringList>

#include "dialogs/run_modal.h"
#include "music/chord_symbol.h"

namespace melvore {

void showUnknownChordSymbol(QWidget* parent, const QString& typed) {
    QStringList nearest;
    for (const std::string& symbol : nearestChordSymbols(typed.toStdString())) {
        nearest << QString::fromStdString(symbol);
    }
    const QString message =
        QCoreApplication::translate("melvore::ChordSymbol",
                                    "\"%1\" is not a chord symbol Melvore knows. Nearest: %2")
            .arg(typed, nearest.join(QStringLiteral(", ")));
    // The message is passed on as a UTF-8 char string, so the typed text keeps any non-ASCII
    // characters up to this call.
    showDialogMessage(parent, message.toUtf8().constData());
}

}  // namespace melvore
