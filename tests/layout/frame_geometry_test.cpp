#include "layout/frame_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "layout/title_fitting.h"
#include "music/tuning.h"

namespace melvore {
namespace {

ScreenDpi screenAt(int dpi) {
    ScreenDpi screen;
    screen.readOnce(dpi, dpi);
    return drawingScale(screen, false);
}

int centreX(const LRect& rect) {
    return (rect.left + rect.right) / 2;
}
int centreY(const LRect& rect) {
    return (rect.top + rect.bottom) / 2;
}

constexpr int kUnits[] = {40, 50, 60, 80};
constexpr LPoint kCell{1760, 2080};  // the second frame of the second row at u 40

TEST(FrameGeometry, SixEvenlySpacedStringsWithTheFirstRightmost) {
    const ScreenDpi at96 = screenAt(96);
    for (const int u : kUnits) {
        for (int string = 0; string < kStringCount; ++string) {
            const LLine line = frameString(kCell, u, string, at96);
            EXPECT_EQ(line.from.x, line.to.x) << "vertical";
            EXPECT_LT(line.from.y, line.to.y);
            if (string > 0) {
                const LLine right = frameString(kCell, u, string - 1, at96);
                EXPECT_EQ(right.from.x - line.from.x, 6 * u) << "string " << string;
                EXPECT_EQ(right.from.y, line.from.y);
                EXPECT_EQ(right.to.y, line.to.y);
            }
        }
        // The 6th string stands 6u in from the cell's left edge.
        EXPECT_EQ(frameString(kCell, u, 5, at96).from.x, kCell.x + 6 * u);
    }
}

TEST(FrameGeometry, FretLinesSpanTheStringsInFourEqualSpaces) {
    const ScreenDpi at96 = screenAt(96);
    const int u = 40;
    const LLine nut = frameFretLine(kCell, u, 0, at96);
    EXPECT_EQ(nut.from, frameString(kCell, u, 5, at96).from) << "the nut starts the strings";
    EXPECT_EQ(nut.to, frameString(kCell, u, 0, at96).from);
    for (int line = 1; line < 5; ++line) {
        const LLine fret = frameFretLine(kCell, u, line, at96);
        EXPECT_EQ(fret.from.y, fret.to.y) << "horizontal";
        EXPECT_EQ(fret.from.y - frameFretLine(kCell, u, line - 1, at96).from.y, 8 * u);
    }
    // The strings run on below the last fret line.
    EXPECT_GT(frameString(kCell, u, 0, at96).to.y, frameFretLine(kCell, u, 4, at96).from.y);
}

TEST(FrameGeometry, ADotSitsOnItsStringBetweenTheFretLinesOfItsRow) {
    const ScreenDpi at96 = screenAt(96);
    for (const int u : kUnits) {
        for (int string = 0; string < kStringCount; ++string) {
            const int stringX = frameString(kCell, u, string, at96).from.x;
            for (int row = 0; row <= 5; ++row) {
                const LRect dot = dotRect(kCell, u, string, row, at96);
                EXPECT_EQ(centreX(dot), stringX);
                EXPECT_EQ(dot.right - dot.left, 4 * u);
                EXPECT_EQ(dot.bottom - dot.top, 4 * u);
                // Centred in its fret space: halfway between the lines above and below it;
                // the open string's ring above the nut, row 5 below the last line.
                const int line = row == 0 ? 0 : row - 1;
                const int above = frameFretLine(kCell, u, line, at96).from.y;
                const int expected = row == 0 ? above - 4 * u : above + 4 * u;
                EXPECT_EQ(centreY(dot), expected) << "u " << u << " row " << row;
            }
        }
    }
    // The smoothed dots of a row are those whose tops lie in its band.
    const DotBand band = dotBand(kCell, 40, at96);
    EXPECT_TRUE(band.contains(dotRect(kCell, 40, 0, 0, at96).top));
    EXPECT_TRUE(band.contains(dotRect(kCell, 40, 0, 5, at96).top));
    EXPECT_FALSE(band.contains(dotRect({kCell.x, kCell.y + 52 * 40}, 40, 0, 1, at96).top));
}

TEST(FrameGeometry, TheScreenScalesTheWholeFrame) {
    // The dot of the 1st string in the first fret space at u 40, at 100 % and 150 %.
    EXPECT_EQ(dotRect({0, 0}, 40, 0, 1, screenAt(96)), (LRect{1360, 880, 1520, 1040}));
    EXPECT_EQ(dotRect({0, 0}, 40, 0, 1, screenAt(144)), (LRect{2040, 1320, 2280, 1560}));
    // The sum is scaled, not its parts: 1 + 35 at 150 % is 54, where 2 + 53 would be 55.
    EXPECT_EQ(rowMarkAt({1, 0}, 1, 0, 0, screenAt(144)).x, 54);
    ScreenDpi wide;
    wide.readOnce(144, 144);
    EXPECT_EQ(dotRect({0, 0}, 40, 0, 1, drawingScale(wide, true)), (LRect{1360, 880, 1520, 1040}));
}

TEST(FrameGeometry, MarksAndNamesStandBesideTheirStrings) {
    const ScreenDpi at96 = screenAt(96);
    for (const int u : kUnits) {
        for (int string = 0; string < kStringCount; ++string) {
            const int stringX = frameString(kCell, u, string, at96).from.x;
            const LRect dot = dotRect(kCell, u, string, 2, at96);
            // Texts start a little left of the string so that they stand over it.
            for (const LPoint at :
                 {noteNameAt(kCell, u, string, 2, at96), rowMarkAt(kCell, u, string, 2, at96)}) {
                EXPECT_LT(at.x, stringX);
                EXPECT_GE(at.x, stringX - 2 * u);
                EXPECT_EQ(at.y, dot.top);
            }
            // Below the frame: under the strings' ends.
            const LPoint below = belowFrameAt(kCell, u, string, at96);
            EXPECT_EQ(below.x, stringX - u);
            EXPECT_GT(below.y, frameString(kCell, u, string, at96).to.y);
            // A silent string's X stands where the open string's ring would be.
            EXPECT_EQ(silentMarkAt(kCell, u, string, at96).y,
                      dotRect(kCell, u, string, 0, at96).top);
        }
    }
    // A finger number starts inside its circle, near its top.
    const LRect circle{1360, 880, 1520, 1040};
    const LPoint finger = fingerTextAt(circle);
    EXPECT_GT(finger.x, circle.left);
    EXPECT_LT(finger.x, centreX(circle));
    EXPECT_GT(finger.y, circle.top);
    EXPECT_LT(finger.y, centreY(circle));
}

TEST(FrameGeometry, TheBaseFretStandsRightOfTheFirstFretSpace) {
    const ScreenDpi at96 = screenAt(96);
    for (const int u : kUnits) {
        const LPoint at = baseFretAt(kCell, u, at96);
        EXPECT_GT(at.x, frameString(kCell, u, 0, at96).from.x);
        EXPECT_LT(at.x, kCell.x + 44 * u) << "still inside its cell";
        EXPECT_GT(at.y, frameFretLine(kCell, u, 0, at96).from.y);
        EXPECT_LT(at.y, frameFretLine(kCell, u, 1, at96).from.y);
    }
    EXPECT_EQ(baseFretLabel(0), "1");
    EXPECT_EQ(baseFretLabel(5), "5");
    EXPECT_EQ(baseFretLabel(12), "12");
    EXPECT_EQ(markRow(5, 5), 1);
    EXPECT_EQ(markRow(8, 5), 4);
    EXPECT_EQ(markRow(3, 0), 3);
    EXPECT_EQ(markRow(0, 0), 0);
    // An open string in a frame that starts up the neck still rings above the nut.
    EXPECT_EQ(markRow(0, 7), 0);
    EXPECT_TRUE(stringPlayed(20));
    EXPECT_FALSE(stringPlayed(21));
}

TEST(FrameGeometry, FingerWordHoldsMarksAndFingers) {
    // X on strings 0 and 5; fingers 1 on string 0, thumb on string 1, 7 on string 5.
    const std::uint32_t word = 0b100001 | (1u << 6) | (5u << 9) | (7u << 21);
    EXPECT_TRUE(xMarked(word, 0));
    EXPECT_FALSE(xMarked(word, 1));
    EXPECT_TRUE(xMarked(word, 5));
    EXPECT_EQ(fingerOf(word, 0), 1);
    EXPECT_EQ(fingerOf(word, 1), 5);
    EXPECT_EQ(fingerOf(word, 2), 0);
    EXPECT_EQ(fingerOf(word, 5), 7);
    const std::pair<int, std::string> texts[] = {{0, ""},  {1, "1"}, {4, "4"},
                                                 {5, "T"}, {6, ""},  {7, ""}};
    for (const auto& [finger, text] : texts) {
        EXPECT_EQ(fingerText(finger), text) << finger;
    }
}

TEST(FrameGeometry, NoteNamesHaveTheRoomOfTheirStringSpacing) {
    for (const int dpi : {96, 144}) {
        const ScreenDpi screen = screenAt(dpi);
        for (const int u : kUnits) {
            const int spacing = screen.scaleX(6 * u);
            for (int string = 0; string < 6; ++string) {
                for (const int row : {kBelowFrame, 0, 1, 2, 4}) {
                    const LPoint place = row == kBelowFrame
                                             ? belowFrameAt(kCell, u, string, screen)
                                             : noteNameAt(kCell, u, string, row, screen);
                    const int room = noteNameRoom(kCell, u, string, row, screen);
                    // The next string's name to the right starts a spacing further on.
                    EXPECT_LT(place.x + room, place.x + spacing) << u << " " << string;
                    if (string != 0 || row != 1) {
                        EXPECT_GE(room, spacing * 4 / 5) << u << " " << string << " " << row;
                    }
                }
            }
            // Level with the number of the first fret, the 1st string's name stops before it.
            const int nameX = noteNameAt(kCell, u, 0, 1, screen).x;
            EXPECT_LT(nameX + noteNameRoom(kCell, u, 0, 1, screen), baseFretAt(kCell, u, screen).x)
                << u;
        }
    }
}

TEST(FrameGeometry, TitleLinesStackAboveTheRingsOfTheOpenStrings) {
    const ScreenDpi at96 = screenAt(96);
    const int namesHeight = 230;  // a line of note names at six frames to a row
    for (const int u : kUnits) {
        const int left = frameString(kCell, u, 5, at96).from.x;
        const int rings = dotRect(kCell, u, 0, 0, at96).top;
        const LPoint nextRow{kCell.x, kCell.y + kScratchPadRowPitch * u};
        const int nextRings = dotRect(nextRow, u, 0, 0, at96).top;
        const int namesBelow = belowFrameAt(kCell, u, 0, at96).y + namesHeight;
        struct Case {
            bool onTop;
            int headerBottom;
            int top;  // where the band starts at the latest
            int bottom;
        };
        const Case cases[] = {
            // Below the names of the row above (the row pitch ends them namesHeight down).
            {true, 0, kCell.y + namesHeight, rings},
            // Below a page header, but never lower than 8u.
            {true, kCell.y + 7 * u, kCell.y + 7 * u, rings},
            {true, kCell.y + 12 * u, kCell.y + 8 * u, rings},
            // Below the frame's own names, above the rings of the row below.
            {false, kCell.y + 12 * u, namesBelow, nextRings},
        };
        for (const Case& c : cases) {
            const TitleBand band = titleBand(kCell, u, c.onTop, c.headerBottom, namesHeight, at96);
            EXPECT_GE(band.top, c.top) << u << " " << c.onTop;
            EXPECT_LE(band.top, std::max(c.top, kCell.y + 8 * u)) << u << " " << c.onTop;
            EXPECT_LT(band.bottom, c.bottom) << u << " " << c.onTop;
            EXPECT_GE(band.bottom, c.bottom - u / 2) << u << " " << c.onTop;
            const int line = band.height() / 2;
            const LPoint upper = titleAt(kCell, u, band, true, line, 15, at96);
            const LPoint lower = titleAt(kCell, u, band, false, line, 0, at96);
            EXPECT_EQ(upper.x, left + 15);
            EXPECT_EQ(lower.x, left);
            EXPECT_GE(upper.y, band.top);
            EXPECT_EQ(upper.y + line, lower.y);
            EXPECT_EQ(lower.y + line, band.bottom);
        }
    }
}

// One unit of width per character.
int characters(const std::string& text) {
    return static_cast<int>(text.size());
}

TEST(TitleFitting, JustifiesATitleThatFitsAndCutsOneThatDoesNot) {
    struct Case {
        std::string title;
        int justification;
        std::string text;
        int offset;
    };
    const Case cases[] = {
        {"Cmaj", 0, "Cmaj", 0},
        {"Cmaj", 1, "Cmaj", 3},    // (10 - 4) / 2
        {"Cmaj7", 1, "Cmaj7", 3},  // 2.5 rounds up
        {"Cmaj", 2, "Cmaj", 6},
        {"Cmaj", 3, "Cmaj", 0},  // unknown: left
        {"0123456789", 2, "0123456789", 0},
        // The dots count: the cut title is narrower than allowed, and so than the title.
        {"C major ninth, barre", 1, "C majo...", 0},
        {"G seventh_1", 0, "G seve...", 0},
    };
    for (const Case& c : cases) {
        const FittedTitle fitted = fitTitle(c.title, 10, c.justification, characters);
        EXPECT_EQ(fitted.text, c.text) << c.title;
        EXPECT_EQ(fitted.offset, c.offset) << c.title;
        EXPECT_LE(characters(fitted.text), 10) << c.title;
    }
    // Nothing of two characters or more fits.
    EXPECT_EQ(fitTitle("Cmaj", 2, 0, characters).text, "...");
    // Titles are cut by characters, not bytes: "Ä" counts once.
    const auto perCharacter = [](const std::string& text) {
        int count = 0;
        for (const char c : text) {
            count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
        }
        return count;
    };
    EXPECT_EQ(fitTitle("Ä major seventh", 10, 0, perCharacter).text, "Ä majo...");
}

TEST(TitleFitting, APageTitleIsCutByHowMuchTooWideItIs) {
    const std::string title(30, 'x');
    // Width 14022 of the 9348 units beside the first frame: ratio 1500, 18 characters kept.
    const FittedPageTitle cut = fitPageTitle(title, 14022);
    EXPECT_EQ(cut.ratio, 1500);
    EXPECT_EQ(cut.text, std::string(18, 'x') + "..");
    const FittedPageTitle fits = fitPageTitle(title, 9348);
    EXPECT_EQ(fits.ratio, 1000);
    EXPECT_EQ(fits.text, title);
    // Too little would be left: kept whole.
    EXPECT_EQ(fitPageTitle("abcd", 20000).text, "abcd");
}

}  // namespace
}  // namespace melvore
