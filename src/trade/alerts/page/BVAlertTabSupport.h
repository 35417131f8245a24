#pragma once

#include "rx/PublishSubject.h"

#include <QString>
#include <functional>

class BVBaseViewControllerCore;
class BVBaseViewModel;
class QObject;
namespace kit {
class Button;
class View;
class ViewController;
} // namespace kit

// What both alert tabs do alike around their view models: reading the system's notification
// permission, coming back from the system settings, the prompt sheet and the save button's look.
namespace BVAlertTabSupport {

// Emits on `permissionChange` whether the status is authorized: once now and at every activation.
// On an activation while `sentToSettings()` is true, first resets it and emits on `systemHandle`
// whether the status is authorized or provisional. Ends with `owner`.
void watchPermission(QObject* owner, rx::PublishSubject<bool> permissionChange, rx::PublishSubject<bool> systemHandle,
                     std::function<bool()> sentToSettings, std::function<void()> resetSentToSettings);
// Presents the push prompt from `screen`; its enable button feeds `continueSubject`.
void presentPermissionPrompt(kit::ViewController* screen, rx::PublishSubject<rx::Unit> continueSubject);
// Opens the app's page of the system settings when the application can.
void openSystemSettings();
// The wide accent button of a tab, dimmed while disabled.
kit::Button* makeSaveButton(const QString& source);
// A tab's column: the price card (103 high), the middle card, the frequency card (`settingHeight`
// high, or its own height when 0), 14 apart, scrolling above the button at the bottom; the tab's
// background.
void layoutTab(kit::ViewController* tab, kit::View* info, kit::View* middle, kit::View* setting, kit::Button* button,
               double settingHeight);
// A screen's inline loading cover, blocking overlay and error view follow its view model.
void bindScreenLoading(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel);

} // namespace BVAlertTabSupport
