#pragma once

#include <QStatusBar>

class QLabel;

namespace melvore {

// The message pane with its idle prompt, the chord name and status text panes, and the
// CAP, NUM and SCRL indicators.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget* parent);

    void setPanes(const QString& chordPane, const QString& statusPane);
    // Shows a notice in the message pane, or its idle prompt again for an empty one.
    void showNotice(const QString& notice);
    QString messagePane() const;
    QString chordPane() const;
    QString statusPane() const;
    void refreshLockKeys();

private:
    QLabel* m_messagePane;
    QLabel* m_chordPane;
    QLabel* m_statusPane;
    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
};

}  // namespace melvore
