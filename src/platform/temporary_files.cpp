#include "platform/temporary_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <string_view>

namespace melvore {

namespace {

constexpr int kRandomLength = 6;  // as in QSaveFile's names

// Whether `text` is the random part of a temporary's name: six letters and digits, of which
// one at least is a digit or a capital. A name of the user's own, such as "song.html.backup",
// is no temporary. Ours always have such a part; QSaveFile's (of earlier versions) nearly
// always.
bool isRandomPart(const QString& text) {
    const auto ascii = [](QChar c) { return c.unicode() < 128; };
    return text.size() == kRandomLength &&
           std::ranges::all_of(text, [&](QChar c) { return ascii(c) && c.isLetterOrNumber(); }) &&
           std::ranges::any_of(text,
                               [&](QChar c) { return ascii(c) && (c.isDigit() || c.isUpper()); });
}

}  // namespace

int makeTemporaryBeside(const std::string& path, std::string& temporary) {
    static constexpr std::string_view kSymbols =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::string start =
        QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString() + '.';
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString part;
        while (!isRandomPart(part)) {
            part.clear();
            for (int i = 0; i < kRandomLength; ++i) {
                part += QLatin1Char(kSymbols[random.bounded(static_cast<int>(kSymbols.size()))]);
            }
        }
        temporary = start + part.toStdString();
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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
