#pragma once

#include <functional>

#include "settings/settings.h"
#include "update/clock.h"
#include "update/version_check.h"

namespace melvore {

// Runs the program's update checks against the maker's web host, one at a time, and keeps
// the settings of the schedule.
class UpdateCheckRunner {
public:
    using Done = std::function<void(const CheckOutcome&)>;

    UpdateCheckRunner(Settings& settings, HttpsFetch& web, VersionNumber own)
        : m_settings(settings), m_check(web, own) {}

    // The scheduled check of a run that started at `start`: when checkIsDue, the published
    // version is fetched and compared, and a successful check is recorded in the settings with
    // the start's date. `done` hears the outcome (result 0 when no check was due). Gives false,
    // and does nothing, while another check is running.
    bool scheduledCheck(const LocalDateTime& start, bool force, Done done);

    // A check with the quiet flag, recording nothing: only a major upgrade is offered.
    bool quietCheck(Done done);

    bool running() const { return m_running; }

private:
    void compare(bool quiet, std::function<void(const CheckOutcome&)> finish);

    Settings& m_settings;
    VersionCheck m_check;
    bool m_running = false;
};

}  // namespace melvore
