#pragma once

#include <functional>

#include "core/observers.h"
#include "settings/changed_settings.h"
#include "settings/settings_record.h"

namespace melvore {

// The one owner of the settings during a run. Whatever changes a setting does it through
// `change`, and whatever shows or uses one subscribes to hear which settings changed: once
// per `change`, or once for all the changes `changeTogether` makes.
class Settings {
public:
    Settings() = default;
    explicit Settings(SettingsRecord record) : m_record(std::move(record)) {}
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    const SettingsRecord& record() const { return m_record; }
    const SettingsRecord* operator->() const { return &m_record; }

    // The subscribers hear of it even when `edit` leaves every value as it was.
    void change(const std::function<void(SettingsRecord&)>& edit);
    // Runs `steps`, whose changes reach the subscribers together when the outermost
    // `changeTogether` ends; nothing is told when no step called `change`.
    void changeTogether(const std::function<void()>& steps);

    [[nodiscard]] Subscription subscribe(std::function<void(const ChangedSettings&)> observer) {
        return m_observers.subscribe(std::move(observer));
    }

private:
    SettingsRecord m_record;
    Observers<const ChangedSettings&> m_observers;
    int m_depth = 0;
    bool m_changed = false;
};

}  // namespace melvore
