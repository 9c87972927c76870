#pragma once

#include <QPointF>

#include "display/faces.h"
#include "display/font_making.h"
#include "display/logical_units.h"
#include "display/screen_dpi.h"

namespace melvore {

class CMvwinDoc;
struct ChordPage;
struct SettingsRecord;

// The largest headers drawn so far, in (scaled) logical units, and how wide the scratch
// pad's page title was for the room it has, in thousandths.
struct HeaderExtents {
    LSize chordName;
    LSize pageTitle;
    int fitRatio = 1;
};

// Everything a paint pass draws from, on any device.
struct PaintContext {
    const CMvwinDoc& doc;
    const SettingsRecord& settings;
    ViewFaces faces{};
    ScreenDpi dpi{};  // scaling is on exactly when not printing
    bool printing = false;
    // Device pixels per logical inch: on screen-like devices before the DPI scaling (96 for
    // a window or an image), on paper the printer's resolution.
    int devicePixelsPerInch = 96;
    QPointF origin{};                       // the device position of logical (0, 0)
    const ChordPage* scratchPad = nullptr;  // the scratch pad's chords, when there are any
    HeaderExtents* headerExtents = nullptr;

    int unitsPerInch() const { return printing ? 1440 : 1000; }
    double devicePerUnit() const {
        return static_cast<double>(devicePixelsPerInch) / unitsPerInch();
    }
    // How many device pixels stand for one pixel of a 96 DPI screen.
    double devicePerPixel() const {
        return printing ? 1.0 : static_cast<double>(devicePixelsPerInch) / 96;
    }
    FontSurface fontSurface() const {
        return printing ? printerFontSurface(devicePixelsPerInch) : screenFontSurface(dpi.dpiY);
    }
};

}  // namespace melvore
