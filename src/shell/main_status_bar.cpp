#include "shell/main_status_bar.h"

#include <QLabel>

#include "x11/lock_keys.h"

namespace melvore {

namespace {

constexpr const char* kIdlePrompt =
    QT_TRANSLATE_NOOP("melvore::MainStatusBar", "For Help, press F1");

QLabel* addPane(QStatusBar* bar, const QString& name, const QString& widest) {
    auto* pane = new QLabel(bar);
    pane->setAccessibleName(name);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(widest) + 8);
    bar->addPermanentWidget(pane);
    return pane;
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    m_messagePane = new QLabel(tr(kIdlePrompt), this);
    m_messagePane->setAccessibleName(tr("Message"));
    addWidget(m_messagePane, 1);
    m_chordPane = addPane(this, tr("Chord"), QString());
    m_statusPane = addPane(this, tr("Status"), QString());
    m_statusPane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caps = addPane(this, tr("Caps Lock"), tr("CAP"));
    m_num = addPane(this, tr("Num Lock"), tr("NUM"));
    m_scroll = addPane(this, tr("Scroll Lock"), tr("SCRL"));
    refreshLockKeys();
}

void MainStatusBar::setPanes(const QString& chordPane, const QString& statusPane) {
    // A named pane reads its name to a screen reader; the text goes with it as description.
    m_chordPane->setText(chordPane);
    m_chordPane->setAccessibleDescription(chordPane);
    m_statusPane->setText(statusPane);
    m_statusPane->setAccessibleDescription(statusPane);
}

void MainStatusBar::showNotice(const QString& notice) {
    const QString text = notice.isEmpty() ? tr(kIdlePrompt) : notice;
    m_messagePane->setText(text);
    // The description is what a screen reader announces when it changes.
    m_messagePane->setAccessibleDescription(notice);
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
