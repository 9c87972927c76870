/*
 * Reads files through QFile and writes them through writeFileProven, with the target's folder
 * required to exist. readFile gives FileNotFound, FileOpen or FileRead, each with the path and
 * Qt's reason, or the file's bytes, either all of them or up to a limit.
 */
#include "platform/qt_text_files.h"

#include <QFile>
#include <optional>

#include "platform/proven_write.h"

namespace melvore {

namespace {

EdgeError fileError(EdgeErrorKind kind, const std::string& path, const QFileDevice& file) {
    return {kind, path + ": " + file.errorString().toStdString()};
}

// The file's bytes, all of them or the first `limit`.
Result<std::string> readFile(const std::string& path, std::optional<std::size_t> limit) {
    QFile file(QString::fromStdString(path));
    // Existence is checked before opening, so a missing file reports FileNotFound rather than
    // FileOpen.
    if (!file.exists()) {
        return EdgeError{EdgeErrorKind::FileNotFound, path};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fileError(EdgeErrorKind::FileOpen, path, file);
    }
    // A shorter file gives fewer bytes without error: a limit of 100 on a 40-byte file gives 40.
    const QByteArray bytes = limit ? file.read(static_cast<qint64>(*limit)) : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return fileError(EdgeErrorKind::FileRead, path, file);
    }
    return bytes.toStdString();
}

}  // namespace

Result<std::string> QtTextFiles::readBytes(const std::string& path) const {
    return readFile(path, std::nullopt);
}

Result<std::string> QtTextFiles::readFirstBytes(const std::string& path,
                                                std::size_t maxBytes) const {
    return readFile(path, maxBytes);
}

Result<void> QtTextFiles::write(const std::string& path, std::string_view text) {
    // A missing folder is refused here, not made.
    return writeFileProven(path, text, MissingFolder::Refuse);
}

}  // namespace melvore
