/*
 * Builds and lays out a voucher card whose trailing stub holds the id, the value and the check
 * mark, while the name and a bottom line share the rest. The constructor creates the labels and
 * sets their first fonts; layoutSubviews sets the fonts again, measures the texts and places them
 * through a LeadingPlacer. The value is the one text whose size depends on its content, so
 * valueFont measures the value label's current text against the room that layoutSubviews works
 * out. configure and setMarked fill the card independently of one another.
 */
#include "base/sheet/BVVoucherCard.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/Color.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of a voucher card, scaled where used.
struct VoucherCardStyle {
    double padding = 15;  // the leading inset of the name and the bottom line
    double nameTop = 14;
    double nameFont = Design::subtitleFont;
    double idTop = 30;
    double idWidth = 117;  // the stub at the trailing edge
    double idFont = 13;
    // With a stub of 117, the value starts 117 - 102 = 15 inside the stub's leading edge.
    double valueFromTrailing = 102;
    double valueTrailingInset = 14;  // the value and its unit end this far from the trailing edge at most
    double valueBottom = 14;
    double valueFont = 24;
    double unitFont = Design::bodyFont;
    double unitGap = 2;
    double checkTop = 10;
    double checkTrailing = 14;
    double checkSide = 14;
    double timeBottom = 13;
    double timeFont = Design::captionFont;
};
constexpr VoucherCardStyle kCard{};
constexpr double kMinimumValueScale = 0.5;  // a long value is set no smaller than half its size

kit::Label* cardLabel(kit::View* parent, const QColor& color) {
    auto* label = new kit::Label;
    label->setTextColor(color);
    parent->addSubview(label);
    return label;
}

} // namespace

BVVoucherCard::BVVoucherCard(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    setBackgroundColor(kit::colors::clear());
    kit::View* content = contentView();
    m_bgImageView = new kit::ImageView;
    // The picture is flipped right to left because its stub must lie under the id and the value,
    // which then stand at the left. Theme 0 takes the "_lt" picture, any other index the plain
    // one.
    kit::Theme::bind(m_bgImageView, QStringLiteral("voucherBackground"), [view = m_bgImageView](int theme) {
        const kit::Image image = kit::Image::named(theme == 0 ? QStringLiteral("coupon_bg_lt") : QStringLiteral("coupon_bg"));
        view->setImage(isInterfaceRightToLeft() ? image.horizontallyFlipped() : image);
    });
    content->addSubview(m_bgImageView);
    m_titleLabel = cardLabel(content, GlobalPicker::textOnLight());
    m_idLabel = cardLabel(content, GlobalPicker::themeBlueColor());
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_valueLabel = cardLabel(content, GlobalPicker::highlightOrange());
    m_unitLabel = cardLabel(content, GlobalPicker::highlightOrange());
    m_unitLabel->setText(QStringLiteral("USD"));
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    m_timeLabel = cardLabel(content, GlobalPicker::textOnLight());
    applyFonts();
}

