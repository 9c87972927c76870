/*
 * Turns an EdgeError into the message a user reads: each error kind maps to a translated text and
 * a flag saying whether the error's detail is added. When it is, the detail follows on its own
 * line. An opening the program itself wrote is swapped for its translation, while the rest stays
 * as it came.
 */
#include "core/edge_error.h"

#include <array>
#include <cstring>

#include "resources/strings.h"
#include "resources/translation.h"

namespace melvore {

namespace {

// withDetail says whether userMessage appends the error's detail after text.
struct MessageText {
    Text text;
    bool withDetail;
};

MessageText messageText(EdgeErrorKind kind) {
    switch (kind) {
        case EdgeErrorKind::FileNotFound:
        case EdgeErrorKind::FileOpen:
        case EdgeErrorKind::FileRead:
            // Open and read errors show no detail, while write and replace errors do.
            return {kTextFileOpenError, false};
        case EdgeErrorKind::FileWrite:
        case EdgeErrorKind::FileReplace:
            return {kTextFileWriteError, true};
        case EdgeErrorKind::UserDirectoryFile:
            return {kTextUserDirectoryFileError, false};
        case EdgeErrorKind::MidiBadDeviceId:
            return {kTextMidiBadDeviceId, false};
        case EdgeErrorKind::MidiAllocated:
            return {kTextMidiAllocated, false};
        case EdgeErrorKind::MidiInvalidHandle:
            return {kTextMidiInvalidHandle, false};
        case EdgeErrorKind::MidiNoMemory:
            return {kTextMidiNoMemory, false};
        case EdgeErrorKind::MidiInvalidParameter:
            return {kTextMidiInvalidParameter, false};
        case EdgeErrorKind::MidiBusy:
            return {kTextMidiBusy, false};
        case EdgeErrorKind::MidiNoStatusByte:
            return {kTextMidiNoStatusByte, false};
        case EdgeErrorKind::MidiNoDevice:
            return {kTextMidiNoDevice, false};
        case EdgeErrorKind::MidiFailed:
            return {kTextMidiFailed, true};
        case EdgeErrorKind::NotHttps:
        case EdgeErrorKind::NetworkFailure:
        case EdgeErrorKind::TlsFailure:
        case EdgeErrorKind::HttpStatus:
            return {kTextUnableToCheckForUpdates, false};
        case EdgeErrorKind::PrintFailed:
            return {kTextPrintFailed, true};
    }
    return {{"", ""}, true};  // not a kind: the detail is all there is to say
}

// Checked in order; the first opening the detail starts with is used.
constexpr std::array<Text, 5> kDetailOpenings = {kTextSynthesizerDidNotStart, kTextNoSoundOutput,
                                                 kTextSoundFontNotLoaded, kTextNoSoundFont,
                                                 kTextSoundModuleNotLoaded};

// A detail with its opening translated where the program wrote one; what follows it is a
// name or the system's own words. On a line of its own after the message, the opening
// begins as a sentence does.
std::string translatedDetail(const std::string& detail, bool ownLine) {
    for (const Text& opening : kDetailOpenings) {
        if (detail.starts_with(opening.source)) {
            std::string text = translated(opening);
            // Only an ASCII lowercase first byte is raised, so a translation that starts with
            // another letter is kept as it is.
            if (ownLine && text[0] >= 'a' && text[0] <= 'z') {
                text[0] = static_cast<char>(text[0] - 'a' + 'A');
            }
            // The length of the untranslated opening is cut from the detail, keeping the name or
            // system text after it.
            return text + detail.substr(std::strlen(opening.source));
        }
    }
    return detail;
}

}  // namespace

std::string userMessage(const EdgeError& error) {
    const MessageText message = messageText(error.kind);
    std::string text = translated(message.text);
    if (message.withDetail && !error.detail.empty()) {
        // The newline separates message and detail only when there is a message; ownLine below is
        // true exactly then, since text holds at least the newline.
        if (!text.empty()) {
            text += '\n';
        }
        text += translatedDetail(error.detail, !text.empty());
    }
    return text;
}

}  // namespace melvore
