#include "account/funds/BVFundsDetailRecordFilterButtonView.h"

BVFundsDetailRecordFilterButtonView::BVFundsDetailRecordFilterButtonView(QWidget* parent) : BVRecordFilterBar(false, parent) {
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
    m_orderButton = addFilterButton(QStringLiteral("全部"));
}

void BVFundsDetailRecordFilterButtonView::filterButtonTapped(int index, bool animated) {
    if (index == 0) timeButtonTapped(animated);
    else orderButtonTapped(animated);
}

void BVFundsDetailRecordFilterButtonView::timeButtonTapped(bool animated) {
    if (delegate) delegate->timeButtonAction(animated);
}

void BVFundsDetailRecordFilterButtonView::orderButtonTapped(bool animated) {
    if (delegate) delegate->orderButtonAction(animated);
}

// The date range's content keeps to the left of its frame in every language, the frame itself at
// the leading end.
void BVFundsDetailRecordFilterButtonView::layoutSubviews() {
    layoutLeadingAndCentred(m_timeButton, m_orderButton);
    alignButtonContent(m_timeButton, true);
}
