#include "platform/temporary_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>

namespace melvore {

namespace {

constexpr int kRandomLength = 6;  // the X's of mkostemp's pattern

// Whether `text` is what mkostemp puts in place of the X's. A name of the user's own, such as
// "song.html.backup", is left alone: the random part of ours nearly always holds a digit or a
// capital, and one that does not is removed at a later save.
bool isRandomPart(const QString& text) {
    const auto ascii = [](QChar c) { return c.unicode() < 128; };
    return text.size() == kRandomLength &&
           std::ranges::all_of(text, [&](QChar c) { return ascii(c) && c.isLetterOrNumber(); }) &&
           std::ranges::any_of(text,
                               [&](QChar c) { return ascii(c) && (c.isDigit() || c.isUpper()); });
}

}  // namespace

int makeTemporaryBeside(const std::string& path, std::string& temporary) {
    temporary = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString() + '.' +
                std::string(kRandomLength, 'X');
    return ::mkostemp(temporary.data(), O_CLOEXEC);
}

void removeStaleTemporaries(const std::string& path) {
    const QFileInfo target(QString::fromStdString(path));
    const QString prefix = target.fileName() + QLatin1Char('.');
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(prefix) && isRandomPart(name.mid(prefix.size()))) {
            ::unlink(folder.filePath(name).toLocal8Bit().constData());
        }
    }
}

}  // namespace melvore
