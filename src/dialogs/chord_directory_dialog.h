#pragma once

#include <QDialog>

#include "music/notes.h"

class QCheckBox;
class QListWidget;

namespace melvore {

// The standard chord directory: one root per page, the 37 chord types as lines.
class ChordDirectoryDialog : public QDialog {
    Q_OBJECT

public:
    // root: a note bit (1 = A ... 2048 = G#/Ab); anything else opens on A.
    // selectedIndex: the chord type to select, 0..36, or -1 for none.
    ChordDirectoryDialog(NoteBit root, int selectedIndex, bool shortNames,
                         QWidget* parent = nullptr);

    // The root of the page shown and the form of its names; after Cancel, the opening ones.
    NoteBit root() const { return m_root; }
    bool shortNames() const { return m_shortNames; }
    // The line selected when OK was pressed, -1 when none was; until then the opening value.
    int selectedIndex() const { return m_selectedIndex; }

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pageUp();
    void pageDown();
    void setShortNames(bool shortNames);
    void fillList();
    int listWidthForAllRoots() const;

    const NoteBit m_openedRoot;
    const int m_openedIndex;
    const bool m_openedShortNames;
    NoteBit m_root;
    int m_selectedIndex;
    bool m_shortNames;
    QListWidget* m_list;
    QCheckBox* m_shortNamesBox;
};

}  // namespace melvore
