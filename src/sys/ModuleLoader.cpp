/*
 * Tries up to two paths for a plug-in library and keeps the first whose entry point resolves and
 * is accepted; otherwise the last error met is returned.
 */
#include "sys/ModuleLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace sys {

QString ModuleLoader::load(const QString& fileName, const QString& buildPath, const char* entryName,
                           const std::function<bool(QFunctionPointer)>& accept) {
    QStringList paths{QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName};
    if (!buildPath.isEmpty()) paths.append(buildPath);
    QString error;
    for (const QString& path : paths) {
        // A missing file sets no error, so it does not hide why the module at the other path was
        // refused.
        if (!QFileInfo::exists(path)) continue;
        auto* library = new QLibrary(path);
        const QFunctionPointer entry = library->resolve(entryName);
        if (entry && accept(entry)) return {}; // the library stays loaded, and so is never freed
        error = entry ? QStringLiteral("%1 is of another version").arg(path) : library->errorString();
        delete library;
    }
    return error.isEmpty() ? QStringLiteral("%1 not found").arg(fileName) : error;
}

} // namespace sys
