#include "account/panels/BVAccountRowCells.h"

#include "account/settings/BVAccountLanguageCell.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the rows, scaled where they are used; the card's side insets follow the
// screen height.
struct AccountRowStyle {
    double cardInset = 14;
    double iconLeading = 12;
    double iconSize = 26;
    double titleGap = 10;
    double arrowTrailing = 32;
    double arrowWidth = 7;
    double arrowHeight = 12;
    double dotGap = 6;
    double dotSize = 4;
    double lineInset = 30;
    double countGap = 10;
    double tagPaddingX = 6;
    double tagPaddingY = 3;
    double titleFont = Design::bodyFont;
    double countFont = 13;
    double tagFont = 13;
};
constexpr AccountRowStyle kRow;
constexpr double kCardRadius = 12;  // not scaled
constexpr double kTagRadius = 6;

// A frame laid out from the leading edge, turned round under a right-to-left language.
QRectF leadingFrame(const QRectF& frame, double width) {
    if (!isInterfaceRightToLeft()) return frame;
    return {width - frame.x() - frame.width(), frame.y(), frame.width(), frame.height()};
}

} // namespace

BVAccountTableViewCell::BVAccountTableViewCell(const QString& identifier, QWidget* parent) : kit::TableViewCell(identifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setClipsToBounds(true);
    m_icon = new kit::ImageView;
    m_title = new kit::Label;
    kit::themeTextColor(m_title, GlobalPicker::themeTextSoft());
    m_arrow = makeRightArrowImageView();
    m_redDot = new kit::View;
    m_redDot->setBackgroundColor(GlobalPicker::menuRowRedDot());
    m_redDot->setHidden(true);
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeFillFaint());
    for (kit::View* v : {m_card, static_cast<kit::View*>(m_icon), static_cast<kit::View*>(m_title), static_cast<kit::View*>(m_arrow), m_redDot, m_line})
        contentView()->addSubview(v);
}

void BVAccountTableViewCell::setIcon(const kit::ImagePicker& icon) { kit::themeImage(m_icon, icon); }

void BVAccountTableViewCell::setTitle(const QString& title) {
    m_title->setText(title);
    setNeedsLayout();
}

void BVAccountTableViewCell::shapeForRow(int row, int count) {
    if (count <= 1) m_card->setMaskedCorners(kit::AllCorners);
    else if (row == 0) m_card->setMaskedCorners(kit::TopCorners);
    else if (row == count - 1) m_card->setMaskedCorners(kit::BottomCorners);
    const bool edge = count <= 1 || row == 0 || row == count - 1;
    m_card->setCornerRadius(edge ? kCardRadius : 0);
    m_line->setHidden(count <= 1 || row == count - 1);
}

void BVAccountTableViewCell::setRedDotHidden(bool hidden) { m_redDot->setHidden(hidden); }

void BVAccountTableViewCell::fitTitleBefore(double limit) {
    const double w = bounds().width();
    const double h = bounds().height();
    const double titleX = scaledToHeight(kRow.cardInset) + scaledToWidth(kRow.iconLeading) + scaledToWidth(kRow.iconSize) + scaledToWidth(kRow.titleGap);
    const double width = std::min(m_title->intrinsicContentSize().width(), std::max(0.0, limit - titleX));
    m_title->setFrame(leadingFrame({titleX, 0, width, h}, w));
    m_redDot->setFrame(leadingFrame({titleX + width + scaledToWidth(kRow.dotGap), (h - scaledToWidth(kRow.dotSize)) / 2, scaledToWidth(kRow.dotSize), scaledToWidth(kRow.dotSize)}, w));
}

void BVAccountTableViewCell::prepareForReuse() { m_card->setCornerRadius(0); }

void BVAccountTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF bounds = this->bounds();
    const double w = bounds.width();
    const double h = bounds.height();
    const double inset = scaledToHeight(kRow.cardInset);
    m_card->setFrame({inset, 0, w - 2 * inset, h});
    m_title->setFont(appFont(scaledToWidth(kRow.titleFont)));
    m_redDot->setCornerRadius(scaledToWidth(kRow.dotSize) / 2);
    const double icon = scaledToWidth(kRow.iconSize);
    const double iconX = inset + scaledToWidth(kRow.iconLeading);
    const double arrowX = w - scaledToWidth(kRow.arrowTrailing) - scaledToWidth(kRow.arrowWidth);
    const double titleX = iconX + icon + scaledToWidth(kRow.titleGap);
    const double titleWidth = std::min(m_title->intrinsicContentSize().width(), std::max(0.0, arrowX - titleX - scaledToWidth(kRow.dotGap * 2 + kRow.dotSize)));
    const QList<std::pair<kit::View*, QRectF>> frames{
        {m_icon, {iconX, (h - icon) / 2, icon, icon}},
        {m_title, {titleX, 0, titleWidth, h}},
        {m_redDot, {titleX + titleWidth + scaledToWidth(kRow.dotGap), (h - scaledToWidth(kRow.dotSize)) / 2, scaledToWidth(kRow.dotSize), scaledToWidth(kRow.dotSize)}},
        {m_arrow, {arrowX, (h - scaledToWidth(kRow.arrowHeight)) / 2, scaledToWidth(kRow.arrowWidth), scaledToWidth(kRow.arrowHeight)}},
        // One device pixel, inside the row: a line below its bottom edge would never show.
        {m_line, {scaledToWidth(kRow.lineInset), h - hairlineWidth(), w - 2 * scaledToWidth(kRow.lineInset), hairlineWidth()}},
    };
    for (const auto& [view, frame] : frames) view->setFrame(leadingFrame(frame, w));
}

