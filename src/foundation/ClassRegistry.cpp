#include "foundation/ClassRegistry.h"

#include <QMutex>
#include <map>

namespace {

QMutex registryLock;

std::map<std::pair<std::type_index, QString>, std::any>& registry() {
    static std::map<std::pair<std::type_index, QString>, std::any> entries;
    return entries;
}

} // namespace

namespace detail {

void registerClassFactory(std::type_index base, const QString& name, std::any factory) {
    QMutexLocker lock(&registryLock);
    registry()[{base, name}] = std::move(factory);
}

std::any classFactory(std::type_index base, const QString& name) {
    QMutexLocker lock(&registryLock);
    const auto it = registry().find({base, name});
    return it == registry().end() ? std::any() : it->second;
}

} // namespace detail
