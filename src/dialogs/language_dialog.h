#pragma once

#include <QDialog>

class QCheckBox;

namespace melvore {

// Switches the note names between the English and the German symbols.
class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    explicit LanguageDialog(bool german, QWidget* parent = nullptr);

    // The tick when OK was pressed; until then the opening value.
    bool german() const { return m_german; }

    void accept() override;

private:
    bool m_german;
    QCheckBox* m_select;
};

}  // namespace melvore
