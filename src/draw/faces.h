#pragma once

#include <string>
#include <vector>

#include "settings/settings_record.h"

namespace melvore {

// The faces the view draws the chord header, the note names and the scratch pad titles in.
struct ViewFaces {
    std::string header = kDefaultFace;
    std::string display = kDefaultFace;
    std::string title = kDefaultFace;
};

// The families of the scalable fonts in the order the font database lists them, without
// a family repeated right after itself.
std::vector<std::string> installedFaces();

// A face counts as installed when the font database lists it, or when one of the faces
// that fontconfig substitutes for it metric for metric is listed: Linux systems carry
// "Times New Roman", "Arial" and "Courier New" as Liberation Serif, Sans and Mono, which
// lay text out exactly like the faces they stand for.
bool faceInstalled(const std::vector<std::string>& installed, const std::string& face);

// The faces a font dialog offers: the installed ones and the faces fontconfig stands in for
// metric for metric (see faceInstalled), in alphabetical order whatever their case.
std::vector<std::string> fontDialogFaces(const std::vector<std::string>& installed);

// Takes the three faces from the settings and replaces each one that is not installed by
// "Times New Roman", in the settings too; a missing header face resets the whole chord
// header font to 12 points, weight 500, black, no attributes.
ViewFaces checkFaces(SettingsRecord& settings, const std::vector<std::string>& installed);

// The note names are drawn in the display face only when it is one of the common text faces.
std::string pageDisplayFace(const std::string& face);

// A font setting's face as drawn: an empty face means "Arial".
std::string settingFace(const FontSetting& setting);

}  // namespace melvore
