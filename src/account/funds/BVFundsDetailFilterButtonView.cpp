/*
 * Puts two buttons on the shared filter bar and turns a tapped index into one of two delegate
 * calls. The constructor's order matters: the type button is added first and answers to index 0.
 */
#include "account/funds/BVFundsDetailFilterButtonView.h"

BVFundsDetailFilterButtonView::BVFundsDetailFilterButtonView(QWidget* parent) : BVRecordFilterBar(true, parent) {
    m_orderButton = addFilterButton(QStringLiteral("全部"));
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
}

void BVFundsDetailFilterButtonView::filterButtonTapped(int index, bool animated) {
    if (!delegate) return;
    if (index == 0) delegate->fundsTypeButtonTapped(animated);
    else delegate->fundsTimeButtonTapped(animated);
}

void BVFundsDetailFilterButtonView::layoutSubviews() { layoutLeadingAndCentred(m_orderButton, m_timeButton); }

#include "moc_BVFundsDetailFilterButtonView.cpp"
