#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "document/chord_document.h"
#include "recording_ui.h"
#include "settings/settings.h"

namespace melvore {

// A started document with default settings, watched as the window watches it: after every
// change it tells, the caption is rebuilt for `screen`.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() { doc.finishStartUp(); }

    // A note set with exactly `count` fingerings in the regular span (standard tuning).
    static NoteMask maskWithVoicings(int count) {
        const FretNoteGrid grid(kStandardTuning.notes);
        VoicingList list;
        for (int mask = 1; mask <= kAllNotes; ++mask) {
            findVoicings(static_cast<NoteMask>(mask), grid, Span::Regular, list);
            if (list.count == count) {
                return static_cast<NoteMask>(mask);
            }
        }
        ADD_FAILURE() << "no note set has " << count << " fingerings";
        return 0;
    }

    void useRegularSpan() {
        settings.change([](SettingsRecord& record) { record.exp |= exp_flags::kRegularSpan; });
    }

    RecordingUi ui;
    Settings settings;
    ChordDocument doc{settings, ui};
    std::optional<ScreenMetrics> screen;
    Caption caption;
    std::vector<Change> changes;
    Subscription watching = doc.subscribe([this](Change change) {
        changes.push_back(change);
        caption = doc.caption(screen);
    });
};

}  // namespace melvore
