/*
 * The Diagram page of the note-entry sheet: a fretboard input, the note names under its strings,
 * and beside it the tuning table, the fret number, the Dot and Eraser choices, the clear-previous
 * box and the Add button. When the marks change, the labels are recomputed, their names are drawn
 * back into the diagram, and the inherited lookUp updates the caption and Add. The fret edit feeds
 * the diagram, and resizeEvent places the diagram and the controls by hand.
 */
#include "dialogs/diagram_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <array>

#include "dialogs/bounded_number_edit.h"
#include "dialogs/note_diagram_input.h"

namespace melvore {

namespace {

constexpr QSize kPageSize(600, 280);

// The strings over the tuning's columns, the 6th on the left.
constexpr std::array<const char*, kStringCount> kColumnNames = {
    QT_TRANSLATE_NOOP("melvore::DiagramPage", "6th"),
    QT_TRANSLATE_NOOP("melvore::DiagramPage", "5th"),
    QT_TRANSLATE_NOOP("melvore::DiagramPage", "4th"),
    QT_TRANSLATE_NOOP("melvore::DiagramPage", "3rd"),
    QT_TRANSLATE_NOOP("melvore::DiagramPage", "2nd"),
    QT_TRANSLATE_NOOP("melvore::DiagramPage", "1st")};

// The pictures beside the marker buttons grow with the screen's resolution.
struct MarkerPictures {
    int dot;
    QSize eraser;
};

MarkerPictures markerPictures(const QWidget& page) {
    const QScreen* screen = page.screen();
    // The mean of the horizontal and vertical logical DPI decides the size, and 96 is used when
    // the page has no screen.
    const double dpi = screen == nullptr
                           ? 96.0
                           : (screen->logicalDotsPerInchX() + screen->logicalDotsPerInchY()) / 2.0;
    // At 144 DPI, for instance, the second branch gives an 11-pixel dot and a 20 by 16 eraser.
    if (dpi > 176) {
        return {14, {25, 20}};
    }
    if (dpi > 132) {
        return {11, {20, 16}};
    }
    return {8, {14, 11}};
}

QPixmap dotPicture(int size, const QColor& colour) {
    QPixmap picture(size, size);
    // The pixmap is made transparent first, so that only the circle shows on the button.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The half-pixel inset and the size less one keep the antialiased edge inside the pixmap.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    return picture;
}

// A rubber: a pale block with a dark band at its working end.
QPixmap eraserPicture(QSize size, const QColor& colour) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(colour, 1));
    // The body fills the middle half of the height; its width is one less than the pixmap's, since
    // drawing the outline adds a pixel.
    const QRect body(0, size.height() / 4, size.width() - 1, size.height() / 2);
    painter.setBrush(QColor(240, 200, 200));
    painter.drawRect(body);
    painter.setBrush(QColor(90, 110, 200));
    // The band is the left third of the body: for a body 13 pixels wide, 2 × 13 / 3 = 8 are taken
    // off the right, leaving 5.
    painter.drawRect(body.adjusted(0, 0, -2 * body.width() / 3, 0));
    return picture;
}

// Puts the tab-separated columns of a text into a row of the grid.
void addTuningRow(QGridLayout* grid, int row, const std::string& text) {
    // Each tab begins a new column, so "E\tA\tD" fills three columns.
    const QStringList columns = QString::fromStdString(text).split('\t');
    for (int column = 0; column < columns.size(); ++column) {
        // The labels have no parent until the grid's group box adopts them.
        grid->addWidget(new QLabel(columns[column]), row, column);
    }
}

}  // namespace

