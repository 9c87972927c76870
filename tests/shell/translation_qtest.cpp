#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include "core/edge_error.h"
#include "display/page_view.h"
#include "resources/translation.h"
#include "shell/core_translation.h"
#include "shell/main_status_bar.h"
#include "sound/device_info.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// Translates every text into itself between marks, so that a text shown without the marks
// has not been through a translation.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        return source == nullptr || *source == '\0' ? QString() : "[" + QString(source) + "]";
    }
};

// Controls whose entries are data, not words of the program: names of chords, chord types,
// devices, fonts, user chords and tunings.
const QStringList kDataLists = {"chordList", "deviceList", "faceList",      "styleList",
                                "htmlFont",  "colour",     "userChordList", "namedTunings"};

// Texts without a letter, note names, version numbers, the program's name and its web site
// need no words; a link is read by its text.
bool isData(const QString& text) {
    static const QRegularExpression tag("<[^>]*>");
    static const QRegularExpression data(
        R"(^([^A-Za-z]*|[A-H](#|b|is|es|s)?|Melvore|daskor\.com|\d+\.\d+.*)$)");
    return data.match(QString(text).remove(tag)).hasMatch();
}

// The texts under `root` that a user reads or hears and that no translation reached.
QStringList untranslatedTexts(QWidget* root) {
    QStringList texts;
    const auto check = [&texts](QWidget* widget, const QString& text) {
        if (!text.contains('[') && !isData(text)) {
            texts << QString("%1 '%2': %3")
                         .arg(widget->metaObject()->className(), widget->objectName(), text);
        }
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root) {
            continue;
        }
        if (widget->isWindow()) {
            check(widget, widget->windowTitle());
        }
        for (const QString& text : {widget->toolTip(), widget->statusTip(),
                                    widget->accessibleName(), widget->accessibleDescription()}) {
            check(widget, text);
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            check(widget, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            check(widget, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            check(widget, group->title());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(widget, tabs->tabText(i));
            }
        }
        if (kDataLists.contains(widget->objectName())) {
            continue;
        }
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                check(widget, box->itemText(i));
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                check(widget, list->item(i)->text());
            }
        }
    }
    return texts;
}

}  // namespace

// The program with a translation that marks every text: each text the window and its dialogs
// show has been through it, and so have the core's, which are translated before numbers and
// names are filled in.
class TranslationTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        QCoreApplication::installTranslator(&m_translator);
        translateCoreTexts();
        QVERIFY(openWindow());
    }

    void cleanup() {
        discardAll();
        setTranslator({});
        QCoreApplication::removeTranslator(&m_translator);
    }

    void coreTextsAreTranslatedBeforeTheyAreFilledIn() {
        QCOMPARE(userMessage({EdgeErrorKind::FileWrite, "/tmp/x"}),
                 std::string("[File write error]\n/tmp/x"));
        QCOMPARE(technologyText(DeviceTechnology::FmSynthesizer), std::string("[FM synthesizer]"));
        m_app->document().acceptNotes(552, 0, false);
        auto* status = qobject_cast<MainStatusBar*>(m_window->statusBar());
        QVERIFY2(
            status->statusPane().contains(QRegularExpression(R"(^\[(Tuning|Tng): ?\]Standard)")),
            qPrintable(status->statusPane()));
        QVERIFY2(status->statusPane().contains(QRegularExpression(R"(\[   Page 1 of \d+\])")),
                 qPrintable(status->statusPane()));
        setTranslator({});
        QCOMPARE(userMessage({EdgeErrorKind::FileOpen, {}}), std::string("File open error"));
    }

    void theMainWindowIsTranslated() {
        m_app->document().acceptNotes(552, 0, false);
        QStringList texts = untranslatedTexts(m_window->statusBar());
        texts << untranslatedTexts(m_window->findChild<PageView*>());
        // The chord pane shows the chord's name.
        const QString name = QString::fromStdString(m_app->document().chordName());
        texts.removeIf([&name](const QString& text) { return text.endsWith("': " + name); });
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join("; ")));
    }

    void theDialogsAreTranslated_data() { melvore::test::addDialogCommandRows(); }

    // Every page of a tabbed dialog, each shown once, as the user reads it.
    void theDialogsAreTranslated() {
        QFETCH(const Command*, command);
        QStringList texts{"no dialog"};
        const NextDialog check([&texts](QDialog& dialog) {
            texts.clear();
            auto* tabs = dialog.findChild<QTabWidget*>();
            for (int page = 0; page < (tabs == nullptr ? 1 : tabs->count()); ++page) {
                if (tabs != nullptr) {
                    tabs->setCurrentIndex(page);
                }
                texts << untranslatedTexts(&dialog);
            }
            texts.removeDuplicates();
            return true;
        });
        m_window->runCommand(*command);
        QVERIFY(check.passed());
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join("; ")));
    }

private:
    MarkingTranslator m_translator;
};

QTEST_MAIN(TranslationTest)
#include "translation_qtest.moc"
