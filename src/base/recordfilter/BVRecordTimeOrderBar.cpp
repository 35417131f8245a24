/*
 * Turns taps on the bar's buttons into delegate calls and puts the chosen instrument back on its
 * button. Without a delegate, a tap does nothing.
 */
#include "base/recordfilter/BVRecordTimeOrderBar.h"

#include "kit/control/Button.h"
#include "sys/Localization.h"

BVRecordTimeOrderBar::BVRecordTimeOrderBar(QWidget* parent) : BVRecordTimeOrderBar(Style{}, parent) {}

BVRecordTimeOrderBar::BVRecordTimeOrderBar(const Style& style, QWidget* parent) : BVRecordFilterBar(style.followsTheme, parent) {
    m_arrowFollowsReading = style.arrowFollowsReading;
    // The order of these calls must match the indexes in filterButtonTapped(): 0 is the date
    // range, 1 the orders, and anything else the instrument.
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
    m_orderButton = addFilterButton(style.orderTitle);
    if (style.withBreed) m_breedButton = addFilterButton(QStringLiteral("品种"));
}

void BVRecordTimeOrderBar::filterButtonTapped(int index, bool animated) {
    if (!delegate) return;
    if (index == 0) delegate->timeButtonTapped(animated);
    else if (index == 1) delegate->orderButtonTapped(animated);
    else delegate->breedButtonTapped(animated);
}

void BVRecordTimeOrderBar::updateBreedButton(bool isSelected, const QString& title) {
    // A bar made without this button returns here, before isOpen is touched.
    if (!m_breedButton) return;
    m_breedButton->setTitle(title.isEmpty() ? sys::localized(QStringLiteral("品种")) : title);
    m_breedButton->setSelected(isSelected);
    isOpen = false;
    setNeedsLayout();
}

void BVRecordTimeOrderBar::layoutSubviews() { layoutLeadingAndCentred(m_timeButton, m_orderButton, m_breedButton); }

#include "moc_BVRecordTimeOrderBar.cpp"
