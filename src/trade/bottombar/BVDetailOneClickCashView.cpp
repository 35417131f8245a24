/*
 * Builds the margin line, colours its two figures and lays it out. No margin is worked out here:
 * the labels are handed out through buyCashLabel() and sellCashLabel(), and whoever holds them
 * sets the text. The constructor takes the colours from the shared trade colours and takes them
 * again at each switch notification. layoutSubviews measures the current texts and builds the
 * right-hand group from the buy margin backwards, so a longer figure pushes its neighbours to the
 * left.
 */
#include "trade/bottombar/BVDetailOneClickCashView.h"

#include "base/display/ScreenMetrics.h"
#include "trade/bottombar/BVDetailOneClickParts.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the margin line, scaled to the screen width where used.
struct OneClickCashStyle {
    double fontSize = 10;
    double inset = 16;               // the title and the buy margin from the line's sides
    double dividerGap = 5;           // on either side of the divider between the margins
};
constexpr OneClickCashStyle kOneClickCash{};

// Unscaled: how much shorter than the margins their divider is.
constexpr double kCashDividerTrim = 3;

} // namespace

BVDetailOneClickCashView::BVDetailOneClickCashView(QWidget* parent) : kit::View(parent) {
    m_title = BVDetailOneClickParts::label(this, sys::localized(QStringLiteral("需付保证金")), kOneClickCash.fontSize);
    kit::themeTextColor(m_title, GlobalPicker::themeTextCaption());
    // Until the first margins arrive the line shows sample figures.
    m_buy = BVDetailOneClickParts::label(this, QStringLiteral("0.22"), kOneClickCash.fontSize);
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeOneClickDivider());
    addSubview(m_line);
    m_sell = BVDetailOneClickParts::label(this, QStringLiteral("0.36"), kOneClickCash.fontSize);
    const auto colour = [this] {
        const auto& colours = BVTradeColorManager::shared();
        m_buy->setTextColor(colours.selfUpColor());
        m_sell->setTextColor(colours.selfDownColor());
    };
    // The observer below runs only when the colours are switched, so the first colours have to be
    // set here.
    colour();
    // The observer holds a guarded pointer, so a notification that comes after the view is
    // destroyed finds null and returns.
    QPointer<BVDetailOneClickCashView> self(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::switchTradeColor,
        [self](const sys::Notification&) {
            if (!self) return;
            const auto& colours = BVTradeColorManager::shared();
            self->m_buy->setTextColor(colours.selfUpColor());
            self->m_sell->setTextColor(colours.selfDownColor());
        },
        objectDisposeBag(this));
}

void BVDetailOneClickCashView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = b.width();
    const kit::LeadingPlacer placer = BVDetailOneClickParts::placer(this, w);
    const auto place = [&](kit::View* v, double leading, QSizeF size) { placer(v, {{leading, (b.height() - size.height()) / 2}, size}); };
    place(m_title, scaledToWidth(kOneClickCash.inset), BVDetailOneClickParts::fitted(m_title));
    const QSizeF buy = BVDetailOneClickParts::fitted(m_buy), sell = BVDetailOneClickParts::fitted(m_sell);
    // Each position depends on the one before it, so the order is buy, divider, sell. At a scale
    // of 1, with a width of 375, a pixel of 0.5, buy 30 wide and sell 28 wide: buy starts at 375 -
    // 16 - 30 = 329, the divider at 329 - 5 - 0.5 = 323.5 and sell at 323.5 - 5 - 28 = 290.5.
    const double buyAt = w - scaledToWidth(kOneClickCash.inset) - buy.width();
    place(m_buy, buyAt, buy);
    const double pixel = BVDetailOneClickParts::pixel();
    const double lineAt = buyAt - scaledToWidth(kOneClickCash.dividerGap) - pixel;
    // The lower bound keeps the height from going negative when the text is less than 3 high.
    place(m_line, lineAt, QSizeF(pixel, std::max(0.0, buy.height() - kCashDividerTrim)));
    place(m_sell, lineAt - scaledToWidth(kOneClickCash.dividerGap) - sell.width(), sell);
}

#include "moc_BVDetailOneClickCashView.cpp"
