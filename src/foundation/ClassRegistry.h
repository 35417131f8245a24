#pragma once

#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <typeindex>

// Screens create their view models from the view model's name: factories are registered under a
// name and the type they produce, and looked up by both.
namespace detail {
void registerClassFactory(std::type_index base, const QString& name, std::any factory);
std::any classFactory(std::type_index base, const QString& name);
} // namespace detail

template <typename Base>
using ClassFactory = std::function<std::shared_ptr<Base>()>;

// Registers `factory` to make a `Base` (or a subtype of it) for `name`; a later registration replaces it.
template <typename Base>
void registerClass(const QString& name, ClassFactory<Base> factory) {
    detail::registerClassFactory(std::type_index(typeid(Base)), name, std::move(factory));
}

// The factory registered for `name` and `Base`; an empty function when there is none.
template <typename Base>
ClassFactory<Base> classFromString(const QString& name) {
    const std::any found = detail::classFactory(std::type_index(typeid(Base)), name);
    if (const auto* factory = std::any_cast<ClassFactory<Base>>(&found)) return *factory;
    return {};
}
