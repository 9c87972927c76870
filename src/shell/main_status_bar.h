#pragma once

#include <QStatusBar>
#include <chrono>

class QLabel;
class QTimer;

namespace melvore {

// The message pane with its idle prompt, the chord name and status text panes, and the
// CAP, NUM and SCRL indicators.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // How long a notice stays in the message pane.
    static constexpr std::chrono::milliseconds kNoticeTime{10000};

    explicit MainStatusBar(QWidget* parent, std::chrono::milliseconds noticeTime = kNoticeTime);

    void setPanes(const QString& chordPane, const QString& statusPane);
    // Shows a notice in the message pane for a while, then the idle prompt again; an empty
    // notice brings the prompt back at once.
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
    QTimer* m_noticeTimer;
};

}  // namespace melvore
