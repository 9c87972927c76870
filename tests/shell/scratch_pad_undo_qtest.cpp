#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "dialog_rules/entry_attributes.h"
#include "document/html_page_commands.h"
#include "platform/qt_text_files.h"
#include "shell/command_table.h"
#include "shell/scratch_pad_undo.h"
#include "support/main_window_fixture.h"
#include "support/small_disk.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// The upper titles of the scratch pad's entries, which name them here.
QStringList titles(const ChordDocument& doc) {
    QStringList result;
    for (const ScratchPadEntry& entry : doc.scratchPad().entries()) {
        result << QString::fromStdString(entry.upperTitle);
    }
    return result;
}

// Answers the message box that says `words` with `button` whenever it comes, also in the
// middle of a start-up, for as long as it lives.
class Answer {
public:
    Answer(QMessageBox::StandardButton button, const QString& words) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, button, words] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->text().contains(words) && box->button(button) != nullptr) {
                m_answered = true;
                box->button(button)->click();
            }
        });
        m_timer.start();
    }

    bool answered() const { return m_answered; }

private:
    QTimer m_timer;
    bool m_answered = false;
};

// Answers every message box as it comes, Discard where it asks and OK where it tells, and keeps
// what each said.
class EveryAnswer {
public:
    EveryAnswer() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            m_texts << box->text();
            QAbstractButton* discard = box->button(QMessageBox::Discard);
            (discard != nullptr ? discard : box->button(QMessageBox::Ok))->click();
        });
        m_timer.start();
    }

    const QStringList& texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a folder on a small disk, hidden ones too, but for the disk's filler.
QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll("filler");
    return files;
}

}  // namespace

class ScratchPadUndoTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    ChordDocument& doc() { return m_app->document(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Entries titled "0", "1", ... on the scratch pad, shown.
    void fillScratchPad(int count) {
        doc().changeScratchPad([count](ScratchPad& pad) {
            for (int i = 0; i < count; ++i) {
                ScratchPadEntry entry;
                entry.stringFret = {0, 1, 0, 2, 3, 21};
                entry.showTitle = true;
                entry.upperTitle = std::to_string(i);
                pad.append(entry);
            }
        });
        if (!doc().scratchPadMode()) {
            doc().toggleScratchPad();
        }
    }

    // Marks the frames of `block` on the page shown, as the keyboard does.
    void markBlock(FrameBlock block) {
        const PageLayout layout = pageLayout(doc().frameUnit(), doc().scratchPadMode());
        doc().setMark(frameBlockMark(block, layout, ScreenDpi{}), ScreenDpi{});
    }

    // Writes the pad of `count` entries to the page `name` and empties the pad again.
    void writePage(const QString& name, int count) {
        fillScratchPad(count);
        QtTextFiles files;
        QVERIFY(savePage(doc(), m_app->settings().record(), files, file(name).toStdString()));
        doc().clear();
    }

    // Loads the page `name` with the Load command.
    bool loadPage(const QString& name) {
        const NextDialog load([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (files == nullptr) {
                return false;
            }
            files->selectFile(file(name));
            dialog.accept();
            return true;
        });
        m_window->runCommand(cmd::kLoadHtml);
        return load.passed() &&
               doc().scratchPad().loadedName() == QFileInfo(name).baseName().toStdString();
    }

    // Closes the window, answering a question with `button`; whether it closed.
    bool closeAnswering(QMessageBox::StandardButton button, bool* asked) {
        const Answer question(button, "Save the page?");
        const bool closed = m_window->close();
        *asked = question.answered();
        return closed;
    }

    bool enabled(const Command& command) { return m_window->action(command)->isEnabled(); }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void undoAndRedoTakeBackEveryChangeOfThePad_data() {
        QTest::addColumn<std::function<void(ScratchPadUndoTest&)>>("change");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("Clear") << std::function([](ScratchPadUndoTest& t) {
            t.m_window->runCommand(cmd::kClear);
        }) << QStringList{};
        QTest::newRow("Cut") << std::function([](ScratchPadUndoTest& t) {
            t.markBlock({0, 1, 0, 2});
            t.m_window->runCommand(cmd::kCutFromScratchPad);
        }) << QStringList{"0"};
        QTest::newRow("reorder by a drop") << std::function([](ScratchPadUndoTest& t) {
            t.markBlock({0, 0, 0, 0});
            emit t.m_window->view()->dropRequested(3);
        }) << QStringList{"1", "2", "0"};
        QTest::newRow("Copy to Scratch Pad") << std::function([](ScratchPadUndoTest& t) {
            t.m_window->runCommand(cmd::kScratchPad);
            t.doc().chooseDirectoryChord(8, 0, false);
            t.markBlock({0, 0, 0, 0});
            t.m_window->runCommand(cmd::kCopyToScratchPad);
            t.m_window->runCommand(cmd::kScratchPad);
        }) << QStringList{"0", "1", "2", "C major_1"};
        QTest::newRow("attributes") << std::function([](ScratchPadUndoTest& t) {
            EntryAttributes attributes = attributesOf(t.doc().scratchPad(), 2, false);
            attributes.upperTitle = "two";
            attributes.showPageTitle = t.m_app->settings()->pageTitle;
            t.doc().changeScratchPadAttributes(2, attributes);
        }) << QStringList{"0", "1", "two"};
    }

    void undoAndRedoTakeBackEveryChangeOfThePad() {
        QFETCH(std::function<void(ScratchPadUndoTest&)>, change);
        QFETCH(QStringList, after);
        fillScratchPad(3);
        m_window->scratchPadUndo().stack().clear();
        const ScratchPad before = doc().scratchPad();
        QVERIFY(!enabled(cmd::kUndo));
        change(*this);
        QCOMPARE(titles(doc()), after);
        const ScratchPad changed = doc().scratchPad();
        QVERIFY(enabled(cmd::kUndo));
        QVERIFY(!enabled(cmd::kRedo));
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(doc().scratchPad() == before);
        QVERIFY(!enabled(cmd::kUndo));
        QVERIFY(enabled(cmd::kRedo));
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(doc().scratchPad() == changed);
        m_window->action(cmd::kUndo)->trigger();
        QVERIFY(doc().scratchPad() == before);
        m_window->action(cmd::kRedo)->trigger();
        QVERIFY(doc().scratchPad() == changed);
    }
    void loadIsUndoneWithThePadItReplaced() {
        writePage("two.html", 2);
        fillScratchPad(3);
        const ScratchPad before = doc().scratchPad();
        QVERIFY(loadPage("two.html"));
        const ScratchPad loaded = doc().scratchPad();
        QCOMPARE(titles(doc()), (QStringList{"0", "1"}));
        m_window->runCommand(cmd::kUndo);
        QVERIFY(doc().scratchPad() == before);
        m_window->runCommand(cmd::kRedo);
        QVERIFY(doc().scratchPad() == loaded);
    }

    // The pad is written at exit and read at the next start, with its page and the edits
    // the page has not yet.
    void thePadIsKeptBetweenRuns() {
        writePage("songs.html", 3);
        QVERIFY(loadPage("songs.html"));
        markBlock({0, 0, 0, 0});
        m_window->runCommand(cmd::kCutFromScratchPad);
        const ScratchPad kept = doc().scratchPad();
        bool asked = false;
        QVERIFY(closeAnswering(QMessageBox::Discard, &asked));
        QVERIFY(asked);
        dropApp();
        QVERIFY(openWindow());
        QVERIFY(doc().scratchPad() == kept);
        QCOMPARE(titles(doc()), (QStringList{"1", "2"}));
        QVERIFY(!enabled(cmd::kUndo));
        // Still not on the page: the next exit asks again.
        QVERIFY(!closeAnswering(QMessageBox::Cancel, &asked));
        QVERIFY(asked);
    }

    // Save writes the page and the PDF beside it: the pad then holds what its page holds, and
    // the next Undo takes back the last change of the pad, not the save.
    void aSavedPageHoldsThePad() {
        writePage("songs.html", 3);
        QVERIFY(loadPage("songs.html"));
        EntryAttributes attributes = attributesOf(doc().scratchPad(), 2, false);
        attributes.upperTitle = "two";
        attributes.showPageTitle = m_app->settings()->pageTitle;
        doc().changeScratchPadAttributes(2, attributes);
        m_window->runCommand(cmd::kSave);
        QVERIFY(QFile::exists(file("songs.pdf")));
        QVERIFY(!m_window->scratchPadUndo().pageEdited());
        m_window->runCommand(cmd::kUndo);
        QCOMPARE(titles(doc()), (QStringList{"0", "1", "2"}));
        QCOMPARE(doc().scratchPad().pagePdf(), file("songs.pdf").toStdString());
        bool asked = false;
        QVERIFY(!closeAnswering(QMessageBox::Cancel, &asked));
        QVERIFY(asked);
    }

    void thePadsFilesOnAFullOrReadOnlyDisk_data() {
        QTest::addColumn<int>("free");  // bytes, or -1 for a read-only disk
        // The page and the kept pad take 2 KB each, the page's PDF more than 8 KB.
        QTest::addColumn<bool>("pageFits");
        QTest::newRow("0 bytes free") << 0 << false;
        QTest::newRow("4 KB free") << 4096 << true;
        QTest::newRow("8 KB free") << 8192 << true;
        QTest::newRow("read-only") << -1 << false;
    }

    // Saving the page with its PDF and keeping the pad at exit each either write their file
    // whole or keep the old one byte for byte and say why in one message; no temporary is
    // left behind.
    void thePadsFilesOnAFullOrReadOnlyDisk() {
        QFETCH(int, free);
        QFETCH(bool, pageFits);
        QVERIFY(QDir().mkpath(file("disk")) && QDir().mkpath(dataPath()));
        test::SmallDisk pages(file("disk"));
        test::SmallDisk data(dataPath());
        const QString pagePath = file("disk/songs.html");
        const QString keptPath = QDir(dataPath()).filePath("ScratchPad.mv");
        writePage("disk/songs.html", 36);
        QVERIFY(loadPage("disk/songs.html"));
        QVERIFY(m_window->close());
        dropApp();
        QVERIFY(openWindow());
        const QByteArray page = contents(pagePath);
        const QByteArray kept = contents(keptPath);
        QVERIFY(!page.isEmpty() && !kept.isEmpty());
        EntryAttributes attributes = attributesOf(doc().scratchPad(), 2, false);
        attributes.upperTitle = "two";
        doc().changeScratchPadAttributes(2, attributes);
        if (!doc().scratchPadMode()) {
            doc().toggleScratchPad();
        }
        for (test::SmallDisk* disk : {&pages, &data}) {
            if (const auto unavailable = disk->fail(free)) {
                QSKIP(qPrintable(*unavailable));
            }
        }
        const EveryAnswer answers;
        m_window->runCommand(cmd::kSave);
        QVERIFY(m_window->close());
        if (pageFits) {
            QCOMPARE(answers.texts().size(), 1);
            QVERIFY(answers.texts()[0].contains(file("disk/songs.pdf")));
            QVERIFY(contents(pagePath).contains("two"));
            QVERIFY(contents(keptPath).contains("two"));
        } else {
            QCOMPARE(answers.texts().size(), 3);  // the page, its question at exit, the kept pad
            QVERIFY(answers.texts()[0].contains(pagePath));
            QVERIFY(answers.texts()[1].contains("Save the page?"));
            QVERIFY(answers.texts()[2].contains(keptPath));
            QCOMPARE(contents(pagePath), page);
            QCOMPARE(contents(keptPath), kept);
        }
        QCOMPARE(filesIn(file("disk")), QStringList{"songs.html"});
        QCOMPARE(filesIn(dataPath()), QStringList{"ScratchPad.mv"});
    }

    void aDamagedKeptPadRestoresNothingAndSaysSo() {
        fillScratchPad(2);
        QVERIFY(m_window->close());
        dropApp();
        QFile kept(QDir(dataPath()).filePath("ScratchPad.mv"));
        QVERIFY(kept.open(QIODevice::ReadWrite));
        QVERIFY(kept.resize(kept.size() - 3));
        kept.close();
        const Answer warning(QMessageBox::Ok, "damaged");
        QVERIFY(openWindow());
        QVERIFY(warning.answered());
        QVERIFY(doc().scratchPad().empty());
    }

    // Exit asks only for a page whose pad has changed since it was loaded or saved.
    void exitAsksToSaveAChangedPage_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("undoIt");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("pageWritten");
        QTest::newRow("unchanged") << false << false << 0 << false << true << false;
        QTest::newRow("changed and undone") << true << true << 0 << false << true << false;
        QTest::newRow("Save") << true << false << int(QMessageBox::Save) << true << true << true;
        QTest::newRow("Discard") << true << false << int(QMessageBox::Discard) << true << true
                                 << false;
        QTest::newRow("Cancel") << true << false << int(QMessageBox::Cancel) << true << false
                                << false;
    }

