#pragma once

#include <QDialog>

class QButtonGroup;

namespace melvore {

// Chooses how many chord frames share a row: 3 to 6.
class SizeDialog : public QDialog {
    Q_OBJECT

public:
    // A number outside 3..6 opens with 6 chosen, the size the document falls back to.
    explicit SizeDialog(int chordsPerRow, QWidget* parent = nullptr);

    // The number chosen when OK was pressed; until then the opening value.
    int chordsPerRow() const { return m_chordsPerRow; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_chordsPerRow;
    QButtonGroup* m_choices;
};

}  // namespace melvore
