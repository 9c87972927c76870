#pragma once

#include <functional>

#include "core/observers.h"
#include "settings/settings_record.h"

namespace melvore {

// The one owner of the settings during a run. Whatever changes a setting does it through
// `change`, and whatever shows or uses one subscribes to hear of changes.
class Settings {
public:
    Settings() = default;
    explicit Settings(SettingsRecord record) : m_record(std::move(record)) {}
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    const SettingsRecord& record() const { return m_record; }
    const SettingsRecord* operator->() const { return &m_record; }

    void change(const std::function<void(SettingsRecord&)>& edit) {
        edit(m_record);
        m_observers.notify();
    }

    [[nodiscard]] Subscription subscribe(std::function<void()> observer) {
        return m_observers.subscribe(std::move(observer));
    }

private:
    SettingsRecord m_record;
    Observers<> m_observers;
};

}  // namespace melvore
