#include <QtTest>
#include <functional>

#include "draw/recorded_pages.h"
#include "layout/frame_geometry.h"

namespace melvore {

namespace {

// Six frames to a row: u 40, a unit of u 3.84 pixels at 96 DPI, cells 168.96 pixels wide.
constexpr int kPerRow = 6;
constexpr double kUnit = 40 * 96 / 1000.0;
constexpr double kCell = 44 * kUnit;
// Positions are rounded to whole pixels on either side of the mirror, and lines drawn along
// pixel centres, half a pixel right of their place on both.
constexpr double kRounding = 2;

// The page the document shows, with the left-handed setting on or off.
Recording recorded(bool leftHanded, const std::function<void(ChordDocument&)>& show) {
    return recordedPage(
        kPerRow, [&](SettingsRecord& r) { r.leftHanded = leftHanded; }, show);
}

// Where what a right-handed frame draws at `x` stands in the left-handed one: each frame is
// mirrored in its own cell.
double mirroredInCell(double x) {
    const double cellLeft = std::floor(x / kCell) * kCell;
    return 2 * cellLeft + kLeftHandMirror * kUnit - x;
}

// The same texts in the same order, none turned round, each on the same line; `placed` checks
// where each of the left-handed page's stands against the right-handed page's.
void compareTexts(
    const Recording& right, const Recording& left,
    const std::function<void(const Recording::Text&, const Recording::Text&)>& placed) {
    QCOMPARE(left.texts.size(), right.texts.size());
    for (std::size_t i = 0; i < left.texts.size(); ++i) {
        QCOMPARE(left.texts[i].text, right.texts[i].text);
        QVERIFY(!left.texts[i].mirrored);
        QCOMPARE(left.texts[i].cell.top(), right.texts[i].cell.top());
        placed(right.texts[i], left.texts[i]);
    }
}

bool isNumber(const QString& text) {
    bool number = false;
    text.toInt(&number);
    return number;
}

}  // namespace

class LeftHandedTest : public QObject {
    Q_OBJECT

private slots:
    // Strings, fret lines and dots stand mirrored in each cell; every text is written as ever,
    // beside its own string, and the number of the first fret ends as far left of the 1st
    // string as it starts right of it in a right-handed frame.
    void framesAreMirroredAndTheirTextsAreNot() {
        const Recording right = recorded(false, showCMajor);
        const Recording left = recorded(true, showCMajor);

        QCOMPARE(left.lines.size(), right.lines.size());
        QVERIFY(left.lines.size() > 6 * 11);
        for (std::size_t i = 0; i < left.lines.size(); ++i) {
            const QLineF r = right.lines[i].line;
            const QLineF l = left.lines[i].line;
            const double rightMid = (r.x1() + r.x2()) / 2;
            QVERIFY2(std::abs((l.x1() + l.x2()) / 2 - mirroredInCell(rightMid)) <= kRounding,
                     qPrintable(QString("line %1").arg(i)));
            QCOMPARE(l.y1(), r.y1());
            QVERIFY(std::abs(std::abs(l.dx()) - std::abs(r.dx())) <= kRounding);
        }

        QCOMPARE(left.ellipses.size(), right.ellipses.size());
        QVERIFY(!left.ellipses.empty());
        for (std::size_t i = 0; i < left.ellipses.size(); ++i) {
            const QRectF r = right.ellipses[i];
            const QRectF l = left.ellipses[i];
            QVERIFY(std::abs(l.center().x() - mirroredInCell(r.center().x())) <= kRounding);
            QCOMPARE(l.top(), r.top());
            QCOMPARE(l.height(), r.height());
            QVERIFY(std::abs(l.width() - r.width()) <= 1);
        }

        int numbers = 0;
        compareTexts(right, left, [&](const Recording::Text& r, const Recording::Text& l) {
            QCOMPARE(l.cell.width(), r.cell.width());
            if (l.text == "C major") {
                QCOMPARE(l.cell, r.cell);  // the page header stays where it is
            } else if (isNumber(l.text)) {
                ++numbers;
                QVERIFY(std::abs(l.cell.right() - mirroredInCell(r.cell.left())) <= kRounding);
                QVERIFY(l.cell.left() >= std::floor(r.cell.left() / kCell) * kCell);
            } else {
                // A name keeps its place beside its string, which stands mirrored.
                const double off = l.cell.center().x() - mirroredInCell(r.cell.center().x());
                QVERIFY2(std::abs(off) <= r.cell.width(),
                         qPrintable(l.text + QString(" off by %1").arg(off)));
            }
        });
        QVERIFY(numbers >= kPerRow);
    }

