#pragma once

#include <QFont>
#include <QPointF>

#include "draw/faces.h"
#include "layout/font_rules.h"
#include "layout/logical_units.h"
#include "layout/screen_dpi.h"

namespace melvore {

class ChordDocument;
struct ChordPage;
struct FontSetting;
struct SettingsRecord;

// The largest headers drawn so far, in (scaled) logical units, and how wide the scratch
// pad's page title was for the room it has, in thousandths.
struct HeaderExtents {
    LSize chordName;
    LSize pageTitle;
    int fitRatio = 1;
};

// Everything a paint pass draws from, on any device. Settings are read from `settings`.
struct PaintContext {
    const ChordDocument& doc;
    const SettingsRecord& settings;
    ViewFaces faces{};
    ScreenDpi screen{};  // the screen's pixels per inch; applied unless printing
    bool printing = false;
    // Device pixels per logical inch: on screen-like devices before the DPI scaling (96 for
    // a window or an image), on paper the printer's resolution.
    int devicePixelsPerInch = kReferencePixelsPerInch;
    QPointF origin{};  // the device position of logical (0, 0)
    HeaderExtents* headerExtents = nullptr;

    // The scaling every position of this pass goes through.
    ScreenDpi dpi() const { return drawingScale(screen, printing); }
    int unitsPerInch() const { return printing ? kPaperUnitsPerInch : kScreenUnitsPerInch; }
    double devicePerUnit() const {
        return static_cast<double>(devicePixelsPerInch) / unitsPerInch();
    }
    // How many device pixels stand for one pixel of a 96 DPI screen.
    double devicePerPixel() const {
        return printing ? 1.0 : static_cast<double>(devicePixelsPerInch) / kReferencePixelsPerInch;
    }
    FontSurface fontSurface() const {
        return printing ? printerFontSurface(devicePixelsPerInch) : screenFontSurface(screen.dpiY);
    }

    // The fonts of this surface: one of a font setting, and one of the display face in the
    // style of the note names, `sizeTenths` tenths of a point.
    QFont fontOf(const FontSetting& setting) const;
    QFont noteFont(int sizeTenths) const;
};

}  // namespace melvore
