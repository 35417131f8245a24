/*
 * Builds two or three filter buttons, turns a tap's index into a delegate call, and retitles the
 * channel button after a choice. A null channel button marks the shorter bar, and tapping,
 * updating and layout all branch on it.
 */
#include "account/records/lists/BVRecordFilterButtonView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVRecordFilterButtonView::BVRecordFilterButtonView(bool withChannel, QWidget* parent) : BVRecordFilterBar(true, parent) {
    m_arrowFollowsReading = true;  // the arrows follow their titles as the language reads
    if (withChannel) m_channelButton = addFilterButton(QStringLiteral("入金"));
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
    m_stateButton = addFilterButton(QStringLiteral("状态"));
}

void BVRecordFilterButtonView::filterButtonTapped(int index, bool animated) {
    if (!delegate) return;
    // Without the channel button the indices start at the time button, so they move up one: a tap
    // on it arrives as 0 and becomes 1.
    if (!m_channelButton) ++index;
    if (index == 0) delegate->channelButtonTapped(animated);
    else if (index == 1) delegate->timeButtonTapped(animated);
    else delegate->stateButtonTapped(animated);
}

void BVRecordFilterButtonView::updateChannelButton(bool isSelected, const QString& title) {
    if (m_channelButton && !title.isEmpty()) {
        // The comparison is with the localized text, so `title` must be the displayed name, not a
        // query code like "4".
        m_stateButton->setHidden(title != sys::localized(QStringLiteral("入金")));
        m_channelButton->setTitle(title, kit::StateNormal);
    }
    // Runs for an empty title too, so a dismissal still updates the selection.
    if (m_channelButton) m_channelButton->setSelected(isSelected);
    isOpen = false;
    setNeedsLayout();
}

void BVRecordFilterButtonView::layoutSubviews() {
    if (m_channelButton) layoutLeadingAndCentred(m_channelButton, m_timeButton, m_stateButton);
    else layoutLeadingAndCentred(m_timeButton, m_stateButton);
}

#include "moc_BVRecordFilterButtonView.cpp"
