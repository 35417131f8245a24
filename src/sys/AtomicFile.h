#pragma once

#include <QFileDevice>
#include <QString>

class QByteArray;

namespace sys {

// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file next to the target, which replaces the target only once everything is on disk.
class AtomicFile {
public:
    // Writes `bytes` to `path`. `permissions` are applied to the temporary file before any byte is
    // written, so a secret never sits in a file that others can read. False on any failure; the
    // previous file is then untouched.
    static bool write(const QString& path, const QByteArray& bytes,
                      QFileDevice::Permissions permissions = {});
    // Moves a file that could not be read out of the way ("<path>.corrupt-<time>") so that the
    // next write does not destroy what might still be recovered by hand.
    static void setAside(const QString& path);
};

} // namespace sys
