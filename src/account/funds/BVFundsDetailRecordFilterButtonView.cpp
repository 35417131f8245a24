#include "account/funds/BVFundsDetailRecordFilterButtonView.h"

BVFundsDetailRecordFilterButtonView::BVFundsDetailRecordFilterButtonView(QWidget* parent) : BVRecordFilterBar(false, parent) {
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
    m_orderButton = addFilterButton(QStringLiteral("全部"));
}

void BVFundsDetailRecordFilterButtonView::filterButtonTapped(int index, bool animated) {
    if (!delegate) return;
    if (index == 0) delegate->timeButtonAction(animated);
    else delegate->orderButtonAction(animated);
}

void BVFundsDetailRecordFilterButtonView::layoutSubviews() { layoutLeadingAndCentred(m_timeButton, m_orderButton); }

#include "moc_BVFundsDetailRecordFilterButtonView.cpp"
