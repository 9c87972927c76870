#pragma once

#include <array>

class QWidget;

namespace melvore {

class ChordDocument;
class Settings;
class UpdateCommand;

// "&Options...": the Options sheet filled from the settings and the document, applied on OK
// and Apply. The sheet opens on the page it was left on, remembered for the run separately
// for the scratch pad and the other views.
class OptionsCommand {
public:
    OptionsCommand(ChordDocument& doc, Settings& settings);

    // "Check Now" and the download button of the General page run checks through `updates`,
    // which must outlive every later run of the sheet.
    void setUpdates(UpdateCommand& updates) { m_updates = &updates; }

    void run(QWidget* parent);

private:
    ChordDocument& m_doc;
    Settings& m_settings;
    UpdateCommand* m_updates = nullptr;
    std::array<int, 2> m_lastPage{};  // other views, scratch pad
};

}  // namespace melvore