DiagramPage::DiagramPage(const NoteEntrySetup& setup, const FretNoteGrid& grid,
                         const NoteNameTable& names, ChordLookup lookup, AddChord add,
                         QWidget* parent)
    : NoteEntryPage(std::move(lookup), std::move(add), parent),
      m_grid(grid),
      m_names(names),
      m_diagram(new NoteDiagramInput(DiagramEntry(setup.diagramMarks, setup.fretNumber),
                                     setup.leftHanded, this)),
      m_controls(new QWidget(this)),
      m_fretNumber(new BoundedNumberEdit(
          SettingRange{kLowestFretNumber, kHighestFretNumber, kLowestFretNumber})),
      m_dot(new QRadioButton(tr("Dot"))),
      m_eraser(new QRadioButton(tr("Eraser"))),
      m_clearPrevious(new QCheckBox(tr("Clear previous selection on initialisation"))) {
    setWindowTitle(tr("Diagram"));
    setMinimumSize(kPageSize);
    for (int string = 0; string < kStringCount; ++string) {
        // The note labels belong to the page itself, not to a layout; resizeEvent places them
        // under the strings.
        m_noteLabels[string] = new QLabel(this);
        m_noteLabels[string]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    auto* tuning = new QGroupBox(tr("Tuning"));
    auto* tuningLayout = new QGridLayout(tuning);
    QStringList columnNames;
    for (const char* name : kColumnNames) {
        columnNames << tr(name);
    }
    // The headers are joined with tabs so that they take the same path into the grid as the tuning
    // line.
    addTuningRow(tuningLayout, 0, columnNames.join('\t').toStdString());
    addTuningRow(tuningLayout, 1, setup.tuningLine);
    auto* tuningName = new QLabel(QString::fromStdString(setup.tuningName));
    tuningName->setObjectName("tuningName");
    // The tuning name spans all the string columns.
    tuningLayout->addWidget(tuningName, 2, 0, 1, kStringCount);

    auto* fretLabel = new QLabel(tr("Fret no."));
    fretLabel->setBuddy(m_fretNumber);
    // The spin box's own text field takes the keyboard: it carries the label too.
    for (QWidget* part :
         {static_cast<QWidget*>(m_fretNumber), m_fretNumber->findChild<QWidget*>()}) {
        if (part != nullptr) {
            part->setAccessibleName(fretLabel->text());
        }
    }
    // The value is set before valueChanged is connected to the diagram, so the opening fret number
    // is not sent straight back to it.
    m_fretNumber->setValue(m_diagram->entry().fretNumber());
    auto* fretRow = new QHBoxLayout;
    fretRow->addWidget(fretLabel);
    fretRow->addWidget(m_fretNumber);
    fretRow->addStretch();

    const MarkerPictures pictures = markerPictures(*this);
    const QColor ink = palette().color(QPalette::WindowText);
    m_dot->setIcon(dotPicture(pictures.dot, ink));
    m_dot->setIconSize(QSize(pictures.dot, pictures.dot));
    m_eraser->setIcon(eraserPicture(pictures.eraser, ink));
    m_eraser->setIconSize(pictures.eraser);
    m_dot->setChecked(true);
    auto* markers = new QHBoxLayout;
    markers->addWidget(m_dot);
    markers->addWidget(m_eraser);
    markers->addStretch();

    m_clearPrevious->setChecked(setup.diagramClearPrevious);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addButton());
    addRow->addStretch();

    auto* controls = new QVBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(tuning);
    controls->addLayout(fretRow);
    controls->addLayout(markers);
    controls->addWidget(m_clearPrevious);
    controls->addLayout(addRow);
    controls->addStretch();

    connect(m_diagram, &NoteDiagramInput::marksChanged, this, &DiagramPage::marksChanged);
    connect(m_fretNumber, &QSpinBox::valueChanged, m_diagram, &NoteDiagramInput::setFretNumber);
    // Dot and Eraser are exclusive, so watching Dot alone is enough: when it is unticked, Eraser
    // is the marker.
    connect(m_dot, &QRadioButton::toggled, m_diagram,
            [this](bool dot) { m_diagram->setMarker(dot ? kDotMarker : kEraser); });
    // Fills the labels and the caption for the opening marks before the page is first shown.
    marksChanged();
}

NoteMask DiagramPage::noteMask() const {
    // The marks become notes through the fret grid, which gives the note of each string and fret.
    return entry().mask(m_grid);
}

bool DiagramPage::clearPrevious() const {
    return m_clearPrevious->isChecked();
}

bool DiagramPage::validatePage() {
    // An out-of-range fret number keeps the sheet on this page.
    return m_fretNumber->checkRange();
}

const DiagramEntry& DiagramPage::entry() const {
    return m_diagram->entry();
}

// The diagram takes its share of the page, with the note labels under its strings; the other
// controls fill the page to its right.
void DiagramPage::resizeEvent(QResizeEvent* event) {
    NoteEntryPage::resizeEvent(event);
    const DiagramRect area = diagramArea(width(), height());
    m_diagram->move(area.left, area.top);
    m_diagram->setArea(area.width(), area.height());
    const NoteDiagramGeometry shape = m_diagram->shape();
    // The labels start two pixels below the diagram and reach down to the page's bottom edge.
    const int labelTop = m_diagram->geometry().bottom() + 2;
    // Each label is a sixth of the diagram's width and is centred on its string; the 1-pixel floor
    // keeps a very small page from giving zero-width labels.
    const int labelWidth = std::max(1, area.width() / 6);
    for (int string = 0; string < kStringCount; ++string) {
        const int centre = area.left + shape.stringX(string);
        m_noteLabels[string]->setGeometry(centre - labelWidth / 2, labelTop, labelWidth,
                                          std::max(1, height() - labelTop));
    }
    // The diagram's left margin is used again as the gap after it and as the top margin: with
    // area.left 10, area.right 300 and a width of 600, the controls sit at x 310, y 10, 280 pixels
    // wide.
    const int controlsLeft = area.right + area.left;
    m_controls->setGeometry(controlsLeft, area.left, width() - controlsLeft - area.left,
                            height() - 2 * area.left);
}

void DiagramPage::marksChanged() {
    // The labels are computed once and used both for the texts under the strings and for the names
    // drawn in the diagram.
    const auto labels = diagramLabels(entry(), m_grid, m_names);
    for (int string = 0; string < kStringCount; ++string) {
        m_noteLabels[string]->setText(QString::fromStdString(labels[string]));
    }
    m_diagram->setNoteNames(labels);
    // The caption and the Add button follow the new set of notes.
    lookUp();
}

}  // namespace melvore
