/*
 * Runs a worker thread over a time-ordered queue of note starts and ends. schedule pushes the pair
 * and wakes the thread, which sleeps until the earliest event is due. The thread takes all due
 * events under m_mutex, then sends them under m_sinkMutex alone. A per-note count of starts minus
 * ends turns overlapping plays of one note into a single note off at the last end. cancel and the
 * destructor empty the queue and end what is sounding.
 */
#include "sound_devices/note_scheduler.h"

#include <algorithm>

namespace melvore {

// m_thread is the last member declared, so the thread starts only after the sink, mutexes and
// queue exist.
NoteScheduler::NoteScheduler(Sink sink) : m_sink(std::move(sink)), m_thread([this] { run(); }) {}

NoteScheduler::~NoteScheduler() {
    cancel();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // cancel runs first so sounding notes end; join then waits for the thread to see m_stopping
    // and leave run().
    m_thread.join();
}

void NoteScheduler::schedule(const TimedNote& note) {
    if (note.note == 0 || note.note > 127) {
        return;
    }
    const Clock::time_point start =
        Clock::now() + std::chrono::milliseconds(std::max(0, note.delayMs));
    const Clock::time_point end = start + std::chrono::milliseconds(std::max(1, note.durationMs));
    // A velocity of 0 would end the note at once; the quietest start is 1.
    const auto velocity = static_cast<std::uint8_t>(std::clamp<int>(note.velocity, 1, 127));
    {
        const std::lock_guard lock(m_mutex);
        // Both events go in under one lock, so the thread never sees a start without its end.
        m_events.push({start, m_nextOrder++, note.note, velocity});
        m_events.push({end, m_nextOrder++, note.note, 0});
    }
    m_wake.notify_one();
}

void NoteScheduler::cancel() {
    const std::lock_guard sinkLock(m_sinkMutex);
    std::vector<Message> ends;
    {
        const std::lock_guard lock(m_mutex);
        m_events = {};
        for (std::size_t note = 0; note < m_sounding.size(); ++note) {
            if (m_sounding[note] > 0) {
                m_sounding[note] = 0;
                ends.push_back({static_cast<std::uint8_t>(note), 0});
            }
        }
    }
    sendAll(ends);
}

void NoteScheduler::run() {
    std::vector<Message> messages;
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_events.empty()) {
            m_wake.wait(lock);
        } else if (const Event next = m_events.top(); next.time > Clock::now()) {
            m_wake.wait_until(lock, next.time);
        } else {
            // m_mutex is released because sendDue takes m_sinkMutex before m_mutex; keeping it
            // would reverse that order.
            lock.unlock();
            sendDue(messages);
            lock.lock();
        }
    }
}

void NoteScheduler::sendDue(std::vector<Message>& messages) {
    const std::lock_guard sinkLock(m_sinkMutex);
    {
        const std::lock_guard lock(m_mutex);
        takeDue(messages);
    }
    sendAll(messages);
}

void NoteScheduler::takeDue(std::vector<Message>& messages) {
    messages.clear();
    const Clock::time_point now = Clock::now();
    while (!m_events.empty() && m_events.top().time <= now) {
        const Event event = m_events.top();
        m_events.pop();
        // schedule admits only notes 1..127, so the note always indexes the 128 counts.
        int& sounding = m_sounding[event.note];
        if (event.velocity > 0) {
            ++sounding;
            messages.push_back({event.note, event.velocity});
        } else if (sounding > 0 && --sounding == 0) {
            // A note struck again sounds until its last end.
            messages.push_back({event.note, 0});
        }
    }
}

void NoteScheduler::sendAll(const std::vector<Message>& messages) {
    for (const Message& message : messages) {
        m_sink(message.note, message.velocity);
    }
}

}  // namespace melvore