    void exitAsksToSaveAChangedPage() {
        QFETCH(bool, change);
        QFETCH(bool, undoIt);
        QFETCH(int, button);
        QFETCH(bool, asks);
        QFETCH(bool, closes);
        QFETCH(bool, pageWritten);
        writePage("songs.html", 3);
        QVERIFY(loadPage("songs.html"));
        // The question is the same from the chord display.
        m_window->runCommand(cmd::kScratchPad);
        if (change) {
            m_window->runCommand(cmd::kScratchPad);
            markBlock({0, 0, 0, 0});
            m_window->runCommand(cmd::kCutFromScratchPad);
            m_window->runCommand(cmd::kScratchPad);
        }
        if (undoIt) {
            m_window->runCommand(cmd::kUndo);
        }
        QFile::remove(file("songs.html"));
        bool asked = false;
        QCOMPARE(closeAnswering(QMessageBox::StandardButton(button), &asked), closes);
        QCOMPARE(asked, asks);
        QCOMPARE(QFile::exists(file("songs.html")), pageWritten);
        QVERIFY(!doc().scratchPadMode());
        if (pageWritten) {
            QtTextFiles files;
            QCOMPARE(melvore::loadPage(doc(), files, file("songs.html").toStdString()),
                     std::nullopt);
            QCOMPARE(titles(doc()), (QStringList{"1", "2"}));
        }
    }
};

QTEST_MAIN(ScratchPadUndoTest)
#include "scratch_pad_undo_qtest.moc"
