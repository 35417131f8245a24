#include "home/messages/BVMessageTableViewCell.h"

#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/DateText.h"
#include "home/messages/BVSystemInfoModel.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the message rows and the delete-all dialog, scaled where used.
struct MessageRowStyle {
    double iconLeading = 16, iconSide = 38;
    double dotSide = 6, dotInset = 2;
    double titleGap = 16, titleFont = 14, timeFont = 12;
    double arrowTrailing = 18, arrowWidth = 7, arrowHeight = 11;
    double lineInset = 16;
    double dialogSideMargin = 30, dialogTabletWidth = 260, dialogRadius = 20;
    double dialogTitleTop = 24, dialogTitleFont = 16, tipTop = 20, tipInset = 30, tipFont = 14;
    double buttonInset = 22, buttonTop = 22, sureHeight = 45, cancelHeight = 47, buttonFont = 16, buttonRadius = 12;
};
constexpr MessageRowStyle kMessageRow;

double ms(double v) { return scaledToWidth(v); }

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
    for (kit::View* v : std::initializer_list<kit::View*>{m_iconImageView, m_arrowImg, m_redDotView, m_titleLabel, m_timeLabel, m_lineView})
        content->addSubview(v);
}

QString BVMessageTableViewCell::iconName(const QString& logoType) {
    const QString name = QStringLiteral("user_msg") + logoType;
    return kit::Image::exists(name) ? name : QStringLiteral("user_msg6");
}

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
    const double icon = ms(s.iconSide);
    const double iconTop = (b.height() - icon) / 2;
    place(m_iconImageView, ms(s.iconLeading), iconTop, icon, icon);
    const double dot = ms(s.dotSide);
    place(m_redDotView, ms(s.iconLeading) + icon - ms(s.dotInset) - dot, iconTop + ms(s.dotInset), dot, dot);
    m_redDotView->setCornerRadius(dot / 2);
    const double arrowX = b.width() - ms(s.arrowTrailing) - ms(s.arrowWidth);
    place(m_arrowImg, arrowX, (b.height() - ms(s.arrowHeight)) / 2, ms(s.arrowWidth), ms(s.arrowHeight));
    const double textX = ms(s.iconLeading) + icon + ms(s.titleGap);
    const double textWidth = std::max(0.0, arrowX - ms(s.titleGap) - textX);
    m_titleLabel->setFont(appFont(ms(s.titleFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(ms(s.timeFont)));
    const double titleHeight = std::ceil(QFontMetricsF(m_titleLabel->font()).height());
    place(m_titleLabel, textX, iconTop, textWidth, titleHeight);
    const double timeHeight = std::ceil(QFontMetricsF(m_timeLabel->font()).height());
    place(m_timeLabel, textX, iconTop + icon - timeHeight, textWidth, timeHeight);
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    place(m_lineView, ms(s.lineInset), b.height() - hairline, b.width() - 2 * ms(s.lineInset), hairline);
}

BVMessageTipView::BVMessageTipView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setClipsToBounds(true);
    addSubview(m_bgCoverView);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("确定要删除全部消息内容吗？")));
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextFaded());
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setNumberOfLines(0);
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setBackgroundColor(Qt::transparent);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_sureButton, m_cancelButton}) m_bgCoverView->addSubview(v);
    QPointer<BVMessageTipView> weak(this);
    objectDisposeBag(this).insert(m_sureButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->sureButtonAction();
    }));
    objectDisposeBag(this).insert(m_cancelButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->cancelButtonAction();
    }));
}

void BVMessageTipView::sureButtonAction() {
    auto sure = sureBlock;
    BVAlertView::hideAlert();
    if (sure) sure();
}

void BVMessageTipView::cancelButtonAction() { BVAlertView::hideAlert(); }

void BVMessageTipView::layoutSubviews() {
    const MessageRowStyle& s = kMessageRow;
    const QRectF b = bounds();
    const double width = isIPad() ? ms(s.dialogTabletWidth) : b.width() - ms(s.dialogSideMargin) * 2;
    m_titleLabel->setFont(appFont(ms(s.dialogTitleFont), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(ms(s.tipFont)));
    m_sureButton->titleLabel()->setFont(appFont(ms(s.buttonFont), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(ms(s.buttonFont)));
    double y = ms(s.dialogTitleTop);
    const double titleHeight = std::ceil(QFontMetricsF(m_titleLabel->font()).height());
    m_titleLabel->setFrame(QRectF(0, y, width, titleHeight));
    y += titleHeight + ms(s.tipTop);
    const double tipWidth = width - 2 * ms(s.tipInset);
    const double tipHeight = m_tipLabel->sizeThatFits(QSizeF(tipWidth, 10000)).height();
    m_tipLabel->setFrame(QRectF(ms(s.tipInset), y, tipWidth, tipHeight));
    y += tipHeight + ms(s.buttonTop);
    const double buttonWidth = width - 2 * ms(s.buttonInset);
    m_sureButton->setFrame(QRectF(ms(s.buttonInset), y, buttonWidth, ms(s.sureHeight)));
    m_sureButton->setCornerRadius(s.buttonRadius);
    y += ms(s.sureHeight);
    m_cancelButton->setFrame(QRectF(ms(s.buttonInset), y, buttonWidth, ms(s.cancelHeight)));
    m_cancelButton->setCornerRadius(s.buttonRadius);
    y += ms(s.cancelHeight);
    m_bgCoverView->setCornerRadius(s.dialogRadius);
    m_bgCoverView->setFrame(QRectF((b.width() - width) / 2, (b.height() - y) / 2, width, y));
}

#include "moc_BVMessageTableViewCell.cpp"
#include <QFontMetricsF>
#include <cmath>
