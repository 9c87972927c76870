/*
 * Prepares the note-entry sheet from the document's memory and the option flags. An out-of-range
 * page index starts on the Notes page. Each page's remembered marks come back only when its "Clear
 * previous selection" is off.
 */
#include "dialog_rules/note_entry_setup.h"

namespace melvore {

NoteEntrySetup makeNoteEntrySetup(const NoteEntryMemory& memory, NoteEntryFlags flags,
                                  const Tuning& tuning, const NoteNameTable& names) {
    NoteEntrySetup setup;
    setup.startPage =
        memory.pageIndex >= 0 && memory.pageIndex < kNoteEntryPages ? memory.pageIndex : kNotesPage;
    setup.notesClearPrevious = flags.notesClearPrevious;
    if (!flags.notesClearPrevious) {
        setup.ticks = ticksFor(memory.notesMask, memory.notesFlatFlags);
    }
    setup.german = names.isGerman();
    setup.diagramClearPrevious = flags.diagramClearPrevious;
    setup.leftHanded = flags.leftHanded;
    if (!flags.diagramClearPrevious) {
        // Going through DiagramEntry turns a fret number outside 1..20 into 1 and writes it into
        // the fret byte.
        const DiagramEntry restored(memory.diagramMarks, memory.fretNumber);
        setup.diagramMarks = restored.marks();
        setup.fretNumber = restored.fretNumber();
    }
    setup.tuningLine = tuningLine(tuning, names);
    setup.tuningName = diagramTuningName(tuning);
    return setup;
}

}  // namespace melvore
