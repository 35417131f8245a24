#include "base/screen/BVClassRegistry.h"

#include "base/model/BVBaseViewModel.h"

#include <QHash>

namespace {

QHash<QString, BVClassRegistry::ViewModelFactory>& viewModels() {
    static QHash<QString, BVClassRegistry::ViewModelFactory> table;
    return table;
}

} // namespace

namespace BVClassRegistry {

void registerViewModel(const QString& typeName, ViewModelFactory factory) {
    if (factory) viewModels().insert(typeName, std::move(factory));
    else viewModels().remove(typeName);
}

std::shared_ptr<BVBaseViewModel> makeViewModel(const QString& typeName) {
    const auto it = viewModels().constFind(typeName);
    return it == viewModels().constEnd() ? nullptr : (*it)();
}

} // namespace BVClassRegistry
