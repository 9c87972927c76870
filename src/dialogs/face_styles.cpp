/*
 * Lists the styles of a font face, reduced to one per weight and slant, and finds the entry
 * nearest a wanted weight and slant. nearestStyle returns an index into such a list, or -1 when
 * the list is empty.
 */
#include "dialogs/face_styles.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace melvore {

std::vector<FaceStyle> faceStyles(const QString& face) {
    // The face name is resolved to the family that actually matched; an empty name queries the
    // database with an empty family.
    const QString family = face.isEmpty() ? QString() : QFontInfo(QFont(face)).family();
    std::vector<FaceStyle> styles;
    for (const QString& name : QFontDatabase::styles(family)) {
        styles.push_back({name, QFontDatabase::weight(family, name),
                          QFontDatabase::font(family, name, 12).italic()});
    }
    // When the database reports no styles, four generic styles are returned, unsorted.
    if (styles.empty()) {
        return {{QCoreApplication::translate("FaceStyles", "Regular"), 400, false},
                {QCoreApplication::translate("FaceStyles", "Italic"), 400, true},
                {QCoreApplication::translate("FaceStyles", "Bold"), 700, false},
                {QCoreApplication::translate("FaceStyles", "Bold Italic"), 700, true}};
    }
    // Of the styles that look alike ("Book" and "Condensed") the plainest name is kept.
    const auto order = [](const FaceStyle& a, const FaceStyle& b) {
        return std::tuple(a.weight, a.italic, a.name.size()) <
               std::tuple(b.weight, b.italic, b.name.size());
    };
    // Within each weight and slant, sorting by name length puts the shortest name first, and
    // unique keeps the first of each run.
    std::sort(styles.begin(), styles.end(), order);
    const auto alike = [](const FaceStyle& a, const FaceStyle& b) {
        return a.weight == b.weight && a.italic == b.italic;
    };
    styles.erase(std::unique(styles.begin(), styles.end(), alike), styles.end());
    return styles;
}

int nearestStyle(const std::vector<FaceStyle>& styles, int weight, bool italic) {
    int nearest = -1;
    int nearestDistance = 0;
    for (int i = 0; i < static_cast<int>(styles.size()); ++i) {
        const FaceStyle& style = styles[static_cast<std::size_t>(i)];
        // A wrong slant counts for more than any difference of weight.
        const int distance = std::abs(style.weight - weight) + (style.italic == italic ? 0 : 1000);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace melvore
