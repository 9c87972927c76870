/*
 * Converts the program's logical font description into a QFont sized in device pixels, carrying
 * over face, weight, italic, underline and strike-out.
 */
#include "draw/font_making.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace melvore {

QFont toQFont(const LogFont& font, double devicePerUnit) {
    QFont qfont(QString::fromStdString(font.face));
    // The height's sign is dropped, and the height is scaled by devicePerUnit and rounded to at
    // least one pixel; for example, height -200 at 0.05 device pixels per unit gives 10 px.
    qfont.setPixelSize(
        std::max(1, static_cast<int>(std::lround(std::abs(font.height) * devicePerUnit))));
    // Weight 0 asks for the face's normal weight.
    const int weight = font.style.weight <= 0 ? 400 : std::min(font.style.weight, 1000);
    // Weights above 1000 are capped, and the number is passed straight to QFont, whose scale puts
    // Normal at 400 and Bold at 700.
    qfont.setWeight(static_cast<QFont::Weight>(weight));
    qfont.setItalic(font.style.italic);
    qfont.setUnderline(font.style.underline);
    qfont.setStrikeOut(font.style.strikeOut);
    return qfont;
}

}  // namespace melvore
