#pragma once

#include <QtTest>

#include "shell/command_table.h"

namespace melvore::test {

// The commands that open the main window's modal dialogs, as the rows of a Qt Test data
// table with the column "command".
inline void addDialogCommandRows() {
    QTest::addColumn<const Command*>("command");
    QTest::newRow("Melvore") << &cmd::kMelvore;
    QTest::newRow("Chord Directory") << &cmd::kChordDirectory;
    QTest::newRow("Size") << &cmd::kSize;
    QTest::newRow("Language") << &cmd::kLanguage;
    QTest::newRow("User Directory") << &cmd::kUserDirectory;
    QTest::newRow("Options") << &cmd::kOptions;
    QTest::newRow("About") << &cmd::kAbout;
}

}  // namespace melvore::test
