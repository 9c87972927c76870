#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>

#include "support/file_size_limit.h"

namespace melvore::test {

// A folder on a disk of its own that a test fills or makes read-only, to see how a writer
// copes. As root a small tmpfs is mounted on the folder; where mounting is not allowed, a
// file size limit stands in for the full disk and the folder's mode for the read-only disk.
// `unavailable` says why a fault cannot be made here, for the test to skip with.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : m_folder(folder.toStdString()) {
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        m_limit.reset();
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        } else {
            ::chmod(m_folder.c_str(), 0755);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Fills the disk until no more than `bytes` are free (a multiple of its 4 KB blocks), or
    // limits the size of files written from now on to `bytes`.
    std::optional<QString> leaveFree(long bytes) {
        if (!m_mounted) {
            m_limit = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(bytes));
            return std::nullopt;
        }
        const std::string filler = m_folder + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const QByteArray block(4096, 'f');
        off_t size = 0;
        for (;;) {
            const ssize_t written = ::write(fd, block.constData(), block.size());
            if (written <= 0) {
                break;
            }
            size += written;
        }
        const bool full = errno == ENOSPC;
        const bool freed = ::ftruncate(fd, std::max<off_t>(0, size - bytes)) == 0;
        ::close(fd);
        if (!full || !freed || freeBytes() != bytes) {
            return QStringLiteral("the disk did not fill to %1 bytes free").arg(bytes);
        }
        return std::nullopt;
    }

    // Leaves `free` bytes free as leaveFree does, or makes the disk read-only for -1, the
    // faults the tests take in turn.
    std::optional<QString> fail(long free) { return free < 0 ? makeReadOnly() : leaveFree(free); }

    // Makes the disk (or, unmounted, the folder) read-only.
    std::optional<QString> makeReadOnly() {
        if (m_mounted) {
            if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                return QStringLiteral("the tmpfs cannot be made read-only");
            }
            return std::nullopt;
        }
        if (::geteuid() == 0) {
            return QStringLiteral("mounting is not allowed, and root writes to any folder");
        }
        ::chmod(m_folder.c_str(), 0555);
        return std::nullopt;
    }

private:
    long freeBytes() const {
        struct statvfs disk {};
        ::statvfs(m_folder.c_str(), &disk);
        return static_cast<long>(disk.f_bavail * disk.f_frsize);
    }

    std::string m_folder;
    bool m_mounted = false;
    std::unique_ptr<FileSizeLimit> m_limit;
};

}  // namespace melvore::test
