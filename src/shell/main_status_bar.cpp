#include "shell/main_status_bar.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "x11/lock_keys.h"

namespace melvore {

namespace {

constexpr const char* kIdlePrompt =
    QT_TRANSLATE_NOOP("melvore::MainStatusBar", "For Help, press F1");

// A pane is as wide as its text, at least as wide as `widest`, which keeps the place of an
// indicator that is off.
QLabel* addPane(QStatusBar* bar, const QString& name, const QString& widest = {}) {
    auto* pane = new QLabel(bar);
    pane->setAccessibleName(name);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    if (!widest.isEmpty()) {
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(widest) + 8);
    }
    bar->addPermanentWidget(pane);
    return pane;
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent, std::chrono::milliseconds noticeTime)
    : QStatusBar(parent), m_noticeTimer(new QTimer(this)) {
    setAccessibleName(tr("Status Bar"));
    m_messagePane = new QLabel(tr(kIdlePrompt), this);
    m_messagePane->setAccessibleName(tr("Message"));
    // The message pane takes the room the others leave: a long notice never pushes them
    // aside.
    m_messagePane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_messagePane, 1);
    m_chordPane = addPane(this, tr("Chord"));
    m_statusPane = addPane(this, tr("Status"));
    m_statusPane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caps = addPane(this, tr("Caps Lock"), tr("CAP"));
    m_num = addPane(this, tr("Num Lock"), tr("NUM"));
    m_scroll = addPane(this, tr("Scroll Lock"), tr("SCRL"));
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(noticeTime);
    connect(m_noticeTimer, &QTimer::timeout, this,
            [this] { m_messagePane->setText(tr(kIdlePrompt)); });
    refreshLockKeys();
}

void MainStatusBar::setPanes(const QString& chordPane, const QString& statusPane) {
    // A chord name longer than a third of the screen is cut short there: the title bar shows
    // it whole, and the window stays narrower than the screen.
    const int longest = screen()->availableGeometry().width() / 3;
    m_chordPane->setText(m_chordPane->fontMetrics().elidedText(chordPane, Qt::ElideRight, longest));
    // A named pane reads its name to a screen reader; the text goes with it as description.
    m_chordPane->setAccessibleDescription(chordPane);
    m_statusPane->setText(statusPane);
    m_statusPane->setAccessibleDescription(statusPane);
}

void MainStatusBar::showNotice(const QString& notice) {
    m_messagePane->setText(notice.isEmpty() ? tr(kIdlePrompt) : notice);
    // The description is what a screen reader announces when it changes; it keeps the notice
    // after the pane has gone back to its prompt.
    m_messagePane->setAccessibleDescription(notice);
    if (notice.isEmpty()) {
        m_noticeTimer->stop();
    } else {
        m_noticeTimer->start();
    }
}

QString MainStatusBar::messagePane() const {
    return m_messagePane->text();
}

QString MainStatusBar::chordPane() const {
    return m_chordPane->text();
}

QString MainStatusBar::statusPane() const {
    return m_statusPane->text();
}

void MainStatusBar::refreshLockKeys() {
    const LockKeys keys = lockKeyState();
    m_caps->setText(keys.caps ? tr("CAP") : QString());
    m_num->setText(keys.num ? tr("NUM") : QString());
    m_scroll->setText(keys.scroll ? tr("SCRL") : QString());
}

}  // namespace melvore
