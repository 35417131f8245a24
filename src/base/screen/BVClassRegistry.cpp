#include "base/screen/BVClassRegistry.h"

#include "base/BVBaseViewModel.h"

#include <QHash>

namespace {

QHash<QString, BVClassRegistry::ViewModelFactory>& viewModels() {
    static QHash<QString, BVClassRegistry::ViewModelFactory> table;
    return table;
}

QHash<QString, BVClassRegistry::ViewControllerFactory>& viewControllers() {
    static QHash<QString, BVClassRegistry::ViewControllerFactory> table;
    return table;
}

template <class Table, class Factory>
void store(Table& table, const QString& name, Factory factory) {
    if (factory) table.insert(name, std::move(factory));
    else table.remove(name);
}

} // namespace

namespace BVClassRegistry {

void registerViewModel(const QString& typeName, ViewModelFactory factory) {
    store(viewModels(), typeName, std::move(factory));
}

std::shared_ptr<BVBaseViewModel> makeViewModel(const QString& typeName) {
    const auto it = viewModels().constFind(typeName);
    return it == viewModels().constEnd() ? nullptr : (*it)();
}

void registerViewController(const QString& typeName, ViewControllerFactory factory) {
    store(viewControllers(), typeName, std::move(factory));
}

} // namespace BVClassRegistry

std::optional<BVClassRegistry::ViewControllerFactory> viewControllerClass(const QString& name) {
    const auto it = viewControllers().constFind(name);
    if (it == viewControllers().constEnd()) return std::nullopt;
    return *it;
}
