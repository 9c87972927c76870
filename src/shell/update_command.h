#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "settings/settings.h"
#include "update/update_check_runner.h"

class QMessageBox;

namespace melvore {

// The update check as the program runs it: once at start-up when the schedule says so, and
// when the user asks ("Check Now" and the download button of the Options sheet's General
// page). Checks never block the window: the answer comes from the event loop, and what it
// tells the user appears in message boxes that do not hold the program up either.
class UpdateCommand : public QObject {
    Q_OBJECT
public:
    // `start` is when this run began; the schedule counts days to it and a successful check
    // records its date. `window` is the owner of the messages.
    UpdateCommand(Settings& settings, HttpsFetch& web, const LocalDateTime& start, QWidget* window);
    ~UpdateCommand() override;
    UpdateCommand(const UpdateCommand&) = delete;
    UpdateCommand& operator=(const UpdateCommand&) = delete;

    // The check at start-up: it asks the web only when automatic checks are on and the days
    // between checks have passed; it tells of a newer version and of nothing else.
    void runStartUpCheck();

    // `force` is "Check Now": the check runs whatever the schedule says, under a wait cursor,
    // and a failure is reported. Gives false while a check is running (Check Now says so);
    // otherwise checkFinished follows.
    bool runUpdateCheck(bool force);

    // The General page's download button: a quiet check (only a major upgrade is told), then
    // the product's web site. Gives false, saying so, while a check is running.
    bool goToDownloadPage();

    bool running() const { return m_checker.running(); }

signals:
    // The check's result word (see check_result); 0 when no check was due or it failed.
    void checkFinished(quint32 result);

private:
    void finish(const CheckOutcome& outcome, bool report);
    void ask(const UpdateOffer& offer);
    void openWebPage(const std::string& url);
    void tell(const std::string& text);
    void showBox(QMessageBox* box);
    void waitCursor(bool on);

    Settings& m_settings;
    UpdateCheckRunner m_checker;
    LocalDateTime m_start;
    QPointer<QWidget> m_window;
    bool m_waitCursor = false;
};

}  // namespace melvore
