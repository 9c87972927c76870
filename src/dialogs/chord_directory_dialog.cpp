/*
 * Shows one root's chord types per page and lets the user page through the twelve roots. Paging
 * moves the root one note bit along and refills the list. The opening root, line and name form are
 * kept so that Cancel can restore them, and only OK records the selected line.
 */
#include "dialogs/chord_directory_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "dialogs/single_choice_list.h"
#include "music/chord_types.h"

namespace melvore {

namespace {

// The lowest and highest of the twelve note bits, where paging wraps around.
constexpr NoteBit kRootA = 1;
constexpr NoteBit kRootGSharp = 2048;
constexpr int kVisibleLines = 16;

QString lineText(int type, NoteBit root, bool shortNames) {
    return QString::fromStdString(chordTypeName(type, noteIndexOf(root), shortNames));
}

}  // namespace

ChordDirectoryDialog::ChordDirectoryDialog(NoteBit root, int selectedIndex, bool shortNames,
                                           QWidget* parent)
    : QDialog(parent),
      m_openedRoot(noteIndexOf(root) < 0 ? kRootA : root),
      m_openedIndex(selectedIndex >= 0 && selectedIndex < kChordTypeCount ? selectedIndex : -1),
      m_openedShortNames(shortNames),
      m_root(m_openedRoot),
      m_selectedIndex(m_openedIndex),
      m_shortNames(shortNames),
      m_list(new SingleChoiceList(this)),
      m_shortNamesBox(new QCheckBox(tr("Short names"), this)) {
    setWindowTitle(tr("Chord Directory"));

    m_list->setObjectName("chordList");
    m_list->setAccessibleName(tr("Chord types"));
    // The long names pad a one-letter root with a space so that the qualities line up.
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The width is measured once for the widest line of every root, so paging never makes the list
    // grow or shrink.
    m_list->setMinimumWidth(listWidthForAllRoots());
    // The list is tall enough for sixteen lines of the fixed font, plus its frame at top and
    // bottom.
    m_list->setMinimumHeight(kVisibleLines * m_list->fontMetrics().height() +
                             2 * m_list->frameWidth());
    // Mouse events reach the list's viewport, not the list itself, so the filter is installed
    // there.
    m_list->viewport()->installEventFilter(this);

    auto* upButton = new QPushButton(tr("&UP"), this);
    upButton->setObjectName("upButton");
    connect(upButton, &QPushButton::clicked, this, &ChordDirectoryDialog::pageUp);
    auto* downButton = new QPushButton(tr("&DOWN"), this);
    downButton->setObjectName("downButton");
    connect(downButton, &QPushButton::clicked, this, &ChordDirectoryDialog::pageDown);

    // Window-wide, so that the list's own page keys do not get them first.
    auto* upKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(upKey, &QShortcut::activated, this, &ChordDirectoryDialog::pageUp);
    auto* downKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(downKey, &QShortcut::activated, this, &ChordDirectoryDialog::pageDown);

    m_shortNamesBox->setObjectName("shortNamesBox");
    m_shortNamesBox->setChecked(m_shortNames);
    connect(m_shortNamesBox, &QCheckBox::toggled, this, &ChordDirectoryDialog::setShortNames);

    auto* side = new QVBoxLayout;
    side->addWidget(upButton);
    side->addWidget(downButton);
    side->addWidget(m_shortNamesBox);
    side->addStretch();
    side->addWidget(makeOkCancelButtons(this, Qt::Vertical));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);

    fillList();
    m_list->setFocus();
}

void ChordDirectoryDialog::accept() {
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    // An empty selection records -1, not the opening line.
    m_selectedIndex = selected.isEmpty() ? -1 : selected.first().row();
    QDialog::accept();
}

// A double-click on a line is OK with that line. Watched here because the list's own signal
// also wants the press before it to have landed on the same line.
bool ChordDirectoryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        // A double-click on empty space below the lines finds no item and is passed on.
        if (QListWidgetItem* line = m_list->itemAt(click->position().toPoint())) {
            m_list->setCurrentItem(line);
            accept();
            // Returning true keeps the list from handling the double-click after the dialog has
            // already been accepted.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ChordDirectoryDialog::reject() {
    // m_selectedIndex is not touched, since only accept writes it.
    m_root = m_openedRoot;
    m_shortNames = m_openedShortNames;
    QDialog::reject();
}

void ChordDirectoryDialog::pageUp() {
    // Doubling the bit moves to the next root: 1, 2, 4 and so on up to 2048, after which paging
    // wraps back to 1.
    m_root = m_root == kRootGSharp ? kRootA : static_cast<NoteBit>(m_root << 1);
    fillList();
}

void ChordDirectoryDialog::pageDown() {
    // Halving goes the other way, and A wraps around to G#/Ab.
    m_root = m_root == kRootA ? kRootGSharp : static_cast<NoteBit>(m_root >> 1);
    fillList();
}

void ChordDirectoryDialog::setShortNames(bool shortNames) {
    m_shortNames = shortNames;
    fillList();
}

// A choice made on one page does not carry over to the next: each fill selects the line the
// dialog opened with.
void ChordDirectoryDialog::fillList() {
    // The whole list is rebuilt on each page or change of name form.
    m_list->clear();
    for (int type = 0; type < kChordTypeCount; ++type) {
        m_list->addItem(lineText(type, m_root, m_shortNames));
    }
    if (m_openedIndex >= 0) {
        m_list->setCurrentRow(m_openedIndex);
    }
}

int ChordDirectoryDialog::listWidthForAllRoots() const {
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (int rootIndex = 0; rootIndex < kNoteCount; ++rootIndex) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            // The long names are measured, twelve roots times every chord type.
            widest = std::max(
                widest, metrics.horizontalAdvance(lineText(type, noteBitOf(rootIndex), false)));
        }
    }
    // The room added to the widest line is the frame on both sides, four average characters and
    // the scroll bar's width.
    const int margins = 2 * m_list->frameWidth() + 4 * metrics.averageCharWidth();
    return widest + margins + m_list->verticalScrollBar()->sizeHint().width();
}

}  // namespace melvore
