// Whether "Check Now" keeps the window alive: checks of the published version against an HTTPS
// server on this machine (on a thread of its own), while a zero-interval timer looks at how
// long the event loop was held between two of its ticks. "longest_block_ms" is the most
// processor time the window's thread spent between two ticks: it should stay under 16 ms, one
// frame. "longest_gap_ms" is the same on the wall clock, which a busy machine stretches.
#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "network/qt_https_fetch.h"
#include "shell/update_command.h"
#include "support/local_https_server.h"

namespace {

using namespace melvore;

qint64 threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest stretches between two turns of the event loop while it is watched.
class LoopWatch {
public:
    LoopWatch() {
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
        m_wall.start();
        m_lastWall = 0;
        m_lastCpu = threadCpuNanoseconds();
        m_ticks.start(0);
    }

    qint64 longestCpu() const { return m_longestCpu; }
    qint64 longestWall() const { return m_longestWall; }

private:
    void tick() {
        const qint64 cpu = threadCpuNanoseconds();
        const qint64 wall = m_wall.nsecsElapsed();
        m_longestCpu = std::max(m_longestCpu, cpu - m_lastCpu);
        m_longestWall = std::max(m_longestWall, wall - m_lastWall);
        m_lastCpu = cpu;
        m_lastWall = wall;
    }

    QTimer m_ticks;
    QElapsedTimer m_wall;
    qint64 m_lastWall = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestCpu = 0;
    qint64 m_longestWall = 0;
};

// Check Now with an update published: fetch, compare, record, and the offer on the screen.
void BM_CheckNowAgainstALocalServer(benchmark::State& state) {
    const std::optional<test::TestCertificate> identity = test::TestCertificate::make();
    if (!identity) {
        state.SkipWithError("openssl could not make a test certificate");
        return;
    }
    test::LocalHttpsServer server(*identity);
    server.setBody("1|41|https://daskor.com/Melvore/download.html");
    SettingsRecord record;
    record.webHost = server.host().toStdString();
    Settings settings(record);
    QtHttpsFetch web({identity->certificate});
    QWidget window;
    window.show();
    UpdateCommand updates(settings, web, {{2024, 3, 5}, {}}, &window);

    qint64 longestCpu = 0;
    qint64 longestWall = 0;
    for (auto _ : state) {
        QMessageBox* offer = nullptr;
        {
            const LoopWatch watch;
            updates.runUpdateCheck(true);
            while (offer == nullptr || !offer->isVisible()) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                offer = window.findChild<QMessageBox*>();
            }
            QApplication::processEvents();  // and painted
            longestCpu = std::max(longestCpu, watch.longestCpu());
            longestWall = std::max(longestWall, watch.longestWall());
        }
        delete offer;
    }
    state.counters["longest_block_ms"] = static_cast<double>(longestCpu) / 1e6;
    state.counters["longest_gap_ms"] = static_cast<double>(longestWall) / 1e6;
}
BENCHMARK(BM_CheckNowAgainstALocalServer)->Unit(benchmark::kMillisecond);

}  // namespace
