#include "base/popup/BVAppPresenters.h"

#include "base/progress/BVProgressHUD.h"
#include "base/popup/BVPromptAlertView.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/web/WebEngine.h"

void installBasePresenters() {
    AlbumSavePresenter& album = AlbumSavePresenter::shared();
    album.showToast = [](const QString& text, int style) { BVProgressHUD::show(unsigned(style), text); };
    album.showRefusalPrompt = [](const QString& title, const QString& message, const QString& cancel,
                                 const QString& settings, std::function<void()> openSettings) {
        using Action = BVPromptAlertView::Action;
        return BVPromptAlertView::present(title, message,
                                          {Action{cancel, Action::Style::Cancel, {}},
                                           Action{settings, Action::Style::Default, std::move(openSettings)}});
    };
    // The end of a web page's download.
    kit::WebEngine::setToastPresenter([](const QString& text, bool success) {
        BVProgressHUD::show(success ? BVProgressHUD::Success : BVProgressHUD::Failure, text);
    });
}
