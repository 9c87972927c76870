/*
 * Implements play and devices. play parses its options, gets six frets either straight from
 * --frets or from a fingering of a chord chosen in a fresh document, and turns them into timed
 * notes at real pitch above the capo. It then either renders them to a WAV file through the sound
 * module or sends them live to a system MIDI output and waits for them to sound. devices lists
 * what the sound module's MIDI output reports. Failures of the sound module, devices or files
 * become CommandFailed; wrong options become UsageError.
 */
#include "cli_program/sound_commands.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "cli/chord_request.h"
#include "cli/console_ui.h"
#include "cli/write_failure.h"
#include "document/chord_document.h"
#include "modules/sound_module.h"
#include "modules/system_midi_out.h"
#include "music/capo.h"
#include "platform/proven_write.h"
#include "resources/strings.h"
#include "settings/settings.h"
#include "sound/sound_settings.h"
#include "sound/timed_notes.h"

namespace melvore::cli {

namespace {

constexpr const char* kPlayUsage =
    "  play (--frets x,3,2,0,1,0 | (--mask N | --notes \"C E G\" | --chord ROOT TYPE\n"
    "        | --symbol S) [--index I])\n"
    "       [--span reduced|regular] [--shapes complete|player] [--tuning T] [--capo 0..12]\n"
    "       [--reverse]\n"
    "       [--start-slot 0..5] [--instrument 3000..3127] [--velocity 0..127]\n"
    "       [--duration 1..9999] [--separation 0..2000] [--wav OUT.wav] [--device NAME]\n"
    "      strums a fingering (frets from the 6th string to the 1st, x for a silent string,\n"
    "      or fingering I, from 1, of the chord) lowest string first, or highest first with\n"
    "      --reverse, through the first output device or the one called NAME; --wav renders it\n"
    "      with the built-in synthesizer into a 44.1 kHz 16-bit WAV file instead\n";

constexpr const char* kDevicesUsage =
    "  devices\n"
    "      lists the MIDI output devices with their technology, voices, notes and features\n";

// frets holds kStringCount entries from the 1st string, with kNotPlayed for a silent one; when it
// is set, no chord is given. index counts from 1.
struct PlayRequest {
    ChordRequest chord;
    std::optional<std::array<std::uint8_t, kStringCount>> frets;  // 1st string first
    int index = 1;
    StrumOrder order = StrumOrder::LowestFirst;
    int startSlot = 0;
    // Built from defaultSettings(); each sound option below then overrides one field.
    SoundSettings sound{defaultSettings()};
    std::string wav;
    std::string device;
};

// "x,3,2,0,1,0": the 6th string first.
std::array<std::uint8_t, kStringCount> parseFrets(const std::string& text) {
    // splitWords must yield exactly six words; any other count is a usage error quoting the text.
    const std::vector<std::string> words = splitWords(text);
    if (words.size() != kStringCount) {
        throw UsageError("--frets needs six frets from the 6th string to the 1st, not '" + text +
                         "'");
    }
    std::array<std::uint8_t, kStringCount> frets{};
    for (int string = 0; string < kStringCount; ++string) {
        // Words come 6th string first and the array is 1st string first, so they are read
        // backwards: "x,3,2,0,1,0" gives 0, 1, 0, 2, 3 and kNotPlayed.
        const std::string& word = words[static_cast<std::size_t>(kStringCount - 1 - string)];
        frets[static_cast<std::size_t>(string)] =
            word == "x" || word == "X"
                ? kNotPlayed
                : static_cast<std::uint8_t>(parseNumber(word, 0, kNotPlayed - 1, "--frets"));
    }
    return frets;
}

PlayRequest parseRequest(Arguments& arguments) {
    PlayRequest request;
    request.chord.takesSymbol = true;
    bool indexGiven = false;
    while (!arguments.done()) {
        const std::string& word = arguments.take();
        if (request.chord.takeOption(word, arguments)) {
            continue;
        }
        if (word == "--frets") {
            request.frets = parseFrets(arguments.valueOf(word));
        } else if (word == "--index") {
            // Only the general bound is checked here; the chord's actual fingering count is
            // checked in chordFrets.
            request.index = parseNumber(arguments.valueOf(word), 1, kMaxVoicings, "--index");
            indexGiven = true;
        } else if (word == "--reverse") {
            request.order = StrumOrder::HighestFirst;
        } else if (word == "--start-slot") {
            // Slots run from 0 to kStringCount - 1 and are passed on to strumFingering.
            request.startSlot = parseNumber(arguments.valueOf(word), 0, kStringCount - 1, word);
        } else if (word == "--instrument") {
            request.sound.instrument = parseNumber(arguments.valueOf(word), kFirstInstrument,
                                                   kFirstInstrument + 127, word);
        } else if (word == "--velocity") {
            request.sound.velocity = parseNumber(arguments.valueOf(word), 0, 127, word);
        } else if (word == "--duration") {
            request.sound.duration = parseNumber(arguments.valueOf(word), 1, 9999, word);
        } else if (word == "--separation") {
            request.sound.separation = parseNumber(arguments.valueOf(word), 0, 2000, word);
        } else if (word == "--wav") {
            request.wav = arguments.valueOf(word);
        } else if (word == "--device") {
            request.device = arguments.valueOf(word);
        } else {
            throw UsageError("unknown argument '" + word + "' for play");
        }
    }
    // Equal means both or neither: "--frets ... --mask 5" and a bare "play" are both rejected.
    if (request.frets.has_value() == (request.chord.chordsGiven > 0)) {
        throw UsageError("play needs either --frets or one chord");
    }
    if (request.frets && indexGiven) {
        throw UsageError("--index chooses a fingering of a chord, not of --frets");
    }
    if (!request.frets) {
        request.chord.requireOneChord("play");
    }
    return request;
}

// The frets of fingering `index` (from 1) of the chord asked for.
std::array<std::uint8_t, kStringCount> chordFrets(const PlayRequest& request, std::ostream& err) {
    // A fresh document with default Settings and a console UI writing to err is set up, and the
    // chord is chosen in it.
    ConsoleUi ui(err);
    Settings settings;
    ChordDocument doc(settings, ui);
    doc.finishStartUp();
    chooseChord(doc, settings, request.chord);
    if (doc.voicingCount() == 0) {
        throw UsageError("the chord has no fingerings to play");
    }
    // Example: "--index 3" for a chord with two fingerings fails with "between 1 and 2"; otherwise
    // voicing index - 1 is returned.
    if (request.index > doc.voicingCount()) {
        throw UsageError("--index must lie between 1 and " + std::to_string(doc.voicingCount()));
    }
    return doc.voicing(request.index - 1).frets;
}

// A message on one line, for the error stream.
std::string oneLine(std::string text) {
    // Newlines become spaces, since userMessage may join a message and its detail with one.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The sound module's devices; without them the command cannot work.
const SoundDevices& loadedSoundDevices() {
    const Result<const SoundDevices*> devices = soundDevices();
    if (!devices) {
        // The error is folded to one line so it reads as a single command failure.
        throw CommandFailed(oneLine(userMessage(devices.error())));
    }
    return *devices.value();
}

void renderToWav(const std::vector<TimedNote>& notes, const PlayRequest& request) {
    const SoundDevices& devices = loadedSoundDevices();
    const std::optional<std::string> soundFont = devices.findSoundFont();
    if (!soundFont) {
        // Without a sound font nothing can be synthesized, so the WAV is refused before any
        // rendering.
        throw CommandFailed(kTextNoSoundFont.source);
    }
    const Result<StereoAudio> audio =
        devices.renderNotes(notes, programForInstrument(request.sound.instrument), *soundFont);
    if (!audio) {
        throw CommandFailed(userMessage(audio.error()));
    }
    if (const Result<void> written =
            writeFileProven(request.wav, devices.wavFile(audio.value()), MissingFolder::Refuse);
        !written) {
        throw CommandFailed(cannotWrite(request.wav, written.error()));
    }
}

// The system's outputs, after checking that a device asked for by name is among them.
std::unique_ptr<MidiOut> systemOutput(const std::string& device) {
    std::unique_ptr<MidiOut> out = makeSystemMidiOut();
    const std::vector<std::string> names = out->deviceNames();
    // An empty name skips the check and leaves the choice of device to openByName.
    if (!device.empty() && std::ranges::find(names, device) == names.end()) {
        throw UsageError("no output device is called '" + device + "' (see devices)");
    }
    return out;
}

// Plays the notes live and returns once they have sounded. A device that does not open is an
// error: nothing would sound.
void playLive(MidiOut& out, const std::vector<TimedNote>& notes, const PlayRequest& request,
              std::ostream& err) {
    if (const Result<void> opened = out.openByName(request.device); !opened) {
        throw CommandFailed("no sound: " + oneLine(userMessage(opened.error())));
    }
    // A failed program change only warns on err; the notes still play with whatever sound the
    // device has.
    if (const Result<void> program = out.setProgram(programForInstrument(request.sound.instrument));
        !program) {
        err << "melvore-cli: " << oneLine(userMessage(program.error())) << '\n';
    }
    int endMs = 0;
    for (const TimedNote& note : notes) {
        out.playNote(note);
        // endMs is the latest note end: a note delayed 200 ms that lasts 1000 ms ends at 1200, so
        // the sleep below lasts 2200 ms.
        endMs = std::max(endMs, note.delayMs + note.durationMs);
    }
    // The last note's end, and time for the soundfont to load and the sound to decay.
    std::this_thread::sleep_for(std::chrono::milliseconds(endMs + 1000));
    out.close();
}

void runPlay(Arguments& arguments, std::ostream&, std::ostream& err) {
    const PlayRequest request = parseRequest(arguments);
    // An unknown device fails before anything is rendered or written.
    const std::unique_ptr<MidiOut> out =
        request.device.empty() && !request.wav.empty() ? nullptr : systemOutput(request.device);
    const std::array<std::uint8_t, kStringCount> frets =
        request.frets ? *request.frets : chordFrets(request, err);
    // The frets count from the capo; the notes sound at their real pitch.
    const std::vector<TimedNote> notes =
        strumFingering(frets, tuningAtCapo(request.chord.tuning, request.chord.capo), request.sound,
                       request.order, request.startSlot);
    // --wav wins over live playing: with both --wav and --device, the device is checked but never
    // opened.
    if (!request.wav.empty()) {
        renderToWav(notes, request);
    } else {
        playLive(*out, notes, request, err);
    }
}

void runDevices(Arguments& arguments, std::ostream& out, std::ostream&) {
    if (!arguments.done()) {
        // devices takes no arguments; the first extra word is named in the error.
        throw UsageError("unknown argument '" + arguments.peek() + "' for devices");
    }
    const std::vector<DeviceInfo> devices = loadedSoundDevices().makeMidiOut()->devices();
    for (std::size_t number = 0; number < devices.size(); ++number) {
        const DeviceInfo& device = devices[number];
        out << number << ": " << device.name << '\n'
            << "    technology: " << technologyText(device.technology) << '\n'
            << "    voices: " << device.voices << '\n'
            << "    notes: " << device.notes << '\n'
            << "    features: ";
        const char* separator = "";
        for (const std::string& feature : featureTexts(device.features)) {
            // std::exchange prints the old separator and stores ", ", so the first feature gets
            // none: "a, b, c".
            out << std::exchange(separator, ", ") << feature;
        }
        out << '\n';
    }
}

}  // namespace

// play and devices pair their run functions with the usage texts above.
CliCommand playCommand() {
    return {runPlay, kPlayUsage};
}

CliCommand devicesCommand() {
    return {runDevices, kDevicesUsage};
}

}  // namespace melvore::cli
