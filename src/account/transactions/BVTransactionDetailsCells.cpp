#include "account/transactions/BVTransactionDetailsCells.h"

#include "base/text/AppFont.h"
#include "base/button/BVOrderIdCopy.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

double transactionScaled(double v) { return scaledToWidth(v); }

kit::Label* transactionLabel(double alpha) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary().withAlpha(alpha));
    return label;
}

// The whole text as a C-locale decimal, or none.
std::optional<DecimalNumber> transactionDecimal(const QString& text) { return DecimalNumber::parse(text); }

} // namespace

BVTransactionAmount BVTransactionAmount::of(const BVTransactionRecordModel& record) {
    const QString digits = formattedDecimal(record.amount, 2, true);
    if (record.typeName != QLatin1String("1")) return {QStringLiteral("$") + digits, QColor()};
    const auto value = transactionDecimal(record.amount);
    const int sign = value ? DecimalNumber::compare(*value, DecimalNumber()) : 0;
    const QColor color = !value || sign == 0 ? GlobalPicker::unchangedGrey()
                         : sign > 0          ? BVTradeColorManager::shared().selfUpColor()
                                             : BVTradeColorManager::shared().selfDownColor();
    return {(sign > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + digits, color};
}

QString BVTransactionCells::identifier(const BVTransactionRecordModel& record) {
    if (!record.order) return QStringLiteral("NullCell");
    const auto discount = transactionDecimal(record.order->discount);
    return discount && discount->isZero() ? QStringLiteral("Cell") : QStringLiteral("CouponCell");
}

double BVTransactionCells::designHeight(const BVTransactionRecordModel& record) {
    return identifier(record) == QLatin1String("CouponCell") ? 166 : 140;
}

BVTransactionDetailsItemCell::BVTransactionDetailsItemCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    // The cards of an order are rounded; the card without one stays square.
    if (reuseIdentifier != QLatin1String("NullCell")) {
        contentView()->setCornerRadius(14);
        contentView()->setClipsToBounds(true);
    }
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = transactionLabel(1);
    m_stateView = new BVPositionTypeStateView;
    m_timeImageView = new kit::ImageView;
    m_timeImageView->setImage(kit::Image::named(QStringLiteral("ps_time")).withRenderingMode(kit::Image::RenderingMode::Template));
    QPointer<kit::ImageView> clock(m_timeImageView);
    kit::Theme::bind(m_timeImageView, QStringLiteral("transactionClock"), [clock](int index) {
        if (clock) clock->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    m_effortLabel = transactionLabel(1);
    m_leverView = new BVPositionLeverView;
    m_couponImageView = new kit::ImageView;
    m_couponImageView->setImage(kit::Image::named(QStringLiteral("coupon_icon")));
    m_orderTypeLabel = transactionLabel(0.7);
    m_couponNumberLabel = transactionLabel(0.7);
    m_couponValueLabel = new kit::Label;
    m_couponValueLabel->setTextColor(GlobalPicker::highlightOrange());
    m_orderNumberLabel = transactionLabel(0.7);
    QPointer<BVTransactionDetailsItemCell> weak(this);
    m_copyButton = BVOrderIdCopy::makeCopyButton([weak] {
        if (weak) weak->copyAction();
    });
    // The cards' copy button: the whole text colour at 0.8, its touch area grown by 16 all round.
    QPointer<kit::Button> copy(m_copyButton);
    kit::Theme::bind(m_copyButton, QStringLiteral("copyButton"), [copy](int index) {
        if (copy && kit::Image::exists(QStringLiteral("trade_copy")))
            copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withTintColor(GlobalPicker::themeTextPrimary().at(index)));
    });
    m_copyButton->setAlpha(0.8);
    m_copyButton->setHitAreaInsets({-transactionScaled(16), -transactionScaled(16), -transactionScaled(16), -transactionScaled(16)});
    m_timeLabel = transactionLabel(0.3);
    m_valueLabel = transactionLabel(1);
    m_allLabel = transactionLabel(1);
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeTextPrimary().withAlpha(0.1));
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_timeImageView, m_effortLabel, m_leverView, m_couponImageView,
                                                          m_orderTypeLabel, m_couponNumberLabel, m_couponValueLabel, m_orderNumberLabel, m_copyButton,
                                                          m_timeLabel, m_valueLabel, m_allLabel, m_lineView})
        contentView()->addSubview(v);
}

