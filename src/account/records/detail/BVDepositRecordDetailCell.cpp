#include "account/records/detail/BVDepositRecordDetailCell.h"

#include "account/records/detail/BVRecordDetailParts.h"
#include "base/text/ThemedLabel.h"
#include "kit/text/Label.h"

using BVRecordDetailParts::kRecordDetail;

BVDepositRecordDetailCell::BVDepositRecordDetailCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_valueLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 1);
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_valueLabel);
    addLineView();
}

void BVDepositRecordDetailCell::setTexts(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    setNeedsLayout();
}

void BVDepositRecordDetailCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts();
    layoutCaptionRow();
}

#include "moc_BVDepositRecordDetailCell.cpp"
