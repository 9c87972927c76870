#pragma once

#include "resources/translation.h"

// The program's own texts, word for word as users know them. Each is translated where it is
// used (resources/translation.h), except the two plain ones, which are data.
namespace melvore {

// The chord name of a note set that names no chord: a chord name like any other, printed by
// melvore-cli and compared with the current chord's name.
inline constexpr const char* kTextNoChordIdFound = "No chord id found";
inline constexpr Text kTextNoChordsFound =
    MELVORE_TEXT("ChordDocument", "No chords found\nfor selected span");
inline constexpr Text kTextScratchPad = MELVORE_TEXT("ChordDocument", "Scratch Pad");
inline constexpr Text kTextNoNotesSelected = MELVORE_TEXT("UserChordEntry", "No notes selected");
// The font dialog refuses a size outside the page's limits.
inline constexpr Text kTextFontSizeLimits =
    MELVORE_TEXT("melvore::FilteredFontDialog", "Size must be between %i and %i points.");

// The user directory and its dialogs.
inline constexpr Text kTextNoChordName = MELVORE_TEXT("UserChordEntry", "No chord name");
inline constexpr Text kTextNoSelection =
    MELVORE_TEXT("melvore::UserDirectoryDialog", "No selection");
inline constexpr Text kTextChordNameWithTilde = MELVORE_TEXT(
    "UserChordEntry", "A chord name cannot contain \"~\". Please choose another name.");
inline constexpr Text kTextAddChordToUserDirectory =
    MELVORE_TEXT("melvore::PageView", "Add Chord to User Directory");

// Status text.
inline constexpr Text kTextTuningPrefix = MELVORE_TEXT("StatusText", "Tuning: ");
inline constexpr Text kTextTuningPrefixShort = MELVORE_TEXT("StatusText", "Tng: ");
inline constexpr Text kTextTuningPrefixShortest = MELVORE_TEXT("StatusText", "Tng:");
inline constexpr Text kTextScratchPadCount = MELVORE_TEXT("StatusText", "  No.: %i");
inline constexpr Text kTextInversions = MELVORE_TEXT("StatusText", "  Inv: %i");
inline constexpr Text kTextInversionsCompact = MELVORE_TEXT("StatusText", " Inv: %i");
inline constexpr Text kTextInversionsShortest = MELVORE_TEXT("StatusText", " I:%i");
inline constexpr Text kTextPageOf = MELVORE_TEXT("StatusText", "   Page %i of %i");
inline constexpr Text kTextPageCompact = MELVORE_TEXT("StatusText", "  Pg %i/%i");
inline constexpr Text kTextPlayerShapes = MELVORE_TEXT("StatusText", "   Player shapes");
inline constexpr Text kTextPlayerShapesCompact = MELVORE_TEXT("StatusText", " Player");
// After the tuning, in the status pane and on a printed page, while a capo is on.
inline constexpr Text kTextCapo = MELVORE_TEXT("StatusText", "  Capo %i");
// After a chord's name in its header, the chord its shape makes without the capo.
inline constexpr Text kTextShapeName = MELVORE_TEXT("ChordHeader", ", shape ");
// The number under a printed page.
inline constexpr Text kTextPrintedPageNumber = MELVORE_TEXT("PrintedPages", "- %i -");

// Failures at the edges: files, MIDI, network and printing.
inline constexpr Text kTextFileOpenError = MELVORE_TEXT("EdgeError", "File open error");
inline constexpr Text kTextUserDirectoryFileError =
    MELVORE_TEXT("EdgeError", "User directory file error");
inline constexpr Text kTextFileWriteError = MELVORE_TEXT("EdgeError", "File write error");
// "copyFile(" old path "to\n" new path ") failed", when an older user directory cannot move.
inline constexpr Text kTextCopyFile = MELVORE_TEXT("UserDirectoryStore", "copyFile(");
inline constexpr Text kTextCopyFileTo = MELVORE_TEXT("UserDirectoryStore", "to\n");
inline constexpr Text kTextCopyFileFailed = MELVORE_TEXT("UserDirectoryStore", ") failed");
inline constexpr Text kTextMidiBadDeviceId =
    MELVORE_TEXT("EdgeError", "Midi: The specified device identifier is out of range.");
inline constexpr Text kTextMidiAllocated =
    MELVORE_TEXT("EdgeError", "Midi: The specified resource is already allocated.");
inline constexpr Text kTextMidiNoMemory =
    MELVORE_TEXT("EdgeError", "Midi: The system is unable to allocate or lock memory.");
inline constexpr Text kTextMidiInvalidParameter =
    MELVORE_TEXT("EdgeError", "Midi: The specified pointer or structure is invalid.");
inline constexpr Text kTextMidiNoDevice = MELVORE_TEXT("EdgeError", "No MIDI port was found.");
inline constexpr Text kTextMidiInvalidHandle =
    MELVORE_TEXT("EdgeError", "Midi: The specified device handle is invalid.");
inline constexpr Text kTextMidiBusy =
    MELVORE_TEXT("EdgeError", "Midi: The hardware is busy with other data.");
inline constexpr Text kTextMidiNoStatusByte = MELVORE_TEXT(
    "EdgeError", "Midi: The application sent a message without a status byte to a stream handle.");
inline constexpr Text kTextMidiFailed = MELVORE_TEXT("EdgeError", "Midi: The device failed.");
inline constexpr Text kTextUnableToCheckForUpdates =
    MELVORE_TEXT("EdgeError", "Unable to check for updates.");
inline constexpr Text kTextUpdateAvailable = MELVORE_TEXT(
    "UpdateCheck",
    "There is an updated version %u.%02u of Melvore available online.\n\nDo you want to go to "
    "the website?\n\n(Note: To update you will have to download version %u.%02u, exit this\n"
    "version %u.%02u and install the new version over this existing version.)");
inline constexpr Text kTextMajorUpgradeAvailable = MELVORE_TEXT(
    "UpdateCheck",
    "There is a new major version %u.%02u of Melvore available online.\n\nDo you want to go to "
    "the website?\n\n(Note: This is an upgrade of your installed version %u.%02u.)");
inline constexpr Text kTextDownloadPageNotHttps = MELVORE_TEXT(
    "UpdateCheck",
    "The download page was not opened: its address is not a secure web (https) address.");
inline constexpr Text kTextPleaseVisit = MELVORE_TEXT("UpdateCheck", "Please visit ");
inline constexpr Text kTextCheckRunning =
    MELVORE_TEXT("UpdateCheck", "An update check is already running. Please wait for its answer.");
inline constexpr Text kTextPrintFailed = MELVORE_TEXT("EdgeError", "Printing failed");

// The openings the sound devices give their failures, before a name or the sound library's
// own reason; the window shows them translated.
inline constexpr Text kTextSynthesizerDidNotStart =
    MELVORE_TEXT("EdgeError", "the synthesizer could not start");
inline constexpr Text kTextNoSoundOutput =
    MELVORE_TEXT("EdgeError", "no sound output could be opened");
inline constexpr Text kTextSoundFontNotLoaded =
    MELVORE_TEXT("EdgeError", "cannot load the soundfont");
inline constexpr Text kTextNoSoundFont =
    MELVORE_TEXT("EdgeError", "no General MIDI soundfont is installed");
inline constexpr Text kTextSoundModuleNotLoaded =
    MELVORE_TEXT("EdgeError", "the sound module could not be loaded");

// MIDI output devices: how they make sound and what they support.
// The built-in device's name, which the settings store as the chosen device.
inline constexpr const char* kTextSoftwareSynthesizerName = "Software synthesizer";
inline constexpr Text kTextTechnologyHardwarePort =
    MELVORE_TEXT("DeviceInfo", "MIDI hardware port");
inline constexpr Text kTextTechnologySynthesizer = MELVORE_TEXT("DeviceInfo", "Synthesizer");
inline constexpr Text kTextTechnologySquareWave =
    MELVORE_TEXT("DeviceInfo", "Square wave synthesizer");
inline constexpr Text kTextTechnologyFm = MELVORE_TEXT("DeviceInfo", "FM synthesizer");
inline constexpr Text kTextTechnologyMapper = MELVORE_TEXT("DeviceInfo", "MIDI mapper");
inline constexpr Text kTextTechnologyWavetable =
    MELVORE_TEXT("DeviceInfo", "Hardware wavetable synthesizer");
inline constexpr Text kTextTechnologySoftwareSynthesizer =
    MELVORE_TEXT("DeviceInfo", "Software synthesizer");
inline constexpr Text kTextTechnologyUnrecognised =
    MELVORE_TEXT("DeviceInfo", "Unrecognised Technology");
inline constexpr Text kTextFeatureVolume = MELVORE_TEXT("DeviceInfo", "Volume Control");
inline constexpr Text kTextFeatureLeftRightVolume =
    MELVORE_TEXT("DeviceInfo", "Left/Right Volume Controls");
inline constexpr Text kTextFeaturePatchCaching = MELVORE_TEXT("DeviceInfo", "Patch Caching");
inline constexpr Text kTextFeatureNone = MELVORE_TEXT("DeviceInfo", "None");

// The scratch pad and marking.
inline constexpr Text kTextMarkWholeChordToCopy =
    MELVORE_TEXT("ScratchPad", "To copy chord to Scratch Pad\nyou must mark the whole chord.\n");
inline constexpr Text kTextScratchPadFull = MELVORE_TEXT(
    "ScratchPad",
    "Scratch Pad full.\nTo free up space go into Scratch Pad\nand select View -> Clear\nor mark "
    "unwanted chords and cut.\n");
inline constexpr Text kTextMarkWholeChordToEdit = MELVORE_TEXT(
    "ScratchPad",
    "To edit the attribute of the chord\nyou must mark the whole chord.\nShortcut: Left mouse "
    "button double click just above chord frame.");
inline constexpr Text kTextKeptScratchPadDamaged =
    MELVORE_TEXT("ScratchPadStore",
                 "The Scratch Pad of the last session is damaged and was not restored. Its file:");
// HTML pages that do not load into the scratch pad, which then stays as it was.
inline constexpr Text kTextPageIsFretboard = MELVORE_TEXT(
    "HtmlPage", "This page shows a fretboard; only pages of chords load into the Scratch Pad.");
inline constexpr Text kTextPageHoldsNoChords = MELVORE_TEXT(
    "HtmlPage", "This file is no Melvore page of chords; the Scratch Pad is left as it was.");
inline constexpr Text kTextPageDamaged = MELVORE_TEXT(
    "HtmlPage",
    "This page is damaged: a chord record is cut short; the Scratch Pad is left as it was.");
// The MIDI Out page.
inline constexpr Text kTextMidiOutCaption = MELVORE_TEXT("melvore::MidiOutPage", "MIDI Out");
inline constexpr Text kTextOutputDevice = MELVORE_TEXT("melvore::MidiOutPage", "Output device");
inline constexpr Text kTextTechnology = MELVORE_TEXT("melvore::MidiOutPage", "Technology");
inline constexpr Text kTextNumberOfVoices =
    MELVORE_TEXT("melvore::MidiOutPage", "Number of voices");
inline constexpr Text kTextNumberOfNotes =
    MELVORE_TEXT("melvore::MidiOutPage", "Number of simultaneous notes");
inline constexpr Text kTextFeaturesSupported =
    MELVORE_TEXT("melvore::MidiOutPage", "Features supported");

}  // namespace melvore