void BVTransactionDetailsItemCell::copyAction() { BVOrderIdCopy::copy(m_copyValue); }

void BVTransactionDetailsItemCell::configure(const BVTransactionRecordModel& model) {
    m_hasOrder = model.order.has_value();
    m_withCoupon = BVTransactionCells::identifier(model) == QLatin1String("CouponCell");
    m_copyValue = model.ordersn;
    const QString kind = sys::localized(model.typeName == QLatin1String("1") ? QStringLiteral("盈亏") : QStringLiteral("保证金"));
    m_orderTypeLabel->setText(sys::localized(QStringLiteral("类型")) + QStringLiteral(": ") + kind);
    m_orderNumberLabel->setText(sys::localized(QStringLiteral("订单ID")) + QStringLiteral(": ") + model.ordersn);
    m_timeLabel->setText(timestampDateTimeText(model.updatetime));
    const BVTransactionAmount amount = BVTransactionAmount::of(model);
    m_valueLabel->setText(amount.text);
    if (amount.color.isValid()) m_valueLabel->setTextColor(amount.color);
    else kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    if (m_hasOrder) {
        const BVOrderModel& order = *model.order;
        m_titleLabel->setText(order.qhname);
        m_stateView->setOrderType(order.ordertype);
        m_effortLabel->setText(localizedDecimalText(order.nums) + order.tradeUnit);
        m_leverView->setLeverage(order.multi);
        m_couponNumberLabel->setText(sys::localized(QStringLiteral("抵金券ID")) + QStringLiteral(": ") + order.fromCouponId);
        m_couponValueLabel->setText(QStringLiteral("$") + formattedDecimal(order.discount, 2, true));
    } else {
        m_titleLabel->setText(model.description);
        m_allLabel->setText(sys::localized(QStringLiteral("净值")) + QStringLiteral(": $") + formattedDecimal(model.afterAmount, 2, true));
    }
    for (kit::View* v : std::initializer_list<kit::View*>{m_stateView, m_timeImageView, m_effortLabel, m_leverView}) v->setHidden(!m_hasOrder);
    for (kit::View* v : std::initializer_list<kit::View*>{m_couponImageView, m_couponNumberLabel, m_couponValueLabel}) v->setHidden(!m_withCoupon);
    m_allLabel->setHidden(m_hasOrder);
    setNeedsLayout();
}

void BVTransactionDetailsItemCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const auto s = transactionScaled;
    const kit::LeadingPlacer place{width, rtl};
    const auto size = [](kit::View* v) { return v->intrinsicContentSize(); };
    m_titleLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    m_effortLabel->setFont(appFont(s(13)));
    for (kit::Label* l : {m_orderTypeLabel, m_couponNumberLabel, m_orderNumberLabel, m_timeLabel, m_allLabel}) l->setFont(appFont(s(12)));
    if (!m_hasOrder) m_timeLabel->setFont(appFont(s(10)));
    m_valueLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    m_couponValueLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    const double margin = s(16);
    const QSizeF value = size(m_valueLabel);
    if (!m_hasOrder) {
        const QSizeF title = size(m_titleLabel);
        place(m_titleLabel, margin, s(10), std::max(0.0, width - 2 * margin), title.height());
        const double typeTop = s(10) + title.height() + s(8);
        const QSizeF type = size(m_orderTypeLabel);
        place(m_orderTypeLabel, margin, typeTop, std::max(0.0, width - 3 * margin - value.width()), type.height());
        place(m_valueLabel, width - margin - value.width(), typeTop + (type.height() - value.height()) / 2, value.width(), value.height());
        const double numberTop = typeTop + type.height() + s(8);
        const QSizeF number = size(m_orderNumberLabel);
        const QSizeF all = size(m_allLabel);
        const double numberWidth = std::max(0.0, std::min(number.width(), width - 3 * margin - all.width() - s(16)));
        place(m_orderNumberLabel, margin, numberTop, numberWidth, number.height());
        place(m_copyButton, margin + numberWidth + s(4), numberTop + (number.height() - s(12)) / 2, s(12), s(12));
        place(m_allLabel, width - margin - all.width(), numberTop + (number.height() - all.height()) / 2, all.width(), all.height());
        const QSizeF time = size(m_timeLabel);
        place(m_timeLabel, margin, height - s(12) - time.height(), std::max(0.0, width - 2 * margin), time.height());
        place(m_lineView, margin, height - hairlineWidth(), std::max(0.0, width - 2 * margin), hairlineWidth());
        return;
    }
    const double band = s(40);
    const QSizeF state = size(m_stateView);
    const QSizeF titleSize = size(m_titleLabel);
    const double titleWidth = std::max(0.0, std::min(titleSize.width(), width - 2 * margin - s(4) - state.width()));
    place(m_titleLabel, margin, (band - titleSize.height()) / 2, titleWidth, titleSize.height());
    place(m_stateView, margin + titleWidth + s(4), (band - s(15)) / 2, state.width(), s(15));
    place(m_lineView, margin, band, std::max(0.0, width - 2 * margin), hairlineWidth());
    const double rowTop = band + s(12);
    place(m_timeImageView, margin, rowTop, s(12), s(12));
    const QSizeF effort = size(m_effortLabel);
    place(m_effortLabel, margin + s(18), rowTop + (s(12) - effort.height()) / 2, effort.width(), effort.height());
    const QSizeF lever = size(m_leverView);
    const double leverX = margin + s(18) + effort.width() + s(4);
    place(m_leverView, leverX, rowTop + (s(12) - s(15)) / 2, lever.width(), s(15));
    place(m_couponImageView, leverX + lever.width() + s(6), rowTop + (s(12) - s(16)) / 2, s(16), s(16));
    place(m_valueLabel, width - margin - value.width(), rowTop + (s(12) - value.height()) / 2, value.width(), value.height());
    const QSizeF type = size(m_orderTypeLabel);
    const double typeTop = rowTop + s(12) + s(8);
    place(m_orderTypeLabel, margin, typeTop, std::max(0.0, width - 2 * margin), type.height());
    double numberTop = typeTop + type.height() + s(8);
    if (m_withCoupon) {
        const QSizeF coupon = size(m_couponNumberLabel);
        const QSizeF couponValue = size(m_couponValueLabel);
        place(m_couponNumberLabel, margin, numberTop, std::max(0.0, width - 3 * margin - couponValue.width()), coupon.height());
        place(m_couponValueLabel, width - margin - couponValue.width(), numberTop + (coupon.height() - couponValue.height()) / 2, couponValue.width(),
              couponValue.height());
        numberTop += coupon.height() + s(8);
    }
    const QSizeF number = size(m_orderNumberLabel);
    const double numberWidth = std::max(0.0, std::min(number.width(), width - 2 * margin - s(16)));
    place(m_orderNumberLabel, margin, numberTop, numberWidth, number.height());
    place(m_copyButton, margin + numberWidth + s(4), numberTop + (number.height() - s(12)) / 2, s(12), s(12));
    const QSizeF time = size(m_timeLabel);
    place(m_timeLabel, margin, height - s(12) - time.height(), std::max(0.0, width - 2 * margin), time.height());
}

#include "moc_BVTransactionDetailsCells.cpp"
