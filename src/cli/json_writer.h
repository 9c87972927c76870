#pragma once

#include <string>
#include <string_view>

namespace melvore::cli {

// Writes a JSON text piece by piece; commas between members and elements are its concern.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    const std::string& text() const { return m_text; }

private:
    void separate();

    std::string m_text;
    bool m_needsComma = false;
};

}  // namespace melvore::cli
