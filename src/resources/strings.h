#pragma once

// The program's own texts, word for word as users know them.
namespace melvore {

inline constexpr const char* kTextNoChordIdFound = "No chord id found";
inline constexpr const char* kTextNoChordsFound = "No chords found\nfor selected span";
inline constexpr const char* kTextScratchPad = "Scratch Pad";
inline constexpr const char* kTextNoNotesSelected = "No notes selected";
// The font dialog refuses a size outside the page's limits.
inline constexpr const char* kTextFontSizeLimits = "Size must be between %i and %i points.";

// The user directory and its dialogs.
inline constexpr const char* kTextNoChordName = "No chord name";
inline constexpr const char* kTextNoSelection = "No selection";
inline constexpr const char* kTextChordNameWithTilde =
    "A chord name cannot contain \"~\". Please choose another name.";
inline constexpr const char* kTextAddChordToUserDirectory = "Add Chord to User Directory";

// Status text.
inline constexpr const char* kTextTuningPrefix = "Tuning: ";
inline constexpr const char* kTextTuningPrefixShort = "Tng: ";
inline constexpr const char* kTextTuningPrefixShortest = "Tng:";
inline constexpr const char* kTextScratchPadCount = "  No.: %i";
inline constexpr const char* kTextInversions = "  Inv: %i";
inline constexpr const char* kTextInversionsCompact = " Inv: %i";
inline constexpr const char* kTextInversionsShortest = " I:%i";
inline constexpr const char* kTextPageOf = "   Page %i of %i";
inline constexpr const char* kTextPageCompact = "  Pg %i/%i";
// The number under a printed page.
inline constexpr const char* kTextPrintedPageNumber = "- %i -";

// Failures at the edges: files, MIDI, network and printing.
inline constexpr const char* kTextFileOpenError = "File open error";
inline constexpr const char* kTextUserDirectoryFileError = "User directory file error";
inline constexpr const char* kTextFileWriteError = "File write error";
// "copyFile(" old path "to\n" new path ") failed", when an older user directory cannot move.
inline constexpr const char* kTextCopyFile = "copyFile(";
inline constexpr const char* kTextCopyFileTo = "to\n";
inline constexpr const char* kTextCopyFileFailed = ") failed";
inline constexpr const char* kTextMidiBadDeviceId =
    "Midi: The specified device identifier is out of range.";
inline constexpr const char* kTextMidiAllocated =
    "Midi: The specified resource is already allocated.";
inline constexpr const char* kTextMidiNoMemory =
    "Midi: The system is unable to allocate or lock memory.";
inline constexpr const char* kTextMidiInvalidParameter =
    "Midi: The specified pointer or structure is invalid.";
inline constexpr const char* kTextMidiNoDevice = "No MIDI port was found.";
inline constexpr const char* kTextMidiInvalidHandle =
    "Midi: The specified device handle is invalid.";
inline constexpr const char* kTextMidiBusy = "Midi: The hardware is busy with other data.";
inline constexpr const char* kTextMidiNoStatusByte =
    "Midi: The application sent a message without a status byte to a stream handle.";
inline constexpr const char* kTextMidiFailed = "Midi: The device failed.";
inline constexpr const char* kTextUnableToCheckForUpdates = "Unable to check for updates.";
inline constexpr const char* kTextUpdateAvailable =
    "There is an updated version %u.%02u of Melvore available online.\n\nDo you want to go to "
    "the website?\n\n(Note: To update you will have to download version %u.%02u, exit this\n"
    "version %u.%02u and install the new version over this existing version.)";
inline constexpr const char* kTextMajorUpgradeAvailable =
    "There is a new major version %u.%02u of Melvore available online.\n\nDo you want to go to "
    "the website?\n\n(Note: This is an upgrade of your installed version %u.%02u.)";
inline constexpr const char* kTextDownloadPageNotHttps =
    "The download page was not opened: its address is not a secure web (https) address.";
inline constexpr const char* kTextPleaseVisit = "Please visit ";
inline constexpr const char* kTextPrintFailed = "Printing failed";

// MIDI output devices: how they make sound and what they support.
inline constexpr const char* kTextSoftwareSynthesizerName = "Software synthesizer";
inline constexpr const char* kTextTechnologyHardwarePort = "MIDI hardware port";
inline constexpr const char* kTextTechnologySynthesizer = "Synthesizer";
inline constexpr const char* kTextTechnologySquareWave = "Square wave synthesizer";
inline constexpr const char* kTextTechnologyFm = "FM synthesizer";
inline constexpr const char* kTextTechnologyMapper = "MIDI mapper";
inline constexpr const char* kTextTechnologyWavetable = "Hardware wavetable synthesizer";
inline constexpr const char* kTextTechnologySoftwareSynthesizer = "Software synthesizer";
inline constexpr const char* kTextTechnologyUnrecognised = "Unrecognised Technology";
inline constexpr const char* kTextFeatureVolume = "Volume Control";
inline constexpr const char* kTextFeatureLeftRightVolume = "Left/Right Volume Controls";
inline constexpr const char* kTextFeaturePatchCaching = "Patch Caching";
inline constexpr const char* kTextFeatureNone = "None";

// The scratch pad and marking.
inline constexpr const char* kTextMarkWholeChordToCopy =
    "To copy chord to Scratch Pad\nyou must mark the whole chord.\n";
inline constexpr const char* kTextScratchPadFull =
    "Scratch Pad full.\nTo free up space go into Scratch Pad\nand select View -> Clear\nor mark "
    "unwanted chords and cut.\n";
inline constexpr const char* kTextMarkWholeChordToEdit =
    "To edit the attribute of the chord\nyou must mark the whole chord.\nShortcut: Left mouse "
    "button double click just above chord frame.";
// HTML pages that do not load into the scratch pad, which then stays as it was.
inline constexpr const char* kTextPageIsFretboard =
    "This page shows a fretboard; only pages of chords load into the Scratch Pad.";
inline constexpr const char* kTextPageHoldsNoChords =
    "This file is no Melvore page of chords; the Scratch Pad is left as it was.";
inline constexpr const char* kTextPageDamaged =
    "This page is damaged: a chord record is cut short; the Scratch Pad is left as it was.";
// The MIDI Out page.
inline constexpr const char* kTextMidiOutCaption = "MIDI Out";
inline constexpr const char* kTextOutputDevice = "Output device";
inline constexpr const char* kTextTechnology = "Technology";
inline constexpr const char* kTextNumberOfVoices = "Number of voices";
inline constexpr const char* kTextNumberOfNotes = "Number of simultaneous notes";
inline constexpr const char* kTextFeaturesSupported = "Features supported";

}  // namespace melvore
