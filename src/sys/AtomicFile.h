#pragma once

#include <QFileDevice>
#include <QString>

class QByteArray;

namespace sys {

// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file next to the target ("<target>.XXXXXX"), which replaces the target only once every byte is
// on disk.
class AtomicFile {
public:
    // Writes `bytes` to `path`. `permissions` are applied to the temporary file before any byte is
    // written, so a secret never sits in a file that others can read. False on any failure (a full
    // disk, a folder that cannot be written), with the reason in `error`; the previous file is then
    // untouched.
    static bool write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {},
                      QString* error = nullptr);
    // Moves a file that could not be read out of the way ("<path>.corrupt-<time>") so that the
    // next write does not destroy what might still be recovered by hand.
    static void setAside(const QString& path);
    // Removes the temporaries that writes of `path` left when the app was killed during them. The
    // file name may hold wildcards ("Photos/*.png"). A temporary of a write under way in this
    // process is left alone.
    static void removeLeftovers(const QString& path);
};

} // namespace sys
