/*
 * Builds and lays out one row of the message list, and the question asked before all messages are
 * deleted. The constructor makes the subviews once, configure fills them from a model, and
 * layoutSubviews places them by hand from the bounds and the design lengths. Rounded corners and
 * the hairline's visibility depend on the row's place in the list, so the list's controller sets
 * them after configure, and prepareForReuse puts them back to plain.
 */
#include "home/messages/BVMessageTableViewCell.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "home/messages/BVSystemInfoModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the message rows and the delete-all dialog, scaled where used.
struct MessageRowStyle {
    double iconLeading = 16, iconSide = 38;
    double dotSide = 6, dotInset = 2;
    double titleGap = 16, titleFont = 14, timeFont = 12;
    double arrowTrailing = 18, arrowWidth = 7, arrowHeight = 11;
    double lineInset = 16;
    double tipTop = 20, tipInset = 30, tipFont = 14;
    double cancelHeight = 47, buttonFont = 16;
};
constexpr MessageRowStyle kMessageRow;

} // namespace

BVMessageTableViewCell::BVMessageTableViewCell(const QString& identifier) : kit::TableViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::View* content = contentView();
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
    m_iconImageView = new kit::ImageView;
    // Points to the trailing side: mirrored right to left.
    m_arrowImg = new kit::ImageView(kit::Image::named(QStringLiteral("msg_arrow_trailing")).imageFlippedForRightToLeftLayoutDirection());
    m_redDotView = new kit::View;
    m_redDotView->setBackgroundColor(GlobalPicker::badgeRed());
    m_redDotView->setClipsToBounds(true);
    m_titleLabel = new kit::Label;
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextTertiary());
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeFillFaint());
    // The order is the drawing order: the dot comes after the icon, so it lies over it.
    for (kit::View* v : std::initializer_list<kit::View*>{m_iconImageView, m_arrowImg, m_redDotView, m_titleLabel, m_timeLabel, m_lineView})
        content->addSubview(v);
}

QString BVMessageTableViewCell::iconName(const QString& logoType) {
    // A type without an image of its own falls back to a fixed one, so the icon's place in the row
    // is not left blank.
    const QString name = QStringLiteral("user_msg") + logoType;
    return kit::Image::exists(name) ? name : QStringLiteral("user_msg6");
}

// Sets every part that depends on the message, the dot included, so a reused cell shows nothing of
// the message it held before.
void BVMessageTableViewCell::configure(const BVSystemInfoModel& model) {
    m_iconImageView->setImage(kit::Image::named(iconName(model.messageNotice.logoType)));
    m_titleLabel->setText(model.messageNotice.messageTitle);
    m_timeLabel->setText(timestampDateTimeText(model.createTime));
    m_redDotView->setHidden(model.isRead());
}

void BVMessageTableViewCell::prepareForReuse() {
    contentView()->setCornerRadius(0);
    m_lineView->setHidden(false);
}

void BVMessageTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const MessageRowStyle& s = kMessageRow;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const kit::LeadingPlacer place{b.width(), rtl};
    const double icon = scaledToWidth(s.iconSide);
    const double iconTop = (b.height() - icon) / 2;
    // The x values are counted from the leading side, and place gets the width and the direction,
    // so one set of numbers serves both directions. Unscaled, in a row 70 high, the icon stands at
    // x 16 and y (70 - 38) / 2 = 16.
    place(m_iconImageView, scaledToWidth(s.iconLeading), iconTop, icon, icon);
    const double dot = scaledToWidth(s.dotSide);
    // The dot sits inside the icon's upper trailing corner: x is 16 + 38 - 2 - 6 = 46, so it ends
    // at 52, 2 short of the icon's edge at 54.
    place(m_redDotView, scaledToWidth(s.iconLeading) + icon - scaledToWidth(s.dotInset) - dot, iconTop + scaledToWidth(s.dotInset), dot, dot);
    m_redDotView->setCornerRadius(dot / 2);
    const double arrowX = b.width() - scaledToWidth(s.arrowTrailing) - scaledToWidth(s.arrowWidth);
    place(m_arrowImg, arrowX, (b.height() - scaledToWidth(s.arrowHeight)) / 2, scaledToWidth(s.arrowWidth), scaledToWidth(s.arrowHeight));
    const double textX = scaledToWidth(s.iconLeading) + icon + scaledToWidth(s.titleGap);
    // Unscaled, in a row 347 wide, the arrow starts at 322 and the text at 70, which leaves 322 -
    // 16 - 70 = 236. A cell too narrow for this, such as one not sized yet, gets 0 and no negative
    // width.
    const double textWidth = std::max(0.0, arrowX - scaledToWidth(s.titleGap) - textX);
    // The fonts are set before the heights are measured, because the heights are read back from
    // the labels' fonts.
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(scaledToWidth(s.timeFont)));
    const double titleHeight = std::ceil(QFontMetricsF(m_titleLabel->font()).height());
    place(m_titleLabel, textX, iconTop, textWidth, titleHeight);
    const double timeHeight = std::ceil(QFontMetricsF(m_timeLabel->font()).height());
    place(m_timeLabel, textX, iconTop + icon - timeHeight, textWidth, timeHeight);
    // One device pixel: 0.5 at a ratio of 2. A ratio below 1 counts as 1, so the line never grows
    // thicker than one unit.
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    place(m_lineView, scaledToWidth(s.lineInset), b.height() - hairline, b.width() - 2 * scaledToWidth(s.lineInset), hairline);
}

BVMessageTipView::BVMessageTipView(QWidget* parent) : BVStackedConfirmView(kMessageRow.buttonFont, parent) {
    // Refers to the file's constant and no local copy, so the closure below, which captures it by
    // reference, stays valid after the constructor ends.
    const MessageRowStyle& s = kMessageRow;
    auto* tip = makeLine(sys::localized(QStringLiteral("确定要删除全部消息内容吗？")), s.tipFont);
    kit::themeTextColor(tip, GlobalPicker::themeTextFaded());
    layOut({{tip, s.tipInset, s.tipTop}});
    // This card's cancel button stands a little taller than the shared one's.
    cancelButton()->updateConstraints([&s](kit::ConstraintMaker& make) { make.height().equalTo(scaledToWidth(s.cancelHeight)); });
}

#include "moc_BVMessageTableViewCell.cpp"
#include <QFontMetricsF>
#include <cmath>
