/*
 * Draws a list with the refresh header and footer in four states: pulled part way, refreshing,
 * scrolled to its end, and out of data. Each scene is a pair of functions, one that builds the
 * list in a window and one that checks where things landed. The checks find labels by their text,
 * so the builder and the checks must take row texts from the same helper.
 */
#include "Pictures.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/text/Label.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

namespace {

// Each row gets its own text, so a label can be found by it: row 0 reads #1040 and +50.00, row 29
// reads #1069 and +1500.00.
QString rowText(int row) { return QStringLiteral("Deposit  #%1    +%2.00 USD").arg(1040 + row).arg(50 * (row + 1)); }

// The label `text` shown and right above the row `row` (`above`) or right below it.
void expectBesideRow(kit::Window& window, const QString& text, int row, bool above) {
    kit::Label* label = basetest::shownLabel(&window, text);
    kit::Label* neighbour = basetest::shownLabel(&window, rowText(row));
    // A failed ASSERT leaves this helper but not the scene check that called it, so callers must
    // still guard their own lookups.
    ASSERT_NE(label, nullptr) << text.toStdString();
    ASSERT_NE(neighbour, nullptr) << rowText(row).toStdString();
    const QRectF frame = basetest::frameInWindow(label), next = basetest::frameInWindow(neighbour);
    // Compares the edges that should touch, with half a point allowed for rounding.
    if (above) EXPECT_NEAR(frame.bottom(), next.top(), 0.5) << text.toStdString();
    else EXPECT_NEAR(frame.top(), next.bottom(), 0.5) << text.toStdString();
}

struct SampleList {
    kit::ScrollView* list;
    BVRefreshHeader* header;
    BVRefreshFooter* footer;
};

// A list of plain rows with the app's header and footer attached.
SampleList sampleList(kit::Window& window, int rows) {
    auto* page = new kit::View;
    // The colours are read from the theme once, while the list is built, so the theme has to be
    // set before this runs.
    page->setBackgroundColor(GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
    window.setContentView(page);
    auto* list = new kit::ScrollView;
    page->addSubview(list);
    list->setFrame(QRectF(0, navigationBarTotalHeight(), screenWidth(), screenHeight() - navigationBarTotalHeight()));
    // With no automatic inset, offset 0 puts row 0 exactly at the list's top edge, under the
    // navigation bar. The expected positions below count on that.
    list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    const double rowHeight = scaledToWidth(56);
    for (int i = 0; i < rows; ++i) {
        auto* row = new kit::Label(rowText(i));
        row->setFont(appFont(scaledToWidth(14)));
        row->setTextColor(GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
        row->setFrame(QRectF(scaledToWidth(16), i * rowHeight, screenWidth() - scaledToWidth(32), rowHeight));
        list->addSubview(row);
    }
    // Rows lie edge to edge, so the content ends at the last row's bottom, where the footer's text
    // is expected: 30 rows of 56 make a scaled 1680.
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
        {{[](kit::Window& window) {
              // Pulled part way: the logo drawn as far as the pull goes.
              SampleList l = sampleList(window, 30);
              // A negative offset is a pull past the top: at -40 the first row sits 40 below the
              // navigation bar.
              l.list->setContentOffset(QPointF(0, -40));
          },
          [](kit::Window& window, const QImage&) {
              expectBesideRow(window, QStringLiteral("www.brisvale.com"), 0, true);
              EXPECT_NEAR(basetest::frameInWindow(basetest::shownLabel(&window, rowText(0))).top(), navigationBarTotalHeight() + 40, 0.5)
                  << "the rows follow the pull";
          }},
         {[](kit::Window& window) {
              SampleList l = sampleList(window, 30);
              l.header->beginRefreshing();
          },
          [](kit::Window& window, const QImage&) { // the header held whole in view above the rows
              expectBesideRow(window, QStringLiteral("www.brisvale.com"), 0, true);
              // The lookup is repeated with a null guard, since the helper's failure does not stop
              // this function. The text's top must not slip under the navigation bar.
              if (kit::Label* header = basetest::shownLabel(&window, QStringLiteral("www.brisvale.com"))) {
                  EXPECT_GE(basetest::frameInWindow(header).top(), navigationBarTotalHeight());
              }
          }},
         {[](kit::Window& window) {
              SampleList l = sampleList(window, 30);
              // The furthest offset brings the end of the content into view; row 29 is the last of
              // the 30.
              l.list->setContentOffset(l.list->maximumContentOffset());
          },
          [](kit::Window& window, const QImage&) {
              expectBesideRow(window, QStringLiteral("Loading …"), 29, false);
              basetest::expectShownWhole(window, QStringLiteral("Loading …"));
          }},
         {[](kit::Window& window) {
              // Six rows make a scaled 336 of content, a short list whose last row, 5, has the
              // footer right below it without scrolling.
              SampleList l = sampleList(window, 6);
              l.footer->apply(BVFooterState::NoMoredData);
          },
          [](kit::Window& window, const QImage&) {
              expectBesideRow(window, QStringLiteral("No more"), 5, false);
              // The two footer texts exclude each other, so the loading one must be gone and not
              // merely covered.
              EXPECT_EQ(basetest::shownLabel(&window, QStringLiteral("Loading …")), nullptr);
          }}}};
    sheet.render();
}
