/*
 * Checks Result, which holds either a value or an EdgeError, and userMessage, which turns an
 * EdgeError into the text shown to the user. The tests pin down which accessor throws in which
 * state, and the exact text for every error kind.
 */
#include "core/result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace melvore {
namespace {

TEST(ResultTest, HoldsEitherTheValueOrTheError) {
    Result<std::string> good = std::string("1|40|page");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value(), "1|40|page");
    // Reading the side that is not held throws std::bad_variant_access, for value() and error()
    // alike.
    EXPECT_THROW((void)good.error(), std::bad_variant_access);

    const Result<std::string> bad = EdgeError{EdgeErrorKind::NetworkFailure, "no route"};
    // The bool conversion gives the same answer as ok().
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), (EdgeError{EdgeErrorKind::NetworkFailure, "no route"}));
    EXPECT_THROW((void)bad.value(), std::bad_variant_access);
}

TEST(ResultTest, VoidResultIsGoodUntilGivenAnError) {
    // A default-constructed Result<void> is good; error() on it throws std::bad_optional_access
    // rather than the variant exception.
    const Result<void> good;
    EXPECT_TRUE(good.ok());
    EXPECT_THROW((void)good.error(), std::bad_optional_access);

    const Result<void> bad = EdgeError{EdgeErrorKind::MidiBusy, ""};
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, EdgeErrorKind::MidiBusy);
}

struct MessageCase {
    EdgeErrorKind kind;
    const char* expected;  // for the error with the detail "x.mv"
};

TEST(UserMessageTest, GivesTheProgramsTextsWordForWord) {
    using enum EdgeErrorKind;
    // Only FileWrite, FileReplace, MidiFailed and PrintFailed append the detail on a line of its
    // own; every other kind drops it.
    const MessageCase cases[] = {
        {FileNotFound, "File open error"},
        {FileOpen, "File open error"},
        {FileRead, "File open error"},
        {FileWrite, "File write error\nx.mv"},
        {FileReplace, "File write error\nx.mv"},
        {UserDirectoryFile, "User directory file error"},
        {MidiBadDeviceId, "Midi: The specified device identifier is out of range."},
        {MidiAllocated, "Midi: The specified resource is already allocated."},
        {MidiInvalidHandle, "Midi: The specified device handle is invalid."},
        {MidiNoMemory, "Midi: The system is unable to allocate or lock memory."},
        {MidiInvalidParameter, "Midi: The specified pointer or structure is invalid."},
        {MidiBusy, "Midi: The hardware is busy with other data."},
        {MidiNoStatusByte,
         "Midi: The application sent a message without a status byte to a stream handle."},
        {MidiNoDevice, "No MIDI port was found."},
        {MidiFailed, "Midi: The device failed.\nx.mv"},
        {NotHttps, "Unable to check for updates."},
        {NetworkFailure, "Unable to check for updates."},
        {TlsFailure, "Unable to check for updates."},
        {HttpStatus, "Unable to check for updates."},
        {PrintFailed, "Printing failed\nx.mv"},
    };
    for (const MessageCase& c : cases) {
        // The kind's number is printed on failure so that a wrong entry can be found.
        EXPECT_EQ(userMessage({c.kind, "x.mv"}), c.expected) << static_cast<int>(c.kind);
    }
}

TEST(UserMessageTest, LeavesAnEmptyDetailOut) {
    // With an empty detail no newline is added either.
    EXPECT_EQ(userMessage({EdgeErrorKind::FileWrite, ""}), "File write error");
}

}  // namespace
}  // namespace melvore
