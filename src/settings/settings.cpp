#include "settings/settings.h"

namespace melvore {

void Settings::change(const std::function<void(SettingsRecord&)>& edit) {
    changeTogether([&] {
        edit(m_record);
        m_changed = true;
    });
}

void Settings::changeTogether(const std::function<void()>& steps) {
    if (m_depth > 0) {
        steps();
        return;
    }
    const SettingsRecord before = m_record;
    m_changed = false;
    {
        // A step that throws must not leave every later change untold.
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } inside{++m_depth};
        steps();
    }
    if (m_changed) {
        m_observers.notify(ChangedSettings(before, m_record));
    }
}

}  // namespace melvore
