#include "account/records/detail/BVDepositRecordOtherAmountCell.h"

#include "account/palette/AccountPalette.h"
#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/palette/StateColors.h"
#include "kit/text/Label.h"

namespace {
// Design lengths of a bonus's or transfer's head.
struct RecordOtherAmountStyle {
    double valueFont = 20;
    double margin = 33;        // above and under the amount
};
constexpr RecordOtherAmountStyle kRecordOtherAmount;
} // namespace

BVDepositRecordOtherAmountCell::BVDepositRecordOtherAmountCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_valueLabel = new kit::Label;
    m_valueLabel->setTextAlignment(kit::TextAlignment::Center);
    m_valueLabel->setTextColor(GlobalPicker::profitGreen());
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordOtherAmount.valueFont), kit::FontWeight::Medium));
    contentView()->addSubview(m_valueLabel);
    setStartsCard();
}

void BVDepositRecordOtherAmountCell::configure(const BVFundsDetailModel& fundsDetail) {
    m_valueLabel->setText(QStringLiteral("$") + formattedDecimal(fundsDetail.amount, 2, true));
    setNeedsLayout();
}

double BVDepositRecordOtherAmountCell::contentHeight(double) const {
    return 2 * scaledToWidth(kRecordOtherAmount.margin) + m_valueLabel->intrinsicContentSize().height();
}

void BVDepositRecordOtherAmountCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordOtherAmount.valueFont), kit::FontWeight::Medium));
    m_valueLabel->setFrame({0, scaledToWidth(kRecordOtherAmount.margin), contentView()->bounds().width(), m_valueLabel->intrinsicContentSize().height()});
}

#include "moc_BVDepositRecordOtherAmountCell.cpp"
