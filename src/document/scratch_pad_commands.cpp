// The document's commands on the mark and the scratch pad.
#include <string>

#include "document/chord_document.h"
#include "document/document_batch.h"
#include "document/slash_title.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// A copied chord's title starts with this many characters of the chord's name.
constexpr std::size_t kCopiedNameLength = 14;

// The first `count` characters of UTF-8 text, never a part of one.
std::string leadingCharacters(const std::string& text, std::size_t count) {
    // Each step takes one lead byte and then every continuation byte of the form 10xxxxxx after
    // it, so with count 1 on "éa" the two-byte é is taken whole and end stops at 2.
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

}  // namespace

void ChordDocument::setMark(const LRect& pixels, const ScreenDpi& scale) {
    const Batch batch(*this);
    // The mark is stored normalised, together with the scale it was drawn at, which markedFrames
    // later passes on with it.
    m_mark = normalisedMark(pixels);
    m_markScale = scale;
    notify(Change::Mark);
}

void ChordDocument::clearMark() {
    if (!somethingMarked()) {
        return;
    }
    m_mark = {};
    notify(Change::Mark);
}

MarkedFrames ChordDocument::markedFrames() const {
    if (!somethingMarked()) {
        return {};
    }
    const PageLayout layout = shownPageLayout();
    const int n = layout.chordsPerRow;
    // A chord page is taken as n rows of n. The scratch pad has as many rows as its entries fill,
    // so 7 entries at 3 a row give 3. Outside the scratch pad, with no voicings, no chord counts.
    int rows = n;
    int chords = 0;
    if (m_scratchPadMode) {
        rows = (m_scratchPad.count() + n - 1) / n;
        chords = m_scratchPad.count();
    } else if (m_voicings.count != 0) {
        chords = chordsOnPage();
    }
    return melvore::markedFrames(markToUnits(m_mark), layout, m_markScale, rows, chords);
}

ScratchPadCopy ChordDocument::copyToScratchPad() {
    const Batch batch(*this);
    // The checks run in order: no fingerings, a full pad, a mark not covering whole frames, then
    // an empty or all-36 selection, which returns without setting a message.
    if (m_voicings.count == 0) {
        m_pendingMessage = translated(kTextMarkWholeChordToCopy);
        return ScratchPadCopy::NothingMarked;
    }
    if (m_scratchPad.full()) {
        m_pendingMessage = translated(kTextScratchPadFull);
        return ScratchPadCopy::Full;
    }
    const MarkedFrames marked = markedFrames();
    if (!marked.wholeFrame) {
        m_pendingMessage = translated(kTextMarkWholeChordToCopy);
        return ScratchPadCopy::NothingMarked;
    }
    // A whole page of 36 is never copied.
    if (marked.positions.empty() ||
        static_cast<int>(marked.positions.size()) == ScratchPad::kCapacity) {
        return ScratchPadCopy::Ignored;
    }
    const int perPage = chordSize().chordsPerPage;
    const std::string name = leadingCharacters(m_chordName, kCopiedNameLength);
    changeScratchPad([&](ScratchPad& pad) {
        int number = 0;
        for (const int position : marked.positions) {
            // Positions count from the start of the shown page, so the chords of earlier pages are
            // added: position 2 on page 1 at 36 a page is fingering 38.
            const Voicing fingering = voicing(m_currentPage * perPage + position);
            ScratchPadEntry entry;
            for (int string = 0; string < kStringCount; ++string) {
                entry.stringFret[string] = fingering.frets[string];
            }
            entry.baseFret = fingering.window;
            entry.flatFlags = m_flatFlags;
            entry.showTitle = m_settings->chordTitle;
            // Copies are numbered from 1 in the order of the marked positions, giving name_1,
            // name_2 and so on after at most 14 characters of the chord name.
            entry.upperTitle = name + "_" + std::to_string(++number);
            if (slashNames()) {
                entry.lowerTitle = slashTitle(*this, fingering);
            }
            if (!pad.append(std::move(entry))) {
                break;  // the rest does not fit
            }
        }
    });
    return ScratchPadCopy::Copied;
}

void ChordDocument::cutFromScratchPad() {
    if (!m_scratchPadMode || m_scratchPad.empty()) {
        return;
    }
    const MarkedFrames marked = markedFrames();
    const auto size = static_cast<int>(marked.positions.size());
    // An empty mark or one covering all 36 places cuts nothing, the same rule the copy keeps.
    if (size == 0 || size == ScratchPad::kCapacity) {
        return;
    }
    const Batch batch(*this);
    changeScratchPad([&marked](ScratchPad& pad) { pad.removeEntries(marked.positions); });
}

std::optional<int> ChordDocument::chooseScratchPadAttributesEntry() {
    const Batch batch(*this);
    const MarkedFrames marked = m_scratchPadMode ? markedFrames() : MarkedFrames{};
    if (marked.positions.empty()) {
        m_pendingMessage = translated(kTextMarkWholeChordToEdit);
        return std::nullopt;
    }
    // When several entries are marked, only the first position is returned.
    return marked.positions.front();
}

void ChordDocument::dropMarkedEntries(int target) {
    const Batch batch(*this);
    const MarkedFrames dragged = m_scratchPadMode ? markedFrames() : MarkedFrames{};
    // The mark is cleared whatever the target, so even a drop that moves nothing leaves nothing
    // marked.
    clearMark();
    if (target < 0 || dragged.positions.empty()) {
        return;
    }
    changeScratchPad([&dragged, target](ScratchPad& pad) {
        // A target past the last entry is clamped to the pad's count.
        pad.moveEntries(dragged.positions, std::min(target, pad.count()));
    });
}

}  // namespace melvore
