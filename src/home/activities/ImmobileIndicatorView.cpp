/*
 * Builds a grey bar that takes no touches, but leaves it without a frame or a parent until
 * setUpBar() runs, so a sheet has to call that once before showing it.
 */
#include "home/activities/ImmobileIndicatorView.h"

#include "home/palette/HomePalette.h"

namespace {
// Unscaled: the bar's corner radius.
constexpr double kImmobileBarCornerRadius = 4;
} // namespace

ImmobileIndicatorView::ImmobileIndicatorView() : m_lineView(new kit::View) {
    m_lineView->setBackgroundColor(GlobalPicker::systemLightGrey());
    m_lineView->setCornerRadius(kImmobileBarCornerRadius);
    m_lineView->setUserInteractionEnabled(false);
    setUserInteractionEnabled(false);
}

void ImmobileIndicatorView::setUpBar() {
    m_lineView->setFrame({0, 0, width, height});
    addSubview(m_lineView);
}

#include "moc_ImmobileIndicatorView.cpp"
