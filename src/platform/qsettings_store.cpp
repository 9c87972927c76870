/*
 * Stores settings in a QSettings object under keys "section/name". keyOf turns every backslash in
 * the section into a slash. Each read looks at the QVariant's type: a number written in this run
 * comes back as an integer type, while a value loaded from the file comes back as text. Either
 * kind is turned into the type asked for, and any other type reads as absent.
 */
#include "platform/qsettings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <string>

namespace melvore {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString keyOf(std::string_view section, std::string_view name) {
    QString key = fromUtf8(section);
    // For example, section "Midi\\Output" and name "Port" give the key "Midi/Output/Port".
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key + QLatin1Char('/') + fromUtf8(name);
}

// Values written in this run come back with the type they were written with; values read from
// the file come back as text, or as whatever else its special notations describe.
std::optional<std::int64_t> numberIn(const QVariant& value) {
    // Int, UInt and LongLong all widen to int64. Any other type, such as a double or a string,
    // gives nullopt here.
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return value.toLongLong();
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::int32_t> QSettingsStore::readInt(std::string_view section,
                                                    std::string_view name) const {
    const QVariant value = m_settings.value(keyOf(section, name));
    if (const auto number = numberIn(value)) {
        // A number and a text both go through the storedInteger helpers, so a value reads the same
        // whether it was written in this run or loaded from the file.
        return storedIntegerFromNumber(*number);
    }
    if (value.typeId() == QMetaType::QString) {
        return storedIntegerFromText(value.toString().toStdString());
    }
    return std::nullopt;
}

std::optional<std::string> QSettingsStore::readString(std::string_view section,
                                                      std::string_view name) const {
    const QVariant value = m_settings.value(keyOf(section, name));
    if (const auto number = numberIn(value)) {
        // A number reads as its decimal text, so writeInt(…, 42) followed by readString gives
        // "42".
        return std::to_string(*number);
    }
    if (value.typeId() == QMetaType::QString) {
        return value.toString().toStdString();
    }
    return std::nullopt;
}

std::optional<SettingsBytes> QSettingsStore::readBinary(std::string_view section,
                                                        std::string_view name) const {
    const QVariant value = m_settings.value(keyOf(section, name));
    // Only a byte array counts; a string stored under the key reads as absent, not as its bytes.
    if (value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    const QByteArray bytes = value.toByteArray();
    return SettingsBytes(bytes.begin(), bytes.end());
}

void QSettingsStore::writeInt(std::string_view section, std::string_view name, std::int32_t value) {
    m_settings.setValue(keyOf(section, name), value);
}

void QSettingsStore::writeString(std::string_view section, std::string_view name,
                                 std::string_view value) {
    m_settings.setValue(keyOf(section, name), fromUtf8(value));
}

void QSettingsStore::writeBinary(std::string_view section, std::string_view name,
                                 const SettingsBytes& value) {
    const QByteArray bytes(reinterpret_cast<const char*>(value.data()),
                           static_cast<qsizetype>(value.size()));
    m_settings.setValue(keyOf(section, name), bytes);
}

}  // namespace melvore
