#include "Pictures.h"
#include "base/AppFont.h"
#include "base/BVErrorView.h"
#include "base/BVLoading.h"
#include "base/BaseNavigationBar.h"
#include "base/BVNavigationLoadView.h"
#include "base/BVProgressHUD.h"
#include "base/BVProgressView.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/window/Window.h"

#include <gtest/gtest.h>

namespace {

// A page with some text under where the overlays go, so that their boxes show against content.
kit::View* samplePage(kit::Window& window) {
    auto* page = new kit::View;
    page->setBackgroundColor(GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
    auto* text = new kit::Label(QStringLiteral("Positions · Orders · History"));
    text->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    text->setTextColor(GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
    page->addSubview(text);
    text->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + 20);
        make.leading().equalToSuperview().offset(scaledToWidth(16));
    });
    auto* gauge = new BVProgressView;
    page->addSubview(gauge);
    gauge->makeConstraints([text](kit::ConstraintMaker& make) {
        make.top().equalTo(text->anchors().bottom()).offset(20);
        make.leading().trailing().equalToSuperview().inset(scaledToWidth(16));
        make.height().equalTo(scaledToWidth(10));
    });
    gauge->setProgress(0.62, false);
    window.setContentView(page);
    return page;
}

} // namespace

TEST(Pictures, ProgressOverlaysAndLoadingCover) {
    const auto toast = [](unsigned style, const QString& text) {
        return [style, text](kit::Window& window) {
            samplePage(window);
            BVProgressHUD::show(style, text);
        };
    };
    basetest::PictureSheet sheet{QStringLiteral("hud"),
                                 {toast(BVProgressHUD::Success, QStringLiteral("Copied")),
                                  toast(BVProgressHUD::Failure, QStringLiteral("The credentials have expired, please verify again")),
                                  toast(BVProgressHUD::Message, QStringLiteral("!")),
                                  [](kit::Window& window) {
                                      samplePage(window);
                                      BVProgressHUD::showLoading();
                                  },
                                  [](kit::Window& window) {
                                      samplePage(window);
                                      BVProgressHUD::showLoading(QStringLiteral("Syncing user data"));
                                  },
                                  [](kit::Window& window) { BVLoading::showBelowBar(samplePage(window)); }}};
    sheet.render();
    BVProgressHUD::hide();
    SUCCEED();
}

TEST(Pictures, ErrorViewsAndBars) {
    const auto screenWith = [](const std::function<void(kit::View*)>& fill) {
        return [fill](kit::Window& window) {
            kit::View* page = samplePage(window);
            auto* bar = new BaseNavigationBar(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
            bar->setTitle(QStringLiteral("Deposit records"));
            page->addSubview(bar);
            fill(page);
        };
    };
    basetest::PictureSheet sheet{QStringLiteral("errors"),
                                 {screenWith([](kit::View* page) {
                                      auto* error = new BVErrorView;
                                      page->addSubview(error);
                                      error->makeConstraints([](kit::ConstraintMaker& make) {
                                          make.top().equalToSuperview().offset(navigationBarTotalHeight());
                                          make.leading().trailing().bottom().equalToSuperview();
                                      });
                                      error->showBelowNavigationBar();
                                  }),
                                  screenWith([](kit::View* page) {
                                      BVListErrorView* list = BVListErrorView::make({});
                                      page->addSubview(list);
                                      list->setFrame(QRectF(0, navigationBarTotalHeight() + 120, screenWidth(), scaledToWidth(230)));
                                  }),
                                  screenWith([](kit::View* page) {
                                      auto* strip = new BVNavigationLoadView;
                                      page->addSubview(strip);
                                      strip->setFrame(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
                                      strip->setHidden(false);
                                  })}};
    sheet.render();
    SUCCEED();
}
