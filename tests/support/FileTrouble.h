#pragma once

// Folders on a bad day, for the tests of what the stores do when their files cannot be written or
// read: a file system that is full, and a thread that file permissions bind even when it runs as
// root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace bvtest {

// A folder whose file system runs out of space once `fill()` has been called. As root it is a small
// tmpfs of its own, filled to the last byte; elsewhere no file system can be mounted, and `fill()`
// makes every write of a regular file by this process fail instead (a file size limit of 0, as a
// full disk fails them), until the folder goes.
class FullDisk {
public:
    FullDisk() {
        if (!m_base.isValid()) return;
        m_path = m_base.path() + QStringLiteral("/disk");
        QDir().mkpath(m_path);
        m_mounted = ::mount("tmpfs", m_path.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=256k,mode=0755") == 0;
    }
    ~FullDisk() {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldSignal);
        }
        if (m_mounted) ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString path() const { return m_path; }
    // Takes the last free byte; false when neither way works here.
    [[nodiscard]] bool fill() {
        if (m_mounted) {
            const int fd = ::open((m_path + QStringLiteral("/filler")).toLocal8Bit().constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) return false;
            const QByteArray block(4096, 'x');
            while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
            // The last part of a page: the write that meets it fails.
            while (::write(fd, block.constData(), 1) > 0) {}
            const bool full = errno == ENOSPC;
            ::close(fd);
            return full;
        }
        if (::getrlimit(RLIMIT_FSIZE, &m_oldLimit) != 0) return false;
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_oldLimit;
        none.rlim_cur = 0;
        m_limited = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        return m_limited;
    }
    // Gives the space back.
    void free() {
        if (m_mounted) QFile::remove(m_path + QStringLiteral("/filler"));
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldSignal);
            m_limited = false;
        }
    }
    bool isRealFileSystem() const { return m_mounted; }

private:
    QTemporaryDir m_base;
    QString m_path;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldSignal)(int) = SIG_DFL;
};

// While it lives, the calling thread obeys file permissions even as root: the capabilities that
// override them leave its effective set (and come back afterwards).
class PermissionsBind {
public:
    PermissionsBind() {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsBind() {
        if (m_lowered) ::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

} // namespace bvtest
