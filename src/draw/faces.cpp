#include "draw/faces.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QFontDatabase>
#include <QStringList>

namespace melvore {

namespace {

// One pairing of a face with a family that can stand for it; a face may have several pairings.
struct MetricAlias {
    std::string_view face;
    std::string_view standIn;
};

// fontconfig's metric-compatible aliases of the faces the program names.
constexpr std::array<MetricAlias, 11> kMetricAliases = {{
    {"Arial", "Liberation Sans"},
    {"Arial", "Arimo"},
    {"Helvetica", "Liberation Sans"},
    {"Helvetica", "Arimo"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman", "Tinos"},
    {"Courier New", "Liberation Mono"},
    {"Courier New", "Cousine"},
    {"Calibri", "Carlito"},
    {"Cambria", "Caladea"},
    {"Georgia", "Gelasio"},
}};

// The faces note names may be drawn in; any other display face falls back to the default.
constexpr std::array<std::string_view, 9> kPageFaces = {"Arial",   "Times New Roman", "Verdana",
                                                        "Calibri", "Courier New",     "Garamond",
                                                        "Georgia", "Helvetica",       "Tahoma"};

// An exact, case-sensitive comparison of family names.
bool listed(const std::vector<std::string>& installed, std::string_view face) {
    return std::find(installed.begin(), installed.end(), face) != installed.end();
}

}  // namespace

std::vector<std::string> installedFaces() {
    std::vector<std::string> faces;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isScalable(family)) {
            continue;
        }
        std::string face = family.toStdString();
        if (faces.empty() || faces.back() != face) {
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

bool faceInstalled(const std::vector<std::string>& installed, const std::string& face) {
    // For example, with only "Liberation Sans" installed, both "Arial" and "Helvetica" count as
    // installed.
    return listed(installed, face) ||
           std::any_of(kMetricAliases.begin(), kMetricAliases.end(), [&](const MetricAlias& alias) {
               return alias.face == face && listed(installed, alias.standIn);
           });
}

std::vector<std::string> fontDialogFaces(const std::vector<std::string>& installed) {
    std::vector<std::string> faces = installed;
    for (const MetricAlias& alias : kMetricAliases) {
        if (listed(installed, alias.standIn)) {
            faces.emplace_back(alias.face);
        }
    }
    const auto lowerLess = [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) <
               0;
    };
    // The comparison ignores case, but unique compares exactly, so two names that differ only in
    // case both stay, next to each other.
    std::stable_sort(faces.begin(), faces.end(), lowerLess);
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

ViewFaces checkFaces(SettingsRecord& settings, const std::vector<std::string>& installed) {
    // Header and title go through settingFace, so an empty face reads as Arial; the display face
    // is taken as it is stored.
    ViewFaces faces{settingFace(settings.chordHeaderFont), settings.noteFont,
                    settingFace(settings.scratchPadTitleFont)};
    // Each face is checked on its own; a missing one is replaced both in the result and in the
    // settings, so the settings then hold the default.
    if (!faceInstalled(installed, faces.display)) {
        faces.display = kDefaultFace;
        settings.noteFont = kDefaultFace;
    }
    if (!faceInstalled(installed, faces.title)) {
        faces.title = kDefaultFace;
        settings.scratchPadTitleFont.face = kDefaultFace;
    }
    // A missing header face resets the whole header font: default size and weight, colour 0
    // (black) and no attributes.
    if (!faceInstalled(installed, faces.header)) {
        faces.header = kDefaultFace;
        FontSetting& header = settings.chordHeaderFont;
        header.face = kDefaultFace;
        header.sizeWeight = kDefaultFontSizeWeight;
        header.colour = 0;
        header.attributes = 0;
    }
    return faces;
}

std::string pageDisplayFace(const std::string& face) {
    return std::find(kPageFaces.begin(), kPageFaces.end(), face) != kPageFaces.end()
               ? face
               : std::string(kDefaultFace);
}

std::string settingFace(const FontSetting& setting) {
    return setting.face.empty() ? std::string("Arial") : setting.face;
}

}  // namespace melvore
