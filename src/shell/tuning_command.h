#pragma once

class QWidget;

namespace melvore {

class CMvwinDoc;
class Settings;

// The Tuning command: opens the Tuning page on the document's tuning and, when it is
// confirmed with changes, retunes the document, which searches the fingerings again.
void runTuningPage(CMvwinDoc& doc, const Settings& settings, QWidget* parent);

}  // namespace melvore
