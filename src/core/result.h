#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "core/edge_error.h"

namespace melvore {

// The outcome of an operation at the edge: its value or what went wrong. Asking a failed
// result for its value, or a good one for its error, throws (std::bad_variant_access or
// std::bad_optional_access).
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(EdgeError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const EdgeError& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, EdgeError> m_state;
};

// An operation that gives nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(EdgeError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    const EdgeError& error() const { return m_error.value(); }

private:
    std::optional<EdgeError> m_error;
};

}  // namespace melvore
