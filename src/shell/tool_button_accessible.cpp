#include "shell/tool_button_accessible.h"

#include <QAccessibleWidget>
#include <QToolBar>
#include <QToolButton>

namespace melvore {

namespace {

// A toolbar button: a check box when checkable, else a push button. Its actions click it, so
// that its action runs exactly as for a mouse click. The interface is made while the toolbar
// sets the button up, before the button knows whether it is checkable, so it asks each time.
class ToolbarButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolbarButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        if (!button()->isEnabled()) {
            return {};
        }
        return button()->isCheckable() ? QStringList{toggleAction(), pressAction()}
                                       : QStringList{pressAction()};
    }

    void doAction(const QString& actionName) override {
        if (button()->isEnabled() &&
            (actionName == toggleAction() || actionName == pressAction())) {
            button()->click();
        }
    }

private:
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* toolbarButtonInterface(const QString& className, QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    // The toolbar's own extension button, a subclass, keeps Qt's interface.
    if (className != QLatin1String("QToolButton") || button == nullptr ||
        button->metaObject() != &QToolButton::staticMetaObject ||
        qobject_cast<QToolBar*>(button->parent()) == nullptr || button->menu() != nullptr) {
        return nullptr;
    }
    return new ToolbarButtonAccessible(button);
}

}  // namespace

void installToolButtonAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(toolbarButtonInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace melvore
