#pragma once

#include <QFunctionPointer>
#include <QString>
#include <functional>

namespace sys {

// Opens the program's own plug-in modules: libraries kept out of the program so that a run that
// never needs them never maps them (nor the libraries they bring).
class ModuleLoader {
public:
    // Tries `fileName` beside the program, then `buildPath` (where the build put it; may be empty),
    // resolving `entryName` in each: the first whose entry `accept` takes stays loaded for the rest
    // of the run. Returns an empty text then, else why no module was taken.
    static QString load(const QString& fileName, const QString& buildPath, const char* entryName,
                        const std::function<bool(QFunctionPointer entry)>& accept);
};

} // namespace sys