    // The 6th string's dot stands on the right, holding its finger number; the title reads as
    // ever above the frame.
    void theSixthStringStandsOnTheRight() {
        for (const bool leftHanded : {false, true}) {
            const Recording page = recorded(leftHanded, showGMajorOnThePad);
            // The dots of the 6th and the 1st string, at the third fret, and the open rings.
            QCOMPARE(page.ellipses.size(), std::size_t{6});
            const auto finger = std::find_if(page.texts.begin(), page.texts.end(),
                                             [](const auto& t) { return t.text == "3"; });
            QVERIFY(finger != page.texts.end());
            double lowest = 1e9;
            double highest = -1e9;
            for (const QRectF& dot : page.ellipses) {
                lowest = std::min(lowest, dot.center().x());
                highest = std::max(highest, dot.center().x());
            }
            const double fingerX = finger->cell.center().x();
            const double sixth = leftHanded ? highest : lowest;
            QVERIFY2(std::abs(fingerX - sixth) < 2 * kUnit, leftHanded ? "left-handed" : "right");
            const auto title = std::find_if(page.texts.begin(), page.texts.end(),
                                            [](const auto& t) { return t.text == "G major"; });
            QVERIFY(title != page.texts.end());
            QVERIFY(!title->mirrored);
            QVERIFY(title->cell.left() > lowest && title->cell.right() < highest);
        }
    }

    // The fretboard's nut stands on the right, the open strings' names beyond it and the
    // strings' labels at the right end; the board keeps its width.
    void theFretboardIsMirroredWithItsNutOnTheRight() {
        const auto show = [](ChordDocument& doc) { doc.toggleFretboard(); };
        const Recording right = recorded(false, show);
        const Recording left = recorded(true, show);
        // The board runs from the labels' left end at 6u to the strings' far end at 210u.
        const double mirror = (6 + 210) * kUnit;

        QCOMPARE(left.lines.size(), right.lines.size());
        const auto nut = [](const Recording& page) {
            return std::max_element(
                       page.lines.begin(), page.lines.end(),
                       [](const auto& a, const auto& b) { return a.penWidth < b.penWidth; })
                ->line;
        };
        QVERIFY(std::abs(nut(left).x1() - (mirror - nut(right).x1())) <= kRounding);
        for (const Recording::Line& line : left.lines) {
            QVERIFY(std::max(line.line.x1(), line.line.x2()) <= nut(left).x1() + kRounding);
        }

        compareTexts(right, left, [&](const Recording::Text& r, const Recording::Text& l) {
            if (l.text.endsWith("st") || l.text.endsWith("nd") || l.text.endsWith("rd") ||
                l.text.endsWith("th")) {
                QVERIFY(std::abs(l.cell.right() - (mirror - r.cell.left())) <= kRounding);
            } else {
                // Names and fret numbers are placed as if 4u wide, centred in their spaces.
                QVERIFY(std::abs(l.cell.left() - (mirror - r.cell.left() - 4 * kUnit)) <=
                        kRounding);
            }
        });
        const QString openFirst = right.texts.front().text;
        QCOMPARE(left.texts.front().text, openFirst);
        QVERIFY(left.texts.front().cell.left() > nut(left).x1());
    }
};

}  // namespace melvore

QTEST_MAIN(melvore::LeftHandedTest)
#include "left_handed_qtest.moc"
