/*
 * Replaces a file only once its new bytes are proven on disk, and puts two other kinds of writer
 * on that same path. writeFileProven clears the temporaries of earlier killed writes, then makes a
 * new temporary beside the target and gives it the old file's permissions. It writes the bytes,
 * flushes them, reads them back and compares, then renames the temporary over the target and
 * flushes the folder. writeDrawnFile and writeFileProvenThrough both end in writeFileProven with a
 * missing folder refused. Every failure removes the temporary and reports the path with the
 * system's text for errno.
 */
#include "platform/proven_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/temporary_files.h"

namespace melvore {

namespace {

// The detail is the path, a colon and strerror's text, e.g. "a.txt: No space left on device".
EdgeError failure(EdgeErrorKind kind, const std::string& path, int error) {
    return {kind, path + ": " + std::strerror(error)};
}

// A write may take fewer bytes than asked, so the loop goes on from where it stopped: 10 bytes
// taken as 4 then 6. An interrupted write is retried. A write of zero sets EIO so that the
// caller's errno is not left stale.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the file holds exactly `bytes`, read from its start.
bool holdsExactly(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return false;
    }
    // One byte more than expected is asked for, so a file longer than `bytes` fills that extra
    // byte and fails the size check below.
    std::vector<char> buffer(bytes.size() + 1);
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    if (total != bytes.size() || std::memcmp(buffer.data(), bytes.data(), total) != 0) {
        errno = EIO;
        return false;
    }
    return true;
}

// The new file takes the old one's permissions, or else those any new file gets; mkstemp
// makes it readable by its owner alone.
bool takePermissions(int fd, const std::string& path) {
    // Only a file that stat finds at `path` lends its mode.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type
        // bits of st_mode.
        return ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

// The renamed file's name is only lasting once its folder is flushed too.
void flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Result<void> writeFileProven(const std::string& path, std::string_view bytes,
                             MissingFolder missing) {
    const QFileInfo target(QString::fromStdString(path));
    const std::string folder = target.absolutePath().toStdString();
    // mkpath may fail without setting errno; errno is cleared here so that such a failure reports
    // EACCES.
    errno = 0;
    if (missing == MissingFolder::Make && !QDir().mkpath(QString::fromStdString(folder))) {
        return failure(EdgeErrorKind::FileWrite, path, errno != 0 ? errno : EACCES);
    }
    removeStaleTemporaries(path);
    std::string temporary;
    const int fd = makeTemporaryBeside(path, temporary);
    if (fd < 0) {
        return failure(EdgeErrorKind::FileWrite, path, errno);
    }
    // The steps run in order and stop at the first failure. The flush comes before the read-back,
    // so the comparison checks bytes that have reached the disk.
    const bool proven = takePermissions(fd, path) && writeAll(fd, bytes) && ::fsync(fd) == 0 &&
                        holdsExactly(fd, bytes);
    // errno is saved before close, which may overwrite it.
    const int writeError = errno;
    if (::close(fd) != 0 || !proven) {
        // When every step passed, the failure came from close, so its errno counts; otherwise the
        // earlier step's does.
        const int error = proven ? errno : writeError;
        ::unlink(temporary.c_str());
        return failure(EdgeErrorKind::FileWrite, path, error);
    }
    // The temporary lies in the target's folder, so the rename replaces the target in one step.
    // The old file stays whole until then.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(EdgeErrorKind::FileReplace, path, error);
    }
    // A failed folder flush is not reported: by now the file has already taken its place.
    flushFolder(folder);
    return {};
}

Result<void> writeDrawnFile(const std::string& path, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return EdgeError{EdgeErrorKind::FileWrite, path + ": the drawing failed"};
    }
    return writeFileProven(path, std::string_view(bytes.constData(), bytes.size()),
                           MissingFolder::Refuse);
}

Result<void> writeFileProvenThrough(const std::string& path,
                                    const std::function<bool(const std::string&)>& write,
                                    const std::function<bool(std::string_view)>& whole) {
    removeStaleTemporaries(path);
    std::string temporary;
    const int fd = makeTemporaryBeside(path, temporary);
    if (fd < 0) {
        return failure(EdgeErrorKind::FileWrite, path, errno);
    }
    ::close(fd);
    const bool written = write(temporary);
    QFile file(QString::fromStdString(temporary));
    const bool read = written && file.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? file.readAll() : QByteArray();
    const bool complete = read && file.error() == QFileDevice::NoError &&
                          whole(std::string_view(bytes.constData(), bytes.size()));
    file.close();
    ::unlink(temporary.c_str());
    if (!written) {
        return EdgeError{EdgeErrorKind::FileWrite, path + ": the file cannot be made"};
    }
    if (!complete) {
        // The writer keeps its reason to itself; a full disk is by far the likeliest one.
        return EdgeError{EdgeErrorKind::FileWrite, path + ": the file came out incomplete"};
    }
    // The bytes read back go through the full proven write, into a new temporary of its own.
    return writeFileProven(path, std::string_view(bytes.constData(), bytes.size()),
                           MissingFolder::Refuse);
}

}  // namespace melvore
