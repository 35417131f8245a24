#include "Pictures.h"
#include "base/text/AppFont.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/navbar/BVNavigationLoadView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/progress/BVProgressView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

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

QColor pageColour() { return GlobalPicker::themeBackgroundPage().at(kit::Theme::index()); }

// `text` shown whole across the window's middle, over a page left undimmed.
void expectCentredOverPage(kit::Window& window, const QImage& picture, const QString& text) {
    basetest::expectShownWhole(window, text);
    if (kit::Label* label = basetest::shownLabel(&window, text)) {
        EXPECT_NEAR(basetest::frameInWindow(label).center().x(), window.bounds().center().x(), 1) << text.toStdString();
    }
    basetest::expectColourAt(picture, {4, window.bounds().height() - 4}, pageColour(), "the page");
}

// `text` shown whole, under the bar (`below`) or within it.
void expectByBar(kit::Window& window, const QString& text, bool below) {
    basetest::expectShownWhole(window, text);
    if (kit::Label* label = basetest::shownLabel(&window, text)) {
        const QRectF frame = basetest::frameInWindow(label);
        if (below) EXPECT_GE(frame.top(), navigationBarTotalHeight()) << text.toStdString();
        else EXPECT_LE(frame.bottom(), navigationBarTotalHeight()) << text.toStdString();
    }
}

} // namespace

TEST(Pictures, ProgressOverlaysAndLoadingCover) {
    const auto toast = [](unsigned style, const QString& text) {
        return basetest::PictureState{[style, text](kit::Window& window) {
                                          samplePage(window);
                                          BVProgressHUD::show(style, text);
                                      },
                                      [text](kit::Window& window, const QImage& picture) { expectCentredOverPage(window, picture, text); }};
    };
    basetest::PictureSheet sheet{QStringLiteral("hud"),
                                 {toast(BVProgressHUD::Success, QStringLiteral("Copied")),
                                  toast(BVProgressHUD::Failure, QStringLiteral("The credentials have expired, please verify again")),
                                  toast(BVProgressHUD::Message, QStringLiteral("!")),
                                  {[](kit::Window& window) {
                                       samplePage(window);
                                       BVProgressHUD::showLoading();
                                   },
                                   [](kit::Window& window, const QImage& picture) { // a box in the middle, no text
                                       EXPECT_NE(picture.pixelColor(window.bounds().center().toPoint()), pageColour());
                                       basetest::expectColourAt(picture, {4, window.bounds().height() - 4}, pageColour(), "the page");
                                   }},
                                  {[](kit::Window& window) {
                                       samplePage(window);
                                       BVProgressHUD::showLoading(QStringLiteral("Syncing user data"));
                                   },
                                   [](kit::Window& window, const QImage& picture) {
                                       expectCentredOverPage(window, picture, QStringLiteral("Syncing user data"));
                                   }},
                                  {[](kit::Window& window) { BVLoading::showBelowBar(samplePage(window)); },
                                   [](kit::Window& window, const QImage&) { expectByBar(window, QStringLiteral("Loading..."), true); }}}};
    sheet.render();
    BVProgressHUD::hide();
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
    // The failure's text and its retry under it, both whole below the bar, under the bar's title.
    const auto failureUnderBar = [](double offset, double height) {
        return [offset, height](kit::Window& window, const QImage&) {
            const double top = navigationBarTotalHeight() + offset, bottom = height > 0 ? top + scaledToWidth(height) : screenHeight();
            expectByBar(window, QStringLiteral("Deposit records"), false);
            expectByBar(window, QStringLiteral("Loading failed"), true);
            expectByBar(window, QStringLiteral("Retry"), true);
            kit::Label* failed = basetest::shownLabel(&window, QStringLiteral("Loading failed"));
            kit::Label* retry = basetest::shownLabel(&window, QStringLiteral("Retry"));
            if (!failed || !retry) return;
            EXPECT_GE(basetest::frameInWindow(failed).top(), top);
            EXPECT_GT(basetest::frameInWindow(retry).top(), basetest::frameInWindow(failed).bottom());
            EXPECT_LE(basetest::frameInWindow(retry).bottom(), bottom);
        };
    };
    basetest::PictureSheet sheet{QStringLiteral("errors"),
                                 {{screenWith([](kit::View* page) {
                                      auto* error = new BVErrorView;
                                      page->addSubview(error);
                                      error->makeConstraints([](kit::ConstraintMaker& make) {
                                          make.top().equalToSuperview().offset(navigationBarTotalHeight());
                                          make.leading().trailing().bottom().equalToSuperview();
                                      });
                                      error->showBelowNavigationBar();
                                  }),
                                  failureUnderBar(0, 0)},
                                  {screenWith([](kit::View* page) {
                                       BVListErrorView* list = BVListErrorView::make({});
                                       page->addSubview(list);
                                       list->setFrame(QRectF(0, navigationBarTotalHeight() + 120, screenWidth(), scaledToWidth(230)));
                                   }),
                                   failureUnderBar(120, 230)},
                                  {screenWith([](kit::View* page) {
                                       auto* strip = new BVNavigationLoadView;
                                       page->addSubview(strip);
                                       strip->setFrame(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
                                       strip->setHidden(false);
                                   }),
                                   [](kit::Window& window, const QImage&) {
                                       expectByBar(window, QStringLiteral("Requesting..."), false);
                                       // The spinner and the text, centred together.
                                       if (kit::Label* label = basetest::shownLabel(&window, QStringLiteral("Requesting..."))) {
                                           EXPECT_NEAR(basetest::frameInWindow(label).center().x() - scaledToWidth(20) / 2,
                                                       window.bounds().center().x(), 1);
                                       }
                                   }}}};
    sheet.render();
}
