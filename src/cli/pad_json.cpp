/*
 * Converts a loaded scratch pad page to and from the JSON shape that html read prints and html
 * write takes, and puts such a page onto a document's scratch pad. Reading goes from text to a
 * JsonValue tree to entries, checking each member on the way. Any problem becomes a CommandFailed
 * that names the member.
 */
#include "cli/pad_json.h"

#include <cmath>

#include "cli/arguments.h"
#include "cli/json_reader.h"
#include "cli/json_writer.h"
#include "document/chord_document.h"

namespace melvore::cli {

namespace {

// The fret value stored for a string that is not played; JSON shows it as null.
constexpr int kNotPlayed = 21;

[[noreturn]] void badPad(const std::string& what) {
    throw CommandFailed("the scratch pad file is not usable: " + what);
}

const JsonValue& member(const JsonValue& object, const char* name) {
    const JsonValue* value = object.find(name);
    if (value == nullptr) {
        badPad(std::string("\"") + name + "\" is missing");
    }
    return *value;
}

// Accepts only a number with no fraction inside [lowest, highest]; e.g. 3.5 or 21 for a fret
// fails, while 20 passes.
long long integer(const JsonValue& value, const char* name, long long lowest, long long highest) {
    if (value.kind != JsonValue::Kind::Number || std::trunc(value.number) != value.number ||
        value.number < static_cast<double>(lowest) || value.number > static_cast<double>(highest)) {
        badPad(std::string("\"") + name + "\" must be a whole number from " +
               std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return static_cast<long long>(value.number);
}

// A missing member gives the fallback, but a present one must be a string.
std::string text(const JsonValue& object, const char* name, std::string fallback) {
    const JsonValue* value = object.find(name);
    if (value == nullptr) {
        return fallback;
    }
    if (value->kind != JsonValue::Kind::String) {
        badPad(std::string("\"") + name + "\" must be a string");
    }
    return value->text;
}

ScratchPadEntry entryOf(const JsonValue& object) {
    if (object.kind != JsonValue::Kind::Object) {
        badPad("each entry must be an object");
    }
    ScratchPadEntry entry;
    // frets and baseFret are required; the other members keep the entry's defaults when absent,
    // and the titles fall back to empty.
    const JsonValue& frets = member(object, "frets");
    if (frets.kind != JsonValue::Kind::Array || frets.items.size() != kStringCount) {
        badPad("\"frets\" must list six frets from the 6th string to the 1st");
    }
    for (int string = 0; string < kStringCount; ++string) {
        // JSON lists the 6th string first while stringFret starts from the 1st, so index string
        // reads item 5 - string; e.g. [null, 3, 2, 0, 1, 0] stores 0 at index 0 and kNotPlayed at
        // index 5.
        const JsonValue& fret = frets.items[static_cast<std::size_t>(kStringCount - 1 - string)];
        entry.stringFret[static_cast<std::size_t>(string)] = static_cast<std::uint16_t>(
            fret.kind == JsonValue::Kind::Null ? kNotPlayed : integer(fret, "frets", 0, 20));
    }
    entry.baseFret =
        static_cast<std::uint16_t>(integer(member(object, "baseFret"), "baseFret", 0, 15));
    if (const JsonValue* flats = object.find("flatFlags")) {
        entry.flatFlags = static_cast<FlatFlags>(integer(*flats, "flatFlags", 0, 0xFFFF));
    }
    if (const JsonValue* show = object.find("showTitle")) {
        if (show->kind != JsonValue::Kind::Bool) {
            badPad("\"showTitle\" must be true or false");
        }
        entry.showTitle = show->boolean;
    }
    if (const JsonValue* fingers = object.find("fingerWord")) {
        entry.fingerWord = static_cast<std::uint32_t>(integer(*fingers, "fingerWord", 0, 0xFFFFFF));
    }
    entry.upperTitle = text(object, "upperTitle", "");
    entry.lowerTitle = text(object, "lowerTitle", "");
    return entry;
}

}  // namespace

std::string padJson(const LoadedPage& pad) {
    JsonWriter json;
    json.beginObject();
    json.key("pageTitle").value(pad.pageTitle);
    json.key("loadedName").value(pad.loadedName);
    json.key("entries").beginArray();
    for (const ScratchPadEntry& entry : pad.entries) {
        json.beginObject().key("frets").beginArray();
        // Walks the strings backwards to write the 6th first, the reverse of entryOf, and writes
        // every fret above 20 as null, so kNotPlayed comes back as null and reads in again as
        // kNotPlayed.
        for (int string = kStringCount - 1; string >= 0; --string) {
            const int fret = entry.stringFret[static_cast<std::size_t>(string)];
            if (fret > 20) {
                json.null();
            } else {
                json.value(fret);
            }
        }
        json.endArray();
        json.key("baseFret").value(static_cast<int>(entry.baseFret));
        json.key("flatFlags").value(static_cast<int>(entry.flatFlags));
        json.key("showTitle").value(entry.showTitle);
        json.key("fingerWord").value(static_cast<long long>(entry.fingerWord));
        json.key("upperTitle").value(entry.upperTitle);
        json.key("lowerTitle").value(entry.lowerTitle);
        json.endObject();
    }
    json.endArray().endObject();
    return json.text() + "\n";
}

LoadedPage padFromJson(std::string_view source) {
    JsonValue root;
    try {
        root = parseJson(source);
    } catch (const JsonError& error) {
        // Parse errors keep their line number in the message.
        throw CommandFailed(std::string("the scratch pad file is not JSON: ") + error.what());
    }
    if (root.kind != JsonValue::Kind::Object) {
        badPad("it must hold one object");
    }
    LoadedPage pad;
    // Only entries is required at the top; a missing pageTitle takes the scratch pad's default
    // title.
    pad.pageTitle = text(root, "pageTitle", ScratchPad::kDefaultPageTitle);
    pad.loadedName = text(root, "loadedName", "");
    const JsonValue& entries = member(root, "entries");
    if (entries.kind != JsonValue::Kind::Array) {
        badPad("\"entries\" must be an array");
    }
    // The count is checked before any entry is converted.
    if (entries.items.size() > ScratchPad::kCapacity) {
        badPad("it holds more than 36 entries");
    }
    for (const JsonValue& entry : entries.items) {
        pad.entries.push_back(entryOf(entry));
    }
    return pad;
}

void showOnScratchPad(ChordDocument& doc, const LoadedPage& pad, const Tuning& tuning) {
    // The tuning is set before the pad is shown; the entries and both titles then go in through
    // one changeScratchPad call.
    doc.setTuning(tuning);
    doc.toggleScratchPad();
    doc.changeScratchPad([&pad](ScratchPad& scratchPad) {
        for (const ScratchPadEntry& entry : pad.entries) {
            scratchPad.append(entry);
        }
        scratchPad.setPageTitle(pad.pageTitle);
        scratchPad.setLoadedName(pad.loadedName);
    });
}

}  // namespace melvore::cli
