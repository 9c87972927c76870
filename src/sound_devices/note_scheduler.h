#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "sound/timed_note.h"

namespace melvore {

// Starts and ends notes at their times on a thread of its own, so that playing a note returns
// at once and notes overlap freely. The thread sleeps until the next start or end is due.
class NoteScheduler {
public:
    // Called on the scheduler's thread (and by cancel()) to start a note (velocity above 0)
    // or end it (velocity 0).
    using Sink = std::function<void(std::uint8_t note, std::uint8_t velocity)>;

    explicit NoteScheduler(Sink sink);
    ~NoteScheduler();
    NoteScheduler(const NoteScheduler&) = delete;
    NoteScheduler& operator=(const NoteScheduler&) = delete;

    // Queues the note's start after its delay and its end after its duration.
    void schedule(const TimedNote& note);

    // Forgets the notes still to come and ends the ones sounding, before it returns.
    void cancel();

private:
    using Clock = std::chrono::steady_clock;
    struct Event {
        Clock::time_point time;
        std::uint64_t order;  // keeps a note's start before its end at equal times
        std::uint8_t note;
        std::uint8_t velocity;

        bool operator>(const Event& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };

    struct Message {
        std::uint8_t note;
        std::uint8_t velocity;
    };

    void run();
    // Sends what is due; called without m_mutex.
    void sendDue(std::vector<Message>& messages);
    void takeDue(std::vector<Message>& messages);
    void sendAll(const std::vector<Message>& messages);

    Sink m_sink;
    // A sink may wait (a synthesizer loading its soundfont): it is called holding only
    // m_sinkMutex, so that schedule() never waits for it. m_sinkMutex is taken before
    // m_mutex, which keeps the order of the messages and lets cancel() end a note the
    // thread has just started.
    std::mutex m_sinkMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> m_events;
    std::array<int, 128> m_sounding{};  // starts minus ends per note number
    std::uint64_t m_nextOrder = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace melvore
