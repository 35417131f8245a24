#include "base/popup/BVShowTradeMessage.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/device/BVSoundPlayer.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the trade message's card, scaled to the screen width where used.
struct TradeMessageStyle {
    double phoneSideInset = 14;    // the card from each side of the screen
    double tabletSideInset = 106;
    double cardHeight = 80;
    double productRowHeight = 40;  // added for each further product of a close-all card
    double padding = 12;           // around the icon and at the text's trailing end
    double titleTop = 13;
    double lineBottom = 13;        // the bottom line above the card's bottom
    double wordGap = 4;            // after the direction and after the lots
    double captionGap = 2;         // after the price's caption
    double titleFont = Design::subtitleFont;
    double lineFont = Design::captionFont;
};
constexpr TradeMessageStyle kTradeMessage{};

// Unscaled: the card's offset on a tablet, its corner radius and the icon's side.
constexpr double kTradeMessageTabletOffset = 10;
constexpr double kTradeMessageCornerRadius = 12;
constexpr double kTradeMessageIconSide = 32;

kit::Label* cardLine(kit::View* parent) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kTradeMessage.lineFont)));
    label->setAdjustsFontSizeToFitWidth(true);
    kit::themeTextColor(label, GlobalPicker::themeTextTradeMessage());
    parent->addSubview(label);
    return label;
}

BVFloatingEntryAttributes makeAttributes() {
    BVFloatingEntryAttributes a;
    a.displayDuration = 2;
    a.width = screenWidth() - 2 * scaledToWidth(isIPad() ? kTradeMessage.tabletSideInset : kTradeMessage.phoneSideInset);
    a.height = scaledToWidth(kTradeMessage.cardHeight);
    a.verticalOffset = isIPad() ? kTradeMessageTabletOffset : 0;
    return a;
}

} // namespace

BVTradeOpenSuccessView::BVTradeOpenSuccessView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(kTradeMessageCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("authVideo_authOpen")));
    addSubview(m_icon);
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(kTradeMessage.titleFont), kit::FontWeight::Semibold));
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    addSubview(m_title);
    m_type = cardLine(this);
    m_number = cardLine(this);
    m_symbol = cardLine(this);
    m_priceTitle = cardLine(this);
    m_priceTitle->setText(sys::localized(QStringLiteral("成交价")));
    m_price = cardLine(this);
    m_appName = cardLine(this);
    m_appName->setNumberOfLines(1);
}

// The icon on the leading side, centred; beside it the title at the top, then the instrument
// name resting on the bottom line: direction, lots, symbol, price caption and price in a row,
// 13 above the card's bottom.
void BVTradeOpenSuccessView::layoutSubviews() {
    const QRectF b = bounds();
    const double pad = scaledToWidth(kTradeMessage.padding), icon = kTradeMessageIconSide;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const kit::LeadingPlacer place{b.width(), rtl};
    const auto natural = [](kit::Label* l, double width) { return l->sizeThatFits(QSizeF(width, 1e6)); };
    place(m_icon, pad, (b.height() - icon) / 2, icon, icon);
    const double text = pad + icon + pad;
    const double width = std::max(0.0, b.width() - text - pad);
    place(m_title, text, scaledToWidth(kTradeMessage.titleTop), width, natural(m_title, width).height());

    const double lineHeight = natural(m_type, width).height();
    const double lineTop = b.height() - scaledToWidth(kTradeMessage.lineBottom) - lineHeight;
    double x = text;
    struct Piece {
        kit::Label* label;
        double gapAfter;
    };
    const Piece pieces[] = {{m_type, scaledToWidth(kTradeMessage.wordGap)},
                            {m_number, scaledToWidth(kTradeMessage.wordGap)},
                            {m_symbol, 0},
                            {m_priceTitle, scaledToWidth(kTradeMessage.captionGap)},
                            {m_price, 0}};
    for (const Piece& piece : pieces) {
        const double room = std::max(0.0, text + width - x);
        const QSizeF size = natural(piece.label, room);
        const double w = piece.label->text().isEmpty() ? 0 : std::min(room, size.width());
        place(piece.label, x, lineTop + (lineHeight - size.height()) / 2, w, size.height());
        x += w + piece.gapAfter;
    }
    const double nameHeight = natural(m_appName, width).height();
    place(m_appName, text, lineTop - nameHeight, width, nameHeight);
}

namespace BVShowTradeMessage {

// Made for the screen as it is now: a rotation changes the width and the scale.
BVFloatingEntryAttributes tradeMessageAttributes() { return makeAttributes(); }

void showOpenSuccess(const QString& title, const QString& type, const QString& number, const QString& priceTitle,
                     const QString& price, const QString& name) {
    BVSoundPlayer::shared().play(QStringLiteral("order_submit"), QStringLiteral("mp3"), 0, 1.0f);
    showOpenCard(title, type, number, priceTitle, price, name);
}

BVFloatingEntryAttributes closeAllAttributes(int products) {
    BVFloatingEntryAttributes a = makeAttributes();
    a.height = scaledToWidth((products - 1) * kTradeMessage.productRowHeight + kTradeMessage.cardHeight);
    a.displayDuration = products * 0.5 + 2;
    return a;
}

void showOpenCard(const QString& title, const QString& type, const QString& number, const QString& priceTitle, const QString& price,
                  const QString& name) {
    auto* card = new BVTradeOpenSuccessView;
    card->titleLabel()->setText(title);
    card->typeLabel()->setText(type);
    card->numberLabel()->setText(number);
    card->priceTitleLabel()->setText(priceTitle);
    card->priceLabel()->setText(price);
    card->appNameLabel()->setText(name);
    BVFloatingEntry::display(card, tradeMessageAttributes());
}

} // namespace BVShowTradeMessage

#include "moc_BVShowTradeMessage.cpp"
