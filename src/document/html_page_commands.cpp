/*
 * Turns what the document shows into page data and back. Fingerings of the chord display become
 * scratch pad entries, and htmlPageOf builds the HtmlPage for Save As HTML from the document's
 * mode and the settings. savePage writes it through TextFiles. loadPage reads a page file and,
 * when it holds chords, replaceScratchPad swaps in the pad's contents in one scratch pad change.
 * kindOf's page kind decides both the chords written and the file name suggested.
 */
#include "document/html_page_commands.h"

#include <algorithm>

#include "document/chord_document.h"
#include "document/slash_title.h"
#include "files/html_page_reader.h"

namespace melvore {

ScratchPadEntry displayedChord(const Voicing& voicing, FlatFlags flatFlags) {
    ScratchPadEntry chord;
    // Copies each string's fret and takes the voicing window as baseFret; every other entry field
    // keeps its default value.
    for (int string = 0; string < kStringCount; ++string) {
        chord.stringFret[static_cast<std::size_t>(string)] =
            voicing.frets[static_cast<std::size_t>(string)];
    }
    chord.baseFret = voicing.window;
    chord.flatFlags = flatFlags;
    return chord;
}

ScratchPadEntry displayedChord(const ChordDocument& doc, int row) {
    const Voicing voicing = doc.voicing(row);
    ScratchPadEntry chord = displayedChord(voicing, doc.flatFlags());
    if (doc.slashNames()) {
        chord.lowerTitle = slashTitle(doc, voicing);
        // showTitle follows whether a slash title came out, so a fingering without one shows no
        // title.
        chord.showTitle = !chord.lowerTitle.empty();
    }
    return chord;
}

std::vector<ScratchPadEntry> currentPageChords(const ChordDocument& doc) {
    std::vector<ScratchPadEntry> chords;
    // A page here is chordsPerRow squared. For example, 3 per row and page 1 give rows 9 to 17,
    // fewer where the fingerings run out.
    const int perPage = doc.chordSize().chordsPerRow * doc.chordSize().chordsPerRow;
    const int first = doc.currentPage() * perPage;
    for (int row = first; row < std::min(first + perPage, doc.voicingCount()); ++row) {
        chords.push_back(displayedChord(doc, row));
    }
    return chords;
}

void replaceScratchPad(ChordDocument& doc, const LoadedPage& loaded, const std::string& pagePath) {
    doc.changeScratchPad(
        [&](ScratchPad& pad) {
            // The pad is cleared first so the loaded entries replace it rather than add to it.
            // Both the page title and the title being edited take the loaded title.
            pad.clear();
            for (const ScratchPadEntry& entry : loaded.entries) {
                pad.append(entry);
            }
            pad.setPageTitle(loaded.pageTitle);
            pad.setEditPageTitle(loaded.pageTitle);
            pad.setLoadedName(loaded.loadedName);
            pad.setPagePath(pagePath);
        },
        ScratchPadEditKind::PageLoaded);
}

namespace {

HtmlPageKind kindOf(const ChordDocument& doc) {
    if (doc.scratchPadMode()) {
        return HtmlPageKind::ScratchPad;
    }
    return doc.chordDisplay() ? HtmlPageKind::ChordDisplay : HtmlPageKind::Fretboard;
}

}  // namespace

HtmlPage htmlPageOf(const ChordDocument& doc, const SettingsRecord& settings,
                    std::string pdfBaseName) {
    HtmlPage page;
    page.kind = kindOf(doc);
    page.pdfBaseName = std::move(pdfBaseName);
    page.chordsPerRow = doc.chordSize().chordsPerRow;
    page.german = settings.german;
    page.noteFret = settings.noteFret;
    page.titlesAbove = settings.chordTitleTop;
    page.style = {settings.htmlText, settings.htmlBackground, settings.htmlFontIndex,
                  settings.htmlInlineStyle};
    page.flatFlags = doc.flatFlags();
    page.noteMask = doc.noteMask();
    // markChord depends only on whether the current chord has fingerings, whatever the page kind.
    page.markChord = doc.voicingCount() != 0;
    switch (page.kind) {
        // A scratch pad page carries every entry, a chord display page only its current page of
        // fingerings, and a fretboard page no chords, only the chord name as title.
        case HtmlPageKind::ScratchPad: {
            page.pageTitle = doc.scratchPad().pageTitle();
            const auto entries = doc.scratchPad().entries();
            page.chords.assign(entries.begin(), entries.end());
            break;
        }
        case HtmlPageKind::ChordDisplay:
            page.pageTitle = doc.chordName();
            page.chords = currentPageChords(doc);
            break;
        case HtmlPageKind::Fretboard:
            page.pageTitle = doc.chordName();
            break;
    }
    return page;
}

std::string suggestedPageName(const ChordDocument& doc) {
    std::string name;
    switch (kindOf(doc)) {
        case HtmlPageKind::ScratchPad:
            // A non-empty loaded name wins; without one the page title is used.
            name = doc.scratchPad().loadedName().empty() ? doc.scratchPad().pageTitle()
                                                         : doc.scratchPad().loadedName();
            break;
        case HtmlPageKind::ChordDisplay:
            name = doc.chordName();
            break;
        case HtmlPageKind::Fretboard:
            // For example, a chord named Cmaj7 gives "Cmaj7_fb" before cleaning, and no chord
            // gives "fretboard".
            name = doc.chordName().empty() ? "fretboard" : doc.chordName() + "_fb";
            break;
    }
    return cleanedFileName(name);
}

Result<void> savePage(ChordDocument& doc, const SettingsRecord& settings, TextFiles& files,
                      const std::string& path) {
    // The embedded PDF is named from the base name of the target path.
    const HtmlPage page = htmlPageOf(doc, settings, pageBaseName(path));
    Result<void> written = files.write(path, writePage(page, doc.fretNoteGrid()));
    // Only a successful write from the scratch pad marks the pad as saved at `path`; other kinds
    // and failed writes leave the pad untouched.
    if (written && page.kind == HtmlPageKind::ScratchPad) {
        doc.scratchPadSaved(path);
    }
    return written;
}

std::optional<std::string> loadPage(ChordDocument& doc, const TextFiles& files,
                                    const std::string& path) {
    // There are three outcomes. A read error becomes its user message, a refusal becomes its text,
    // and only a loaded page replaces the pad and returns nothing.
    const Result<PageReading> reading = readPageFile(files, path);
    if (!reading) {
        return userMessage(reading.error());
    }
    if (const auto* refusal = std::get_if<PageRefusal>(&reading.value())) {
        return refusalText(*refusal);
    }
    replaceScratchPad(doc, std::get<LoadedPage>(reading.value()), path);
    return std::nullopt;
}

}  // namespace melvore
