#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// What a PDF file holds, through poppler's pdfinfo and pdftoppm, for tests of printed pages.
namespace melvore::test {

inline std::string commandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, read);
        }
        pclose(pipe);
    }
    return output;
}

// The number of pages, or -1 when the file is no PDF.
inline int pdfPageCount(const std::string& pdf) {
    std::istringstream info(commandOutput("pdfinfo '" + pdf + "' 2>/dev/null"));
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("Pages:", 0) == 0) {
            return std::stoi(line.substr(6));
        }
    }
    return -1;
}

// One page in shades of grey, 0 black to 255 white.
struct GreyPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool landscape() const { return width > height; }
    // The darkest pixel of the part of the page from (left, top) to (right, bottom), given as
    // fractions of its width and height; 255 for a blank part.
    int darkestIn(double left, double top, double right, double bottom) const {
        int darkest = 255;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
            for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
                darkest = std::min<int>(darkest, pixels[static_cast<std::size_t>(y * width + x)]);
            }
        }
        return darkest;
    }
    bool inkIn(double left, double top, double right, double bottom) const {
        return darkestIn(left, top, right, bottom) < 128;
    }
};

// Page `page` (from 1) at `dpi`; an empty page when it cannot be read.
inline GreyPage pdfPage(const std::string& pdf, int page, int dpi = 30) {
    const std::string pgm =
        commandOutput("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                      " -l " + std::to_string(page) + " '" + pdf + "' 2>/dev/null");
    std::istringstream header(pgm);
    std::string magic;
    GreyPage grey;
    int maximum = 0;
    header >> magic >> grey.width >> grey.height >> maximum;
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    const auto size = static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height);
    if (magic != "P5" || maximum != 255 || pgm.size() < start + size) {
        return {};
    }
    grey.pixels.assign(pgm.begin() + static_cast<std::ptrdiff_t>(start),
                       pgm.begin() + static_cast<std::ptrdiff_t>(start + size));
    return grey;
}

}  // namespace melvore::test
