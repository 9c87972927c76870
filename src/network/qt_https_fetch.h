#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <chrono>
#include <memory>
#include <optional>

#include "update/https_fetch.h"

class QNetworkAccessManager;

namespace melvore {

// Fetches over HTTPS with Qt Network, without blocking: the answer comes from the event loop.
// Always from the server (no cache), through the system's proxy settings, with the server's
// certificate checked; a fetch that stalls for `timeout`, or has not ended after `deadline`
// however slowly bytes keep coming, fails, and so does an answer whose headers exceed
// kMaxHeaderBytes. Only the first bytes asked for are read: the rest of a longer answer is
// never downloaded.
class QtHttpsFetch : public HttpsFetch {
public:
    static constexpr std::chrono::milliseconds kTimeout{10'000};
    static constexpr std::chrono::milliseconds kDeadline{30'000};
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

    // With `extraAuthorities` (for tests), only they and the system authorities that are
    // already loaded are trusted; without them, every authority the system trusts.
    explicit QtHttpsFetch(const QList<QSslCertificate>& extraAuthorities = {},
                          std::chrono::milliseconds timeout = kTimeout,
                          std::chrono::milliseconds deadline = kDeadline);
    // Fetches still under way end without an answer.
    ~QtHttpsFetch() override;
    QtHttpsFetch(const QtHttpsFetch&) = delete;
    QtHttpsFetch& operator=(const QtHttpsFetch&) = delete;

protected:
    void get(const std::string& url, std::size_t maxBytes, Done done) override;

private:
    void start();

    QList<QSslCertificate> m_extraAuthorities;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::optional<QSslConfiguration> m_tls;  // even an empty one loads the TLS library
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_deadline;
};

}  // namespace melvore
