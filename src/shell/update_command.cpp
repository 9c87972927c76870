/*
 * Drives the update checker for one window. Start-up, Check Now and the download button each start
 * a check on m_checker, and each check ends in finish. finish drops the wait cursor, offers a
 * newer version or reports a failure, and emits checkFinished. Messages are boxes that do not
 * block, delete themselves when closed and give focus back to the window. m_waitCursor records
 * whether this object holds an override cursor, so each one set is restored once, in the
 * destructor if not before.
 */
#include "shell/update_command.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "resources/strings.h"
#include "update/web_host.h"
#include "version.h"

namespace melvore {

namespace {

constexpr const char* kAppTitle = "Melvore";

}  // namespace

UpdateCommand::UpdateCommand(Settings& settings, HttpsFetch& web, const LocalDateTime& start,
                             QWidget* window)
    : m_settings(settings),
      m_checker(settings, web, static_cast<VersionNumber>(kVersionNumber)),
      m_start(start),
      m_window(window) {}

// A check still running when this object goes would otherwise leave the override cursor set.
UpdateCommand::~UpdateCommand() {
    waitCursor(false);
}

void UpdateCommand::runStartUpCheck() {
    // Not forced and not reported: finish shows an offer but stays quiet about a failure.
    m_checker.scheduledCheck(m_start, false,
                             [this](const CheckOutcome& outcome) { finish(outcome, false); });
}

bool UpdateCommand::runUpdateCheck(bool force) {
    if (m_checker.running()) {
        // Only a user-asked check says a check is running; a second unforced call just gives
        // false.
        if (force) {
            tell(translated(kTextCheckRunning));
        }
        return false;
    }
    waitCursor(force);
    return m_checker.scheduledCheck(
        m_start, force, [this, force](const CheckOutcome& outcome) { finish(outcome, force); });
}

bool UpdateCommand::goToDownloadPage() {
    if (m_checker.running()) {
        tell(translated(kTextCheckRunning));
        return false;
    }
    waitCursor(true);
    // finish runs first, so the cursor is back and any offer is shown before the site opens, and
    // the site opens only after a successful check.
    return m_checker.quietCheck([this](const CheckOutcome& outcome) {
        finish(outcome, true);
        if (!outcome.succeeded()) {
            return;
        }
        const Result<std::string> site = productSiteUrl(m_settings->webHost);
        // If the host gives no address or the system cannot open it, the user is told to visit the
        // host by hand.
        if (!site || !QDesktopServices::openUrl(QUrl(QString::fromStdString(site.value())))) {
            tell(translated(kTextPleaseVisit) + m_settings->webHost);
        }
    });
}

void UpdateCommand::finish(const CheckOutcome& outcome, bool report) {
    waitCursor(false);
    if (outcome.offer) {
        ask(*outcome.offer);
    } else if (report && outcome.failure) {
        tell(userMessage(*outcome.failure));
    }
    emit checkFinished(outcome.result);
}

void UpdateCommand::ask(const UpdateOffer& offer) {
    auto* box =
        new QMessageBox(QMessageBox::Information, kAppTitle, QString::fromStdString(offer.text),
                        QMessageBox::Yes | QMessageBox::No, m_window);
    // The page is captured by value because the answer arrives later from the event loop, when
    // `offer` may be gone.
    connect(box, &QMessageBox::finished, this, [this, page = offer.downloadPage](int answer) {
        if (answer == QMessageBox::Yes) {
            openWebPage(page);
        }
    });
    showBox(box);
}

// The address comes from the network: only a web page over https is opened, never a file, a
// program or another scheme.
void UpdateCommand::openWebPage(const std::string& url) {
    if (!checkHttpsUrl(url)) {
        tell(translated(kTextDownloadPageNotHttps) + "\n\n" + url);
        return;
    }
    // StrictMode rejects a malformed address rather than correcting it.
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode))) {
        tell(translated(kTextPleaseVisit) + url);
    }
}

void UpdateCommand::tell(const std::string& text) {
    showBox(new QMessageBox(QMessageBox::Information, kAppTitle, QString::fromStdString(text),
                            QMessageBox::Ok, m_window));
}

// Window-modal, but it does not wait: the check's caller has long returned.
void UpdateCommand::showBox(QMessageBox* box) {
    // Addresses in the texts come from the settings or the server: never markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager nobody else gives the keyboard back.
    connect(box, &QDialog::finished, this, [this] {
        if (m_window) {
            m_window->activateWindow();
        }
    });
    box->open();
}

void UpdateCommand::waitCursor(bool on) {
    // Repeated calls with the same value change nothing, so Qt's override cursor is never stacked
    // twice or restored without being set.
    if (on == m_waitCursor) {
        return;
    }
    m_waitCursor = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace melvore
