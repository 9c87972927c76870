#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "dialog_rules/note_entry_setup.h"
#include "music/notes.h"

class QPushButton;

namespace melvore {

// Names a note set, as ChordNameOf does: true and the names for a known chord.
using ChordLookup = std::function<bool(NoteMask, std::string&)>;
// Files a note set that names no chord in the user directory.
using AddChord = std::function<void(NoteMask, FlatFlags)>;

// What the two pages of the note-entry sheet share: the chord lookup that sets the sheet's
// caption and the page's Add button, and Add itself.
class NoteEntryPage : public QWidget {
    Q_OBJECT

public:
    NoteEntryPage(ChordLookup lookup, AddChord add, QWidget* parent);

    virtual NoteMask noteMask() const = 0;
    virtual FlatFlags flatFlags() const { return 0; }
    virtual bool clearPrevious() const = 0;
    // "Melvore", or "Melvore - " and the names of the page's notes.
    QString caption() const { return m_caption; }
    // Looks the page's notes up again: the caption and the Add button follow. The sheet asks
    // for it when the page comes to the front, since Add on the other page may have named
    // these notes.
    void lookUp();
    // False, after telling the user why, when a value on the page is out of its range.
    virtual bool validatePage() { return true; }

signals:
    void captionChanged(const QString& caption);

protected:
    // The "&Add" button; the page puts it where it belongs.
    QPushButton* addButton() const { return m_addButton; }

private:
    void addChord();

    ChordLookup m_lookup;
    AddChord m_add;
    QPushButton* m_addButton;
    QString m_caption;
};

}  // namespace melvore
