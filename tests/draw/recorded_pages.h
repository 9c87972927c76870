#pragma once

#include <QPainter>
#include <QtTest>
#include <functional>

#include "draw/drawing_fixture.h"
#include "draw/recording_device.h"

namespace melvore {

// The page the document shows with `perRow` frames to a row, drawn after `set` has changed
// the settings and `show` has chosen what to show.
inline Recording recordedPage(int perRow, const std::function<void(SettingsRecord&)>& set,
                              const std::function<void(ChordDocument&)>& show) {
    Drawing drawing(perRow);
    drawing.settings.change(set);
    show(drawing.doc);
    RecordingDevice recorder;
    QPainter painter(&recorder);
    paintDocument(painter, drawing.context(), drawing.doc.currentPage());
    painter.end();
    return recorder.recording;
}

inline void showCMajor(ChordDocument& doc) {
    constexpr int kNoteC = 3;
    constexpr int kMajor = 0;
    doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
}

// G major on the scratch pad, 3 2 0 0 0 3 from the 6th string, the 6th fretted with the 3rd
// finger, titled.
inline void showGMajorOnThePad(ChordDocument& doc) {
    doc.toggleScratchPad();
    ScratchPadEntry entry;
    entry.stringFret = {3, 0, 0, 0, 2, 3};
    entry.fingerWord = 3u << (6 + 3 * 5);
    entry.showTitle = true;
    entry.upperTitle = "G major";
    doc.changeScratchPad([&](ScratchPad& pad) { QVERIFY(pad.append(entry)); });
}

}  // namespace melvore
