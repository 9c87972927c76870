/*
 * Builds the QFonts a paint pass draws with, either from a font setting or from the display face
 * in the note-name style. Each is sized for the pass's font surface and converted to device
 * pixels.
 */
#include "draw/paint_context.h"

#include "draw/font_making.h"
#include "settings/settings_record.h"

namespace melvore {

QFont PaintContext::fontOf(const FontSetting& setting) const {
    return toQFont(makeDrawingFont(fontSurface(), fontSizeOf(setting.sizeWeight),
                                   settingFace(setting), fontStyleOf(setting)),
                   devicePerUnit());
}

// pageDisplayFace swaps an uncommon display face for the default, so note names can appear in a
// face other than the one chosen.
QFont PaintContext::noteFont(int sizeTenths) const {
    return toQFont(
        makeDrawingFont(fontSurface(), sizeTenths, pageDisplayFace(faces.display), noteFontStyle()),
        devicePerUnit());
}

}  // namespace melvore
