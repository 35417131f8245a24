/*
 * Fills the message hooks of the album saver, the settings notice and the web engine with
 * functions that show the app's toasts and alerts, so those layers needn't know the UI classes.
 */
#include "base/popup/BVAppPresenters.h"

#include "base/progress/BVProgressHUD.h"
#include "base/popup/BVPromptAlertView.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/web/WebEngine.h"
#include "sys/Localization.h"
#include "sys/SettingsNotice.h"

void installBasePresenters() {
    AlbumSavePresenter& album = AlbumSavePresenter::shared();
    // The saver passes its style as a plain `int`, handed on unchanged in value as the overlay's
    // unsigned style for non-negative numbers.
    album.showToast = [](const QString& text, int style) { BVProgressHUD::show(unsigned(style), text); };
    album.showRefusalPrompt = [](const QString& title, const QString& message, const QString& cancel,
                                 const QString& settings, std::function<void()> openSettings) {
        using Action = BVPromptAlertView::Action;
        // Cancelling carries an empty handler; `openSettings` is moved into the other action, and
        // the result of `present` goes back to the saver.
        return BVPromptAlertView::present(title, message,
                                          {Action{cancel, Action::Style::Cancel, {}},
                                           Action{settings, Action::Style::Default, std::move(openSettings)}});
    };
    // A choice that could not be written to the data folder holds for this run only.
    sys::SettingsNotice::setPresenter([] {
        BVProgressHUD::show(BVProgressHUD::Message, sys::localized(QStringLiteral("设置无法保存，请检查设备存储空间")));
    });
    // The end of a web page's download.
    kit::WebEngine::setToastPresenter([](const QString& text, bool success) {
        BVProgressHUD::show(success ? BVProgressHUD::Success : BVProgressHUD::Failure, text);
    });
}
