#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace melvore::cli {

// A text that is not JSON; the message says what is wrong and where.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonMember;

// One JSON value. Numbers are kept as doubles, object members in their order.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;

    // The member called `name`; nullptr when there is none.
    const JsonValue* find(std::string_view name) const;
};

// Reads a whole JSON text (RFC 8259); arrays and objects nest at most 64 deep.
JsonValue parseJson(std::string_view text);

// A member of a JSON object.
struct JsonMember {
    std::string name;
    JsonValue value;
};

}  // namespace melvore::cli
