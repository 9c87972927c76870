/*
 * Runs the update checks: scheduledCheck asks checkIsDue whether to fetch and records a success,
 * quietCheck fetches without recording, and both go through compare, which builds the version
 * file's address and holds m_running from the request until VersionCheck answers, so one check
 * runs at a time.
 */
#include "update/update_check_runner.h"

#include <utility>

#include "update/update_schedule.h"
#include "update/web_host.h"

namespace melvore {

bool UpdateCheckRunner::scheduledCheck(const LocalDateTime& start, bool force, Done done) {
    if (m_running) {
        return false;
    }
    if (!checkIsDue(m_settings.record(), start, force)) {
        // No check due: `done` hears an empty outcome at once, with result 0, which is not a
        // success.
        done(CheckOutcome{});
        return true;
    }
    compare(false, [this, today = start.date, done = std::move(done)](const CheckOutcome& outcome) {
        if (outcome.succeeded()) {
            m_settings.change(
                [&](SettingsRecord& record) { recordCheck(record, outcome.result, today); });
        }
        done(outcome);
    });
    return true;
}

bool UpdateCheckRunner::quietCheck(Done done) {
    if (m_running) {
        return false;
    }
    compare(true, std::move(done));
    return true;
}

void UpdateCheckRunner::compare(bool quiet, std::function<void(const CheckOutcome&)> finish) {
    const Result<std::string> url = versionFileUrl(m_settings->webHost);
    if (!url) {
        finish(CheckOutcome::failed(url.error()));
        // An invalid web host fails before m_running is set, so the runner stays free for the next
        // call.
        return;
    }
    m_running = true;
    m_check.check(url.value(), quiet, [this, finish = std::move(finish)](CheckOutcome outcome) {
        m_running = false;
        finish(outcome);
    });
}

}  // namespace melvore
