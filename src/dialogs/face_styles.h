#pragma once

#include <QString>
#include <vector>

namespace melvore {

// One entry of a font dialog's style list.
struct FaceStyle {
    QString name;
    int weight;  // 100..900
    bool italic;
};

// The styles of a face, one for each weight and slant, lightest first and upright before
// italic. A face that is not installed shows the styles of the face fontconfig puts in its
// place; no face gets "Regular", "Italic", "Bold" and "Bold Italic", which are made for any.
std::vector<FaceStyle> faceStyles(const QString& face);

// The style a font of `weight` and slant is shown as: the same slant and the nearest weight;
// -1 for an empty list.
int nearestStyle(const std::vector<FaceStyle>& styles, int weight, bool italic);

}  // namespace melvore
