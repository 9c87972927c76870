/*
 * Tests the scratch pad file format and ScratchPadStore, which keeps a pad in a file in the user
 * data folder. The format tests check that scratchPadFileText and readScratchPadFile give back an
 * equal pad, and that any damage makes the read return nullopt instead of part of a pad. The store
 * tests run over MemoryTextFiles and a MemoryUserDirPlaces wrapping it, so each test can remove
 * the data folder, make the file unreadable or refuse writes.
 */
#include <gtest/gtest.h>

#include "files/scratch_pad_store.h"
#include "memory_text_files.h"
#include "memory_user_dir_places.h"

namespace melvore {
namespace {

// Equal to the data folder MemoryUserDirPlaces reports by default, so the store saves here unless
// a test changes places.data.
const std::string kFolder = "/home/u/.local/share/Daskor/Melvore";
const std::string kFile = kFolder + "/ScratchPad.mv";

// A pad that uses every value the file keeps, with texts the format must escape.
KeptScratchPad fullPad() {
    KeptScratchPad kept;
    ScratchPadEntry entry;
    entry.stringFret = {0, 1, 0, 2, 3, 21};
    entry.baseFret = 15;
    entry.flatFlags = 0x5B;
    entry.showTitle = true;
    entry.fingerWord = 0xFFFFFF;
    entry.upperTitle = "C\tmajor\\1";
    entry.lowerTitle = "two\nlines\r";
    kept.pad.append(entry);
    kept.pad.append(ScratchPadEntry{});
    kept.pad.setPageTitle("Pägè \\t title");
    kept.pad.setEditPageTitle("edited");
    kept.pad.setLoadedName("songs");
    kept.pad.setPagePath("/home/u/Documents/songs.html");
    kept.pad.setChanged(true);
    kept.pageEdited = true;
    return kept;
}

// Each entry gets its own upper title, so entries that came back in another order would compare
// unequal. The "37 chords" case shows that 36 is the most a file may hold.
KeptScratchPad fullPadOf(int entries) {
    KeptScratchPad kept;
    for (int i = 0; i < entries; ++i) {
        ScratchPadEntry entry;
        entry.upperTitle = std::to_string(i);
        kept.pad.append(entry);
    }
    return kept;
}

TEST(ScratchPadFileTest, KeepsEveryValueOfThePad) {
    for (const KeptScratchPad& kept : {KeptScratchPad{}, fullPad(), fullPadOf(36)}) {
        const std::string text = scratchPadFileText(kept);
        EXPECT_EQ(readScratchPadFile(text), kept) << text;
    }
}

TEST(ScratchPadFileTest, RefusesADamagedFileWhole) {
    // The cases below take the head of a good file, up to its first chord line, and add one chord
    // line of their own, so each fails on that line alone.
    const std::string good = scratchPadFileText(fullPad());
    // A line within every limit, so adding it to a 36-chord file fails only on the count.
    const std::string chord = "chord\t0 1 0 2 3 21\t0\t0\t0\t0\t\t\n";
    const std::string head = good.substr(0, good.find("chord"));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 5)},
        {"other first line", "Melvore scratch pad 2" + good.substr(good.find('\n'))},
        {"values out of order", "Melvore scratch pad 1\nedit title\tx\ntitle\ty\n" +
                                    good.substr(good.find("loaded name"))},
        {"a value missing",
         good.substr(0, good.find("changed")) + good.substr(good.find("page edited"))},
        {"fret above 21", head + "chord\t0 1 0 2 3 22\t0\t0\t0\t0\t\t\n"},
        {"five frets", head + "chord\t0 1 0 2 3\t0\t0\t0\t0\t\t\n"},
        {"base fret 16", head + "chord\t0 1 0 2 3 21\t16\t0\t0\t0\t\t\n"},
        {"finger word of 25 bits", head + "chord\t0 1 0 2 3 21\t0\t0\t0\t16777216\t\t\n"},
        {"show title 2", head + "chord\t0 1 0 2 3 21\t0\t0\t2\t0\t\t\n"},
        {"a field missing", head + "chord\t0 1 0 2 3 21\t0\t0\t0\t0\t\n"},
        {"unknown escape", head + "chord\t0 1 0 2 3 21\t0\t0\t0\t0\t\\x\t\n"},
        {"not a number", head + "chord\t0 1 0 2 3 21\t0\t0x1\t0\t0\t\t\n"},
        {"37 chords", scratchPadFileText(fullPadOf(36)) + chord},
    };
    // No case may give part of a pad: the whole read must fail.
    for (const auto& c : cases) {
        EXPECT_EQ(readScratchPadFile(c.text), std::nullopt) << c.what;
    }
}

// The store writes through `files` and makes folders through `places`, and both see the same map
// of files.
class ScratchPadStoreTest : public ::testing::Test {
protected:
    MemoryTextFiles files;
    MemoryUserDirPlaces places{files};
    ScratchPadStore store{files, places};
};

TEST_F(ScratchPadStoreTest, RestoresWhatItKeptInTheDataFolder) {
    // Saving also asks for the data folder to be made.
    ASSERT_TRUE(store.save(fullPad()));
    EXPECT_TRUE(places.folders.contains(kFolder));
    ASSERT_TRUE(files.files.contains(kFile));
    const ScratchPadRestore restore = store.load();
    EXPECT_EQ(restore.kept, fullPad());
    EXPECT_EQ(restore.warning, std::nullopt);
}

// With no file, load gives neither a pad nor a warning. With no data folder, save still reports
// success but writes nothing.
TEST_F(ScratchPadStoreTest, TheFirstRunAndNoDataFolderRestoreNothingSilently) {
    EXPECT_EQ(store.load().kept, std::nullopt);
    EXPECT_EQ(store.load().warning, std::nullopt);
    places.data = std::nullopt;
    EXPECT_TRUE(store.save(fullPad()));
    EXPECT_TRUE(files.files.empty());
    EXPECT_EQ(store.load().kept, std::nullopt);
}

TEST_F(ScratchPadStoreTest, ADamagedFileRestoresNothingAndSaysSo) {
    // The header and a title line with no value after it.
    files.files[kFile] = "Melvore scratch pad 1\ntitle\tcut";
    const ScratchPadRestore restore = store.load();
    EXPECT_EQ(restore.kept, std::nullopt);
    ASSERT_TRUE(restore.warning.has_value());
    EXPECT_NE(restore.warning->find("damaged"), std::string::npos) << *restore.warning;
    EXPECT_NE(restore.warning->find(kFile), std::string::npos) << *restore.warning;
    // A file that cannot be opened gives the read error's text as the warning, not the
    // damaged-file message.
    files.unreadable.insert(kFile);
    EXPECT_EQ(store.load().warning, "File open error");
}

// MemoryTextFiles refuses the write and keeps the one-entry pad, so save must report FileWrite and
// load must still give the old pad.
TEST_F(ScratchPadStoreTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(store.save(fullPadOf(1)));
    files.unwritable.insert(kFile);
    const Result<void> saved = store.save(fullPad());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().kind, EdgeErrorKind::FileWrite);
    EXPECT_EQ(store.load().kept, fullPadOf(1));
}

}  // namespace
}  // namespace melvore
