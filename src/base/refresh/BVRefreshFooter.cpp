/*
 * Sets up the footer's texts and look once in prepare(), and later maps list states to base class
 * calls in apply(). footerStateAfterError() picks the state to apply when a load has failed.
 */
#include "base/refresh/BVRefreshFooter.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the refresh footer, scaled to the screen width where used.
struct RefreshFooterStyle {
    double height = 36;
    double fontSize = 12;
};
constexpr RefreshFooterStyle kRefreshFooter{};

} // namespace

BVRefreshFooter::BVRefreshFooter(QWidget* parent) : kit::RefreshFooter(parent) {}

BVRefreshFooter::~BVRefreshFooter() = default;

// The base class prepares first, so the height, titles and font set here are applied on top of its
// own setup.
void BVRefreshFooter::prepare() {
    kit::RefreshFooter::prepare();
    setFooterHeight(scaledToWidth(kRefreshFooter.height));
    struct Title {
        kit::RefreshState state;
        QString text;
    };
    const Title titles[] = {
        {kit::RefreshState::Idle, sys::localized(QStringLiteral("上拉加载更多"))},
        {kit::RefreshState::Pulling, sys::localized(QStringLiteral("松开立即加载"))},
        // The ellipsis is ours, not the translator's: it follows the looked-up word in every language.
        {kit::RefreshState::Refreshing, sys::localized(QStringLiteral("正在加载")) + QStringLiteral(" …")},
        {kit::RefreshState::NoMoreData, sys::localized(QStringLiteral("没有更多了"))},
    };
    for (const Title& t : titles) setTitle(t.text, t.state);
    stateLabel()->setFont(appFont(scaledToWidth(kRefreshFooter.fontSize), kit::FontWeight::Medium));
    kit::themeTextColor(stateLabel(), GlobalPicker::themeTextPrimary());
}

// Each case sets both the visibility and the no-more-data state, so the result does not depend on
// the state before.
void BVRefreshFooter::apply(BVFooterState state) {
    switch (state) {
    case BVFooterState::Default:
        setHidden(false);
        resetNoMoreData();
        break;
    case BVFooterState::Hidden:
        setHidden(true);
        // Cleared while hidden too, so that an old no-more-data state is not still there when the
        // footer is next shown.
        resetNoMoreData();
        break;
    case BVFooterState::NoMoredData:
        setHidden(false);
        endRefreshingWithNoMoreData();
        break;
    }
}

BVFooterState footerStateAfterError(bool isLoadingSkeleton, int rowCount) {
    // 20 rows without a skeleton give Default; 20 rows under a skeleton, or 0 rows, give Hidden.
    return isLoadingSkeleton || rowCount == 0 ? BVFooterState::Hidden : BVFooterState::Default;
}

#include "moc_BVRefreshFooter.cpp"
