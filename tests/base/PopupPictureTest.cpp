#include "Pictures.h"
#include "base/BVAlertView.h"
#include "base/popup/BVAppPresenters.h"
#include "base/BVProgressHUD.h"
#include "base/popup/BVVersionUpdatesView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "foundation/settings/BVVersionUpdatesViewModel.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/window/Window.h"
#include "rx/BehaviorSubject.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// A screen as the window's root: prompts are presented over the screen on top.
void page(kit::Window& window) {
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    screen->view()->setBackgroundColor(GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
}

std::function<void(kit::Window&)> versionPopup(const QString& enforce, const QString& notes) {
    return [enforce, notes](kit::Window& window) {
        page(window);
        BVVersionInfoModel info;
        info.enforce = enforce;
        info.newVersion = QStringLiteral("V2.4.0");
        info.downloadURL = QStringLiteral("https://example.com/app");
        info.upgradeText = notes;
        rx::BehaviorSubject<std::optional<BVVersionInfoModel>> store{std::optional(info)};
        auto* view = new BVVersionUpdatesView(
            std::make_shared<BVVersionUpdatesViewModel>(store.asObservable(), [](const QUrl&) {}));
        window.addSubview(view);
        view->setFrame(window.bounds());
    };
}

} // namespace

TEST(Pictures, VersionPopupAndAlbumMessages) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    const AlbumSavePresenter saved = AlbumSavePresenter::shared();
    installBasePresenters();
    QString notes;
    for (int i = 1; i <= 14; ++i) notes += QStringLiteral("%1. Faster charts and clearer order confirmations.\n").arg(i);
    basetest::PictureSheet sheet{
        QStringLiteral("popups"),
        {versionPopup(QStringLiteral("0"), QStringLiteral("1. New order types\n2. Faster charts")),
         versionPopup(QStringLiteral("1"), notes),
         [](kit::Window& window) {
             page(window);
             AlbumSavePresenter::shared().showRefusalPrompt(
                 sys::localized(QStringLiteral("无法访问相册")), sys::localized(QStringLiteral("打开相册权限提示语")),
                 sys::localized(QStringLiteral("取消")), sys::localized(QStringLiteral("设置")), {});
         },
         [](kit::Window& window) {
             page(window);
             AlbumSavePresenter::shared().showToast(sys::localized(QStringLiteral("图片已保存到相册")), 0);
         }}};
    sheet.render();
    BVProgressHUD::hide();
    BVAlertView::hideAlert();
    AlbumSavePresenter::shared() = saved;
    SUCCEED();
}
