#include "kit/media/MediaPlugin.h"

#include "sys/ModuleLoader.h"

#include <QDebug>

// The module's place in the build folder (BV_MEDIA_MODULE), written by CMake.
#if __has_include("kit/media/MediaModulePath.h")
#include "kit/media/MediaModulePath.h"
#endif

namespace kit::media {

Library* library() {
    // Made once, by whichever thread asks first; the others wait for it.
    static Library* const loaded = [] {
#ifdef BV_MEDIA_MODULE
        const QString buildPath = QStringLiteral(BV_MEDIA_MODULE);
#else
        const QString buildPath;
#endif
        Library* found = nullptr;
        using Entry = Library* (*)(int);
        const QString error = sys::ModuleLoader::load(QStringLiteral("libbv_media.so"), buildPath, pluginEntry, [&found](QFunctionPointer entry) {
            found = reinterpret_cast<Entry>(entry)(pluginVersion);
            return found != nullptr;
        });
        if (!found) qWarning().noquote() << "Media: face detection and video decoding are not available:" << error;
        return found;
    }();
    return loaded;
}

} // namespace kit::media
