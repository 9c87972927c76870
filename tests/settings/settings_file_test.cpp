/*
 * Checks the text SettingsFile writes, with groups and keys sorted and values escaped in the
 * QSettings INI manner. It also checks that saveSettings and loadSettings round-trip through that
 * text.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include "settings/sample_settings.h"

namespace melvore {
namespace {

// Sorting is by byte value, so capitals come first: Alpha before zeta, UdirLoc before deutsch. A
// section with a backslash is split, its first part naming the group and the rest prefixed to the
// key.
TEST(SettingsFile, WritesGroupsAndKeysInNameOrderWithTheMidiOutputAsASubkey) {
    SettingsFile file;
    file.writeInt("Settings", "zeta", 1);
    file.writeInt("Settings", "Alpha", -5);
    file.writeString("Midi\\Output", "Name", "Port 1");
    file.writeInt("Misc", "deutsch", 0);
    file.writeInt("Misc", "UdirLoc", 1);
    file.writeInt("Display", "chdhdr_fnt_col", -1);
    EXPECT_EQ(file.text(),
              "[Display]\nchdhdr_fnt_col=-1\n"
              "\n[Midi]\nOutput\\Name=Port 1\n"
              "\n[Misc]\nUdirLoc=1\ndeutsch=0\n"
              "\n[Settings]\nAlpha=-5\nzeta=1\n");
}

TEST(SettingsFile, EscapesValuesAsQSettingsDoes) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* written;
    } texts[] = {
        {"", ""},
        {"Times New Roman", "Times New Roman"},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"Port, 1;x=y", "\"Port, 1;x=y\""},
        {"q\"b\\s", "q\\\"b\\\\s"},
        {"a\nb\rc\a\b\f\v\t", "a\\nb\\rc\\a\\b\\f\\v\\t"},
        // A numeric escape's next hex digit is escaped too; a text keeps DEL and UTF-8.
        {"\x01"s + "1fg\x7f\xc3\xa9", "\\x1\\x31\\x66g\x7f\xc3\xa9"},
        {"@at", "@@at"},
        {"\0"s + "1x", "@String(\\0\\x31x)"},
    };
    // In the numeric case \x01 becomes \x1. The 1 after it would read as one more hex digit, so it
    // is written as \x31, and f likewise as \x66, while g ends the escape and stays plain.
    for (const auto& c : texts) {
        SettingsFile file;
        file.writeString("S", "k", c.text);
        EXPECT_EQ(file.text(), std::string("[S]\nk=") + c.written + "\n") << c.text;
    }

    SettingsFile bytes;
    // a and 1 are hex digits right after a numeric escape, so they are escaped as well. The space
    // and the comma make the whole @ByteArray value quoted.
    bytes.writeBinary("S", "k", {0x00, 0x01, 0x7F, 0x80, 0xFF, 'a', '1', '"', '\\', ' ', ','});
    EXPECT_EQ(bytes.text(), "[S]\nk=\"@ByteArray(\\0\\x1\\x7f\\x80\\xff\\x61\\x31\\\"\\\\ ,)\"\n");
}

TEST(SettingsFile, ReadsBackWhatWasWritten) {
    SettingsFile file;
    saveSettings(file, unusualRecord());
    SettingsRecord loaded;
    loadSettings(file, loaded, kSampleToday);
    EXPECT_EQ(loaded, unusualRecord());
    // The file keeps text, so an integer reads back as its digits. Text that is not a number gives
    // no integer, and a plain value never reads as binary.
    EXPECT_EQ(file.readString("Misc", "instr"), "3125");
    EXPECT_EQ(file.readInt("Settings", "note_fnt"), std::nullopt);
    EXPECT_EQ(file.readBinary("Misc", "instr"), std::nullopt);
    EXPECT_EQ(file.readInt("Misc", "missing"), std::nullopt);
}

}  // namespace
}  // namespace melvore
