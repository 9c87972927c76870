/*
 * Lets a bare letter or digit typed in a watched menu trigger the first usable item whose text
 * starts with it, unless some item of that menu has it as a marked mnemonic. watch installs this
 * object as the menu's event filter, and eventFilter picks the item through itemForLetter, closes
 * the menu and triggers the item.
 */
#include "shell/menu_letter_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace melvore {

namespace {

bool hasMnemonic(const QAction* action, QChar letter) {
    return QKeySequence::mnemonic(action->text()) == QKeySequence(letter.toUpper().unicode());
}

QAction* itemForLetter(const QMenu* menu, QChar letter) {
    const QList<QAction*> items = menu->actions();
    for (const QAction* item : items) {
        if (hasMnemonic(item, letter)) {
            return nullptr;  // a marked mnemonic wins; the menu handles it itself
        }
    }
    for (QAction* item : items) {
        const QString text = item->text();
        // Items whose text holds '&' have a marked mnemonic and are left to the menu; disabled,
        // hidden and separator items never answer a letter.
        if (item->isEnabled() && item->isVisible() && !item->isSeparator() && !text.contains('&') &&
            text.startsWith(letter, Qt::CaseInsensitive)) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

void MenuLetterKeys::watch(QMenu* menu) {
    menu->installEventFilter(this);
}

bool MenuLetterKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isLetterOrNumber() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return false;
    }
    QAction* item = itemForLetter(menu, text[0]);
    if (item == nullptr) {
        return false;
    }
    menu->setActiveAction(item);
    menu->close();
    item->trigger();
    return true;
}

}  // namespace melvore
