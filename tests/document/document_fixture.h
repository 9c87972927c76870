#pragma once

#include <gtest/gtest.h>

#include "document/mvwin_doc.h"
#include "recording_ui.h"
#include "settings/settings_record.h"

namespace melvore {

// A document whose main window exists, with default settings.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() { doc.finishStartUp(settings); }

    // A note set with exactly `count` fingerings in the regular span (standard tuning).
    static NoteMask maskWithVoicings(int count) {
        const FretNoteGrid grid(kStandardTuning.notes);
        VoicingList list;
        for (int mask = 1; mask <= kAllNotes; ++mask) {
            FindVoicings(static_cast<NoteMask>(mask), grid, Span::Regular, list);
            if (list.count == count) {
                return static_cast<NoteMask>(mask);
            }
        }
        ADD_FAILURE() << "no note set has " << count << " fingerings";
        return 0;
    }

    void useRegularSpan() { settings.exp |= exp_flags::kRegularSpan; }

    RecordingUi ui;
    SettingsRecord settings;
    CMvwinDoc doc{ui};
};

}  // namespace melvore
