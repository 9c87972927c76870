#pragma once

#include <QObject>

class QMenu;

namespace melvore {

// Lets a letter choose a menu item that has no marked mnemonic, by the item's first letter,
// as menus on the desktop this program grew up on do ("Language..." answers to L).
class MenuLetterKeys : public QObject {
    Q_OBJECT
public:
    explicit MenuLetterKeys(QObject* parent) : QObject(parent) {}
    void watch(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace melvore
