#pragma once

#include <array>

#include "dialogs/font_chooser.h"
#include "dialogs/general_page.h"

class QWidget;

namespace melvore {

class CMvwinDoc;
class Settings;

// "&Options...": the Options sheet filled from the settings and the document, applied on OK
// and Apply. The sheet opens on the page it was left on, remembered for the run separately
// for the scratch pad and the other views.
class OptionsCommand {
public:
    OptionsCommand(CMvwinDoc& doc, Settings& settings, FontChooser chooseFont,
                   UpdateActions updateActions);

    void run(QWidget* parent);

private:
    CMvwinDoc& m_doc;
    Settings& m_settings;
    FontChooser m_chooseFont;
    UpdateActions m_updateActions;
    std::array<int, 2> m_lastPage{};  // other views, scratch pad
};

}  // namespace melvore
