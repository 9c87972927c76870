#pragma once

class QString;
class QWidget;

namespace melvore {

// Tells the user that `typed` is no chord symbol the program knows, naming up to three known
// symbols nearest to it, in a message box over `parent`.
void showUnknownChordSymbol(QWidget* parent, const QString& typed);

}  // namespace melvore
