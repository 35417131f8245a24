#include "Pictures.h"
#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/window/Window.h"

#include <gtest/gtest.h>

namespace {

struct SampleList {
    kit::ScrollView* list;
    BVRefreshHeader* header;
    BVRefreshFooter* footer;
};

// A list of plain rows with the app's header and footer attached.
SampleList sampleList(kit::Window& window, int rows) {
    auto* page = new kit::View;
    page->setBackgroundColor(GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
    window.setContentView(page);
    auto* list = new kit::ScrollView;
    page->addSubview(list);
    list->setFrame(QRectF(0, navigationBarTotalHeight(), screenWidth(), screenHeight() - navigationBarTotalHeight()));
    list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    const double rowHeight = scaledToWidth(56);
    for (int i = 0; i < rows; ++i) {
        auto* row = new kit::Label(QStringLiteral("Deposit  #%1    +%2.00 USD").arg(1040 + i).arg(50 * (i + 1)));
        row->setFont(appFont(scaledToWidth(14)));
        row->setTextColor(GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
        row->setFrame(QRectF(scaledToWidth(16), i * rowHeight, screenWidth() - scaledToWidth(32), rowHeight));
        list->addSubview(row);
    }
    list->setContentSize(QSizeF(screenWidth(), rows * rowHeight));
    auto* header = new BVRefreshHeader;
    auto* footer = new BVRefreshFooter;
    header->attach(list);
    footer->attach(list);
    return {list, header, footer};
}

} // namespace

TEST(Pictures, PullToRefreshHeaderAndFooter) {
    basetest::PictureSheet sheet{
        QStringLiteral("refresh"),
        {[](kit::Window& window) {
             // Pulled part way: the logo drawn as far as the pull goes.
             SampleList l = sampleList(window, 30);
             l.list->setContentOffset(QPointF(0, -40));
         },
         [](kit::Window& window) {
             SampleList l = sampleList(window, 30);
             l.header->beginRefreshing();
         },
         [](kit::Window& window) {
             SampleList l = sampleList(window, 30);
             l.list->setContentOffset(l.list->maximumContentOffset());
         },
         [](kit::Window& window) {
             SampleList l = sampleList(window, 6);
             l.footer->apply(BVFooterState::NoMoredData);
         }}};
    sheet.render();
    SUCCEED();
}
