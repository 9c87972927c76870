#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QtTest>
#include <functional>

#include "support/window_helpers.h"

namespace melvore::test {

// Moves the keyboard with Tab until `target` has it; false when it never gets there.
[[nodiscard]] inline bool tabTo(QWidget* target) {
    for (int step = 0; step < 60 && QApplication::focusWidget() != target; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// Tabs to a box or button and presses Space on it.
[[nodiscard]] inline bool pressByKeyboard(QWidget* target) {
    if (!tabTo(target)) {
        return false;
    }
    QTest::keyClick(target, Qt::Key_Space);
    return true;
}

// The text of the message box that `action` opens, closed again; empty when none opened.
inline QString messageShownBy(const std::function<void()>& action) {
    QString text;
    const NextDialog read([&text](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        text = box == nullptr ? QString() : box->text();
        return box != nullptr;
    });
    action();
    return text;
}

}  // namespace melvore::test