BVAccountCouponCell::BVAccountCouponCell(const QString& identifier, QWidget* parent) : BVAccountTableViewCell(identifier, parent) {
    m_card->setMaskedCorners(kit::BottomCorners);
    m_card->setCornerRadius(kCardRadius);
    m_line->setHidden(true);
    m_redDot->setHidden(false);
    m_count = new kit::Label;
    m_count->setTextColor(GlobalPicker::highlightOrange());
    contentView()->addSubview(m_count);
    m_title->setAdjustsFontSizeToFitWidth(true);
    m_title->setMinimumScaleFactor(0.5);
}

void BVAccountCouponCell::configure(const QString& count, bool hasNew) {
    // The count, one space and the measure word; the tables carry the word with the space their
    // languages put after a number, so it is trimmed to keep one.
    m_count->setText(count + QLatin1Char(' ') + sys::localized(QStringLiteral("张")).trimmed());
    m_redDot->setHidden(!hasNew);
    m_count->setHidden(count == QLatin1String("0"));
    setNeedsLayout();
}

void BVAccountCouponCell::layoutSubviews() {
    BVAccountTableViewCell::layoutSubviews();
    m_card->setCornerRadius(kCardRadius);
    m_line->setHidden(true);
    const double w = bounds().width();
    const double h = bounds().height();
    m_count->setFont(appFont(scaledToWidth(kRow.countFont)));
    const double width = m_count->intrinsicContentSize().width();
    const double right = w - scaledToWidth(kRow.arrowTrailing) - scaledToWidth(kRow.arrowWidth) - scaledToWidth(kRow.countGap);
    m_count->setFrame(leadingFrame({right - width, 0, width, h}, w));
    // The title shrinks, then is cut, so that its dot stays clear of the count.
    fitTitleBefore(right - width - scaledToWidth(kRow.dotGap + kRow.dotSize));
}

BVAccountSecurityCell::BVAccountSecurityCell(const QString& identifier, QWidget* parent) : BVAccountTableViewCell(identifier, parent) {
    m_card->setMaskedCorners(kit::AllCorners);
    m_card->setCornerRadius(kCardRadius);
    m_tag = new kit::Label(sys::localized(QStringLiteral("未验证")));
    m_tag->setTextColor(GlobalPicker::highlightOrange());
    m_tag->setBackgroundColor(GlobalPicker::highlightOrangeFill());
    m_tag->setTextAlignment(kit::TextAlignment::Center);
    m_tag->setCornerRadius(kTagRadius);
    m_tag->setClipsToBounds(true);
    contentView()->addSubview(m_tag);
    m_title->setAdjustsFontSizeToFitWidth(true);
    m_title->setMinimumScaleFactor(0.5);
}

void BVAccountSecurityCell::layoutSubviews() {
    BVAccountTableViewCell::layoutSubviews();
    m_card->setMaskedCorners(kit::AllCorners);
    m_card->setCornerRadius(kCardRadius);
    m_line->setHidden(false);
    const double w = bounds().width();
    const double h = bounds().height();
    m_tag->setFont(appFont(scaledToWidth(kRow.tagFont)));
    const QSizeF text = m_tag->intrinsicContentSize();
    const double width = text.width() + 2 * scaledToWidth(kRow.tagPaddingX);
    const double height = text.height() + 2 * scaledToWidth(kRow.tagPaddingY);
    const double right = w - scaledToWidth(kRow.arrowTrailing) - scaledToWidth(kRow.arrowWidth) - scaledToWidth(kRow.countGap);
    m_tag->setFrame(leadingFrame({right - width, (h - height) / 2, width, height}, w));
    // The title gives way to the tag: it shrinks, then is cut, 10 before it.
    fitTitleBefore(right - width - scaledToWidth(kRow.countGap));
}

#include "moc_BVAccountRowCells.cpp"
