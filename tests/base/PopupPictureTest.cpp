/*
 * Builds a version popup twice, an album refusal prompt and a saved-picture toast, each in a
 * window of its picture sheet, and checks what is shown. Every sheet entry pairs a set-up
 * function, which fills a window, with a check that gets that window and its picture. Checks find
 * labels by their English text and then measure the views around them, so the language has to be
 * set before the sheet renders. The presenter, the progress overlay and the alert are shared
 * state, which the test puts back or hides at the end.
 */
#include "Pictures.h"
#include "base/alert/BVAlertView.h"
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "base/popup/BVVersionUpdatesView.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "foundation/settings/BVVersionUpdatesViewModel.h"
#include "kit/control/Button.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/BehaviorSubject.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

namespace {

// A screen as the window's root: prompts are presented over the screen on top.
void page(kit::Window& window) {
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    // The colour is picked for the theme index at the moment of the call, so this has to run
    // during set-up, not ahead of it.
    screen->view()->setBackgroundColor(GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
}

// Returns a function to be run later, so it captures both strings by value; references to the
// caller's temporaries would dangle by then.
std::function<void(kit::Window&)> versionPopup(const QString& enforce, const QString& notes) {
    return [enforce, notes](kit::Window& window) {
        page(window);
        BVVersionInfoModel info;
        info.enforce = enforce;
        info.newVersion = QStringLiteral("V2.4.0");
        info.downloadURL = QStringLiteral("https://example.com/app");
        info.upgradeText = notes;
        // A behaviour subject replays its current value, so the view model gets the info as soon
        // as it subscribes.
        rx::BehaviorSubject<std::optional<BVVersionInfoModel>> store{std::optional(info)};
        auto* view = new BVVersionUpdatesView(
            std::make_shared<BVVersionUpdatesViewModel>(store.asObservable(), [](const QUrl&) {}));
        window.addSubview(view);
        view->setFrame(window.bounds());
    };
}

// The card with its title, version and update button whole on its colour, the notes scrolling above
// the button, and the close button only when the update may wait.
void expectVersionCard(kit::Window& window, const QImage& picture, bool forced) {
    for (const char* text : {"Version update", "V2.4.0", "Update now"}) basetest::expectShownWhole(window, QString::fromUtf8(text));
    const QList<BVVersionUpdatesView*> popups = window.findChildren<BVVersionUpdatesView*>();
    // A failed ASSERT leaves only this helper, and it guards the popups[0] access below.
    ASSERT_EQ(popups.size(), 1);
    kit::Label* title = basetest::shownLabel(&window, QStringLiteral("Version update"));
    kit::Label* update = basetest::shownLabel(&window, QStringLiteral("Update now"));
    ASSERT_TRUE(title && update);
    // Card and button are reached as the superviews of their labels, so wrapping a label in
    // another view changes what is measured here.
    const QRectF card = basetest::frameInWindow(title->superview());
    basetest::expectColourAt(picture, {card.left() + 4, card.center().y()}, GlobalPicker::themeBackgroundElevated().at(kit::Theme::index()),
                             "the card");
    const QRectF button = basetest::frameInWindow(update->superview());
    // Half the height in from the left, even a fully rounded end has reached its top edge: with a
    // height of 44 the sample lies 22 in and 3 down, inside the fill.
    basetest::expectColourAt(picture, {button.left() + button.height() / 2, button.top() + 3}, GlobalPicker::themeBlueColor(), "the button");
    int notes = 0;
    for (kit::Label* label : basetest::shownLabels(&window))
        if (label->text().startsWith(QStringLiteral("1. "))) {
            ++notes;
            // The superview's bottom is compared because a long label may itself extend beyond the
            // part that is visible.
            EXPECT_LE(basetest::frameInWindow(label->superview()).bottom(), button.top()) << "the notes end above the button";
        }
    // Without this count the loop would pass when no notes label was found at all.
    EXPECT_EQ(notes, 1);
    int closes = 0;
    // Only direct children of the popup count, so a button nested deeper, such as one inside the
    // card, does not change the sum.
    for (kit::Button* close : popups[0]->findChildren<kit::Button*>(QString(), Qt::FindDirectChildrenOnly))
        closes += close->isVisibleTo(&window);
    EXPECT_EQ(closes, forced ? 0 : 1) << "the close button";
}

} // namespace

TEST(Pictures, VersionPopupAndAlbumMessages) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    // This is a copy taken before the presenters are installed; taken later, it would restore the
    // installed state instead.
    const AlbumSavePresenter saved = AlbumSavePresenter::shared();
    installBasePresenters();
    QString notes;
    // Fourteen lines make the notes long, and the first still starts with "1. ", the prefix by
    // which the check finds them.
    for (int i = 1; i <= 14; ++i) notes += QStringLiteral("%1. Faster charts and clearer order confirmations.\n").arg(i);
    basetest::PictureSheet sheet{
        QStringLiteral("popups"),
        {{versionPopup(QStringLiteral("0"), QStringLiteral("1. New order types\n2. Faster charts")),
          [](kit::Window& window, const QImage& picture) { expectVersionCard(window, picture, false); }},
         {versionPopup(QStringLiteral("1"), notes), [](kit::Window& window, const QImage& picture) { expectVersionCard(window, picture, true); }},
         {[](kit::Window& window) {
              page(window);
              AlbumSavePresenter::shared().showRefusalPrompt(
                  sys::localized(QStringLiteral("无法访问相册")), sys::localized(QStringLiteral("打开相册权限提示语")),
                  sys::localized(QStringLiteral("取消")), sys::localized(QStringLiteral("设置")), {});
          },
          [](kit::Window& window, const QImage&) {
              for (const char* text : {"Cannot access the album", "Cancel", "Settings"}) basetest::expectShownWhole(window, QString::fromUtf8(text));
              // The expected text comes from the same lookup as the prompt, so this checks that it
              // is shown whole, not its wording.
              basetest::expectShownWhole(window, sys::localized(QStringLiteral("打开相册权限提示语")));
              kit::Label* cancel = basetest::shownLabel(&window, QStringLiteral("Cancel"));
              kit::Label* settings = basetest::shownLabel(&window, QStringLiteral("Settings"));
              if (cancel && settings) {
                  EXPECT_LT(basetest::frameInWindow(cancel).right(), basetest::frameInWindow(settings).left());
              }
          }},
         {[](kit::Window& window) {
              page(window);
              AlbumSavePresenter::shared().showToast(sys::localized(QStringLiteral("图片已保存到相册")), 0);
          },
          [](kit::Window& window, const QImage&) {
              const QString text = QStringLiteral("The picture was saved to the album");
              basetest::expectShownWhole(window, text);
              if (kit::Label* label = basetest::shownLabel(&window, text)) {
                  // The toast's centre may be off by one point: in a window 375 wide, anywhere
                  // from 186.5 to 188.5 passes.
                  EXPECT_NEAR(basetest::frameInWindow(label).center().x(), window.bounds().center().x(), 1);
              }
          }}}};
    sheet.render();
    // Hiding waits until the sheet has rendered, since the checks need the toast and the prompt on
    // screen.
    BVProgressHUD::hide();
    BVAlertView::hideAlert();
    AlbumSavePresenter::shared() = saved;
}
