#pragma once

#include <string>

namespace melvore {

// What went wrong where the program meets the outside world: files, MIDI devices, the network
// and the printer.
enum class EdgeErrorKind {
    // Files.
    FileNotFound,
    FileOpen,     // there, but it cannot be opened for reading
    FileRead,     // opened, but reading it failed
    FileWrite,    // the new contents could not be written
    FileReplace,  // written, but could not take the old file's place
    UserDirectoryFile,

    // MIDI output. The kinds with a code stand for the operating system's MIDI result codes
    // that users are told about, by what the code means.
    MidiBadDeviceId,       // 2: no device with that number
    MidiAllocated,         // 4: the device is in use
    MidiInvalidHandle,     // 5: no device is open
    MidiNoMemory,          // 7
    MidiInvalidParameter,  // 11
    MidiBusy,              // 67
    MidiNoStatusByte,      // 70
    MidiNoDevice,          // 68: there is no output port at all
    MidiFailed,            // any other failure of the device

    // Network.
    NotHttps,  // the address is not an https:// address with a host
    NetworkFailure,
    TlsFailure,
    HttpStatus,  // the server answered, but not with success

    // Printing.
    PrintFailed,
};

// `detail` says which file, device or address, and what the system reported; it is for the
// messages that have room for it and for the command-line tool's output.
struct EdgeError {
    EdgeErrorKind kind;
    std::string detail;

    bool operator==(const EdgeError&) const = default;
};

// The text the user is shown for an error. The program's fixed message texts are given word
// for word and without the detail; the other messages end with the detail on a line of its own.
// Whether a message is shown at all is the caller's choice: file write failures, for example,
// are silent in the window.
std::string userMessage(const EdgeError& error);

}  // namespace melvore
