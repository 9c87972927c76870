#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace melvore {

// Ends a subscription when it goes out of scope, so that an observer that dies first is never
// called. The list it came from must outlive it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel() {
        if (m_cancel) {
            std::exchange(m_cancel, {})();
        }
    }

private:
    std::function<void()> m_cancel;
};

// Callbacks told of a change, in the order they subscribed.
template <class... Args>
class Observers {
public:
    using Callback = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Callback callback) {
        const int id = m_nextId++;
        m_callbacks.push_back({id, std::move(callback)});
        return Subscription([this, id] {
            std::erase_if(m_callbacks, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    void notify(Args... args) const {
        // A callback may subscribe or cancel while it runs: call a copy of the list.
        const std::vector<Entry> callbacks = m_callbacks;
        for (const Entry& entry : callbacks) {
            entry.callback(args...);
        }
    }

    std::size_t size() const { return m_callbacks.size(); }

private:
    struct Entry {
        int id;
        Callback callback;
    };

    std::vector<Entry> m_callbacks;
    int m_nextId = 0;
};

}  // namespace melvore
