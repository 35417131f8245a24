#pragma once

#include <QString>

// The caches folder of the settings screen's cache row: what it holds and emptying it. Both stay
// inside the folder: links are neither followed nor counted, and items that vanish or cannot be
// read while the folder is walked are skipped.
namespace BVCacheFolder {

// The bytes of every file below `folder`; 0 when it is missing or cannot be listed.
qint64 sizeInBytes(const QString& folder);
// The size in megabytes with exactly two fraction digits in the current locale, then "MB".
QString sizeText(qint64 bytes);
// Removes everything inside `folder` (not the folder itself), then whatever the first pass left.
void clear(const QString& folder);

} // namespace BVCacheFolder
