#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BVBaseViewModel;
namespace kit {
class ViewController;
}

// Screens and view models registered under their type names, where the app would otherwise look a
// class up by its name at run time. The base screens ask for their view model here first and
// make the declared type when nothing (or nothing of a fitting type) is registered; the indicator
// settings open parameter screens whose names they build. Main thread.
namespace BVClassRegistry {

using ViewModelFactory = std::function<std::shared_ptr<BVBaseViewModel>()>;
using ViewControllerFactory = std::function<kit::ViewController*()>;

// A later registration under the same name replaces the earlier one; an empty factory removes it.
void registerViewModel(const QString& typeName, ViewModelFactory factory);
std::shared_ptr<BVBaseViewModel> makeViewModel(const QString& typeName);

void registerViewController(const QString& typeName, ViewControllerFactory factory);

} // namespace BVClassRegistry

// The factory of the screen registered under `name`, or nothing.
std::optional<BVClassRegistry::ViewControllerFactory> viewControllerClass(const QString& name);
