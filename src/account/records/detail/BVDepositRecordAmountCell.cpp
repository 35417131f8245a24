#include "account/records/detail/BVDepositRecordAmountCell.h"

#include "account/palette/AccountPalette.h"
#include "account/records/detail/BVDepositRecordDetailViewModel.h"
#include "account/records/detail/BVRecordDetailParts.h"
#include "account/records/detail/BVWithdrawalRecordDetailViewModel.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/palette/StateColors.h"
#include "kit/text/Label.h"

using BVRecordDetailParts::applyStateColor;

namespace {
// Design lengths of a deposit's or withdrawal's head.
struct RecordAmountStyle {
    double valueFont = 20;
    double subValueFont = Design::bodyFont;
    double headTop = 20;       // above the amount and under the dollars
    double headGap = 4;        // between the amount and the dollars
};
constexpr RecordAmountStyle kRecordAmount;
} // namespace

BVDepositRecordAmountCell::BVDepositRecordAmountCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_valueLabel = new kit::Label;
    m_subValueLabel = new kit::Label;
    for (kit::Label* label : {m_valueLabel, m_subValueLabel}) {
        label->setTextAlignment(kit::TextAlignment::Center);
        label->setTextColor(GlobalPicker::profitGreen());
        contentView()->addSubview(label);
    }
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordAmount.valueFont), kit::FontWeight::Medium));
    m_subValueLabel->setFont(appFont(scaledToWidth(kRecordAmount.subValueFont), kit::FontWeight::Medium));
    setStartsCard();
}

void BVDepositRecordAmountCell::show(const QString& amount, const QString& dollars, const QString& status) {
    m_valueLabel->setText(amount);
    m_subValueLabel->setText(QStringLiteral("($") + formattedDecimal(dollars, 2, true) + QStringLiteral(")"));
    applyStateColor(m_valueLabel, status);
    applyStateColor(m_subValueLabel, status);
    setNeedsLayout();
}

// The price times the rate, in the precision's digits (2 unless it is a whole number).
void BVDepositRecordAmountCell::configure(const BVDepositRecordModel& record) {
    show(BVDepositRecordDetailViewModel::convertedAmountText(record), record.price, record.status);
}

void BVDepositRecordAmountCell::configure(const BVWithdrawalRecordModel& withdrawal) {
    show(BVWithdrawalRecordDetailViewModel::payoutText(withdrawal), withdrawal.price, withdrawal.status);
}

double BVDepositRecordAmountCell::contentHeight(double) const {
    return scaledToWidth(kRecordAmount.headTop) + m_valueLabel->intrinsicContentSize().height() + scaledToWidth(kRecordAmount.headGap) +
           m_subValueLabel->intrinsicContentSize().height() + scaledToWidth(kRecordAmount.headTop);
}

void BVDepositRecordAmountCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    const auto& st = kRecordAmount;
    m_valueLabel->setFont(appFont(scaledToWidth(st.valueFont), kit::FontWeight::Medium));
    m_subValueLabel->setFont(appFont(scaledToWidth(st.subValueFont), kit::FontWeight::Medium));
    const double width = contentView()->bounds().width();
    const double value = m_valueLabel->intrinsicContentSize().height();
    m_valueLabel->setFrame({0, scaledToWidth(st.headTop), width, value});
    m_subValueLabel->setFrame({0, m_valueLabel->frame().bottom() + scaledToWidth(st.headGap), width, m_subValueLabel->intrinsicContentSize().height()});
}

#include "moc_BVDepositRecordAmountCell.cpp"