// Needs all five labels to exist, so the constructor calls it last. Calling it again is harmless:
// sizes are worked out afresh from the design lengths, not from the fonts already set.
void BVVoucherCard::applyFonts() {
    m_titleLabel->setFont(appFont(scaledToWidth(kCard.nameFont), kit::FontWeight::Semibold));
    m_idLabel->setFont(appFont(scaledToWidth(kCard.idFont), kit::FontWeight::Medium));
    m_valueLabel->setFont(valueFont());
    m_unitLabel->setFont(appFont(scaledToWidth(kCard.unitFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(scaledToWidth(kCard.timeFont)));
}

kit::LeadingPlacer BVVoucherCard::leadingPlacer() const { return {bounds().width(), isInterfaceRightToLeft()}; }

// The width left of the stub for the name and the bottom line. At a scale of one, a card 345 wide
// gives 345 - 15 - 117 = 213; a card narrower than padding and stub gives 0 instead of a negative
// width.
double BVVoucherCard::bodyWidth() const { return std::max(0.0, bounds().width() - scaledToWidth(kCard.padding) - scaledToWidth(kCard.idWidth)); }

// Frames are measured from the leading edge and mirrored right to left. The value keeps its
// leading edge in the stub; the unit follows its measured width, and a value too wide for the
// room left before the trailing inset is set smaller until value and unit fit.
void BVVoucherCard::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    // Fonts come before any measuring, since the intrinsic sizes below depend on them and the
    // scale may have changed since the last pass.
    applyFonts();
    const QRectF b = bounds();
    const double w = b.width(), h = b.height();
    const kit::LeadingPlacer place = leadingPlacer();
    m_bgImageView->setFrame(QRectF(0, 0, w, h));

    const double padding = scaledToWidth(kCard.padding);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // The width is rounded up so that a fraction of a pixel does not cut the text, then capped so
    // that a long name stops at the stub.
    place(m_titleLabel, padding, scaledToWidth(kCard.nameTop), std::min(std::ceil(title.width()), bodyWidth()), std::ceil(title.height()));
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    place(m_timeLabel, padding, h - scaledToWidth(kCard.timeBottom) - std::ceil(time.height()), std::min(std::ceil(time.width()), bodyWidth()),
          std::ceil(time.height()));

    const double stub = scaledToWidth(kCard.idWidth);
    place(m_idLabel, w - stub, scaledToWidth(kCard.idTop), stub, std::ceil(m_idLabel->intrinsicContentSize().height()));
    const double check = scaledToWidth(kCard.checkSide);
    place(m_iconImageView, w - scaledToWidth(kCard.checkTrailing) - check, scaledToWidth(kCard.checkTop), check, check);

    const QSizeF unit = m_unitLabel->intrinsicContentSize();
    const double gap = scaledToWidth(kCard.unitGap);
    const double valueLeading = w - scaledToWidth(kCard.valueFromTrailing);
    // At a scale of one the stub leaves 102 - 14 - 2 = 86 for value and unit, so a unit 30 wide
    // leaves the value 56. The unit is measured first because it keeps its full size; the value
    // alone gives way.
    const double valueRoom = std::max(0.0, w - scaledToWidth(kCard.valueTrailingInset) - valueLeading - gap - std::ceil(unit.width()));
    // The fitted font must be set before the value is measured, or the frame would be sized for
    // the full-size text.
    m_valueLabel->setFont(valueFont(valueRoom));
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    // The cap still matters after fitting: at the smallest size a very long value can be wider
    // than the room, and the unit must not be pushed past the trailing inset.
    const double valueWidth = std::min(std::ceil(value.width()), valueRoom);
    const double valueBottom = h - scaledToWidth(kCard.valueBottom);
    place(m_valueLabel, valueLeading, valueBottom - std::ceil(value.height()), valueWidth, std::ceil(value.height()));
    place(m_unitLabel, valueLeading + valueWidth + gap, valueBottom - gap - std::ceil(unit.height()), std::ceil(unit.width()),
          std::ceil(unit.height()));
}

// Measures the text the value label holds now, so the text must be set before the fit. A room of
// zero or less gives the full size.
QFont BVVoucherCard::valueFont(double room) const {
    const double full = scaledToWidth(kCard.valueFont);
    const QFont font = appFont(full, kit::FontWeight::Bold);
    const QString text = m_valueLabel->text();
    const auto width = [&text](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text); };
    const double natural = width(font);
    // Past this line natural is greater than room and room is above zero, so the division below
    // cannot be by zero.
    if (room <= 0 || natural <= room) return font;
    // Sizes are whole pixels: from the proportional size down until the text fits.
    const double least = std::max(1.0, std::ceil(full * kMinimumValueScale));
    // With full 24, room 60 and natural 90 the start is 24 * 60 / 90 = 16. With room 30 it would
    // be 8, which the lower limit raises to 12. Text width does not shrink exactly in proportion
    // to the size, hence the further steps down.
    double size = std::max(least, std::floor(full * room / natural));
    QFont smaller = kit::withSize(font, size);
    while (size > least && width(smaller) > room) smaller = kit::withSize(font, --size);
    // At the lower limit the text may still be wider than the room; layoutSubviews then caps the
    // frame.
    return smaller;
}

// Keeps flag and picture in step; writing isCheck directly would leave the old picture showing.
void BVVoucherCard::setMarked(bool marked) {
    isCheck = marked;
    m_iconImageView->setImage(kit::Image::named(marked ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
}

// Leaves the check mark and the bottom line as they are, so a reused card needs those set
// separately. The plus sign is part of the measured text, and the fit to a new value happens in
// layoutSubviews.
void BVVoucherCard::configure(const BVDepositCouponsItemModel& model) {
    m_titleLabel->setText(model.name);
    m_valueLabel->setText(QStringLiteral("+") + localizedDecimalText(model.money));
    m_idLabel->setText(QStringLiteral("ID:") + model.id);
}

#include "moc_BVVoucherCard.cpp"
