/*
 * Draws, measures and lays out one row of a detail card. The labels start null and have to be set
 * before captionRowHeight, setRowFonts or layoutCaptionRow runs, as these use both unchecked;
 * layoutLineView accepts a row without a hairline. Measuring and placing divide the width by the
 * same lengths, so the height found for a width suits the caption as it later wraps. The two
 * card-end flags are kept apart and merged by applyCorners after each change.
 */
#include "account/records/detail/BVRecordDetailRowCell.h"

#include "account/palette/AccountPalette.h"
#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <algorithm>

using BVRecordDetailParts::kRecordDetail;

namespace {
// Design lengths of the card around the rows.
struct RecordRowStyle {
    double cardInset = 14;     // the card from the collection view's sides
};
constexpr RecordRowStyle kRecordRow;

// Unscaled: the card's corner radius and the hairline's lift off a row's bottom.
constexpr double kRecordRowRadius = 14;
constexpr double kRecordRowHairlineLift = 0.2;
} // namespace

BVRecordDetailRowCell::BVRecordDetailRowCell(const QString& reuseIdentifier) : kit::CollectionViewCell(reuseIdentifier) {
    // The cell itself stays clear, so what lies behind it shows outside the content view's rounded
    // corners.
    setBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setClipsToBounds(true);
}

void BVRecordDetailRowCell::setStartsCard() {
    m_startsCard = true;
    applyCorners();
}

void BVRecordDetailRowCell::setEndsCard(bool ends) {
    m_endsCard = ends;
    if (m_lineView) m_lineView->setHidden(ends);
    applyCorners();
}

void BVRecordDetailRowCell::applyCorners() {
    // Worked out from both flags each time: a row that both starts and ends the card gets four
    // round corners, and a reused cell that no longer ends it goes back to square ones at the
    // bottom.
    unsigned corners = 0;
    if (m_startsCard) corners |= kit::TopCorners;
    if (m_endsCard) corners |= kit::BottomCorners;
    contentView()->setCornerRadius(corners ? kRecordRowRadius : 0);
    contentView()->setMaskedCorners(corners);
}

void BVRecordDetailRowCell::addLineView() { addLineView(kRecordDetail.side); }

void BVRecordDetailRowCell::addLineView(double inset) {
    // Kept as a design length; layoutLineView scales it at each layout, so it must not be scaled
    // here too.
    m_lineInset = inset;
    m_lineView = new kit::View;
    m_lineView->setTag(100);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    contentView()->addSubview(m_lineView);
}

void BVRecordDetailRowCell::layoutLineView() {
    if (!m_lineView) return;
    const QRectF b = contentView()->bounds();
    const double inset = scaledToWidth(m_lineInset);
    // Counted up from the bottom: in a row 40 high with a hairline of 0.5, the top is 40 - 0.2 -
    // 0.5 = 39.3. A row narrower than its two insets gets width 0, not a negative one.
    m_lineView->setFrame({inset, b.height() - kRecordRowHairlineLift - hairlineWidth(), std::max(0.0, b.width() - 2 * inset), hairlineWidth()});
}

QSizeF BVRecordDetailRowCell::fitDetailCellAttributes(QSizeF proposed) const {
    double width = proposed.width();
    // Inside a collection view the proposed width is ignored: at scale 1 a list 375 wide gives 375
    // - 2 * 14 = 347.
    if (auto* list = qobject_cast<kit::CollectionView*>(superview())) width = std::max(0.0, list->bounds().width() - scaledToWidth(2 * kRecordRow.cardInset));
    return {width, contentHeight(width)};
}

QSizeF BVRecordDetailRowCell::preferredLayoutSize(QSizeF estimate) { return fitDetailCellAttributes(estimate); }

// The value keeps its width; the caption wraps in what is left.
double BVRecordDetailRowCell::captionRowHeight(double width) const {
    const auto& st = kRecordDetail;
    const double value = m_valueLabel->intrinsicContentSize().width();
    // A long value never squeezes the measured caption below minCaption; layoutCaptionRow keeps
    // the same 40 by capping the value's width. Changing one formula alone would cut the caption
    // off or leave a gap.
    const double titleWidth = std::max(scaledToWidth(st.minCaption), width - scaledToWidth(2 * st.side + st.gap) - value);
    return m_titleLabel->sizeThatFits({titleWidth, 1e6}).height() + scaledToWidth(2 * st.top);
}

void BVRecordDetailRowCell::setRowFonts(kit::FontWeight valueWeight) {
    m_titleLabel->setFont(appFont(scaledToWidth(kRecordDetail.captionFont)));
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordDetail.captionFont), valueWeight));
}

void BVRecordDetailRowCell::layoutCaptionRow() {
    const auto& st = kRecordDetail;
    const QRectF b = contentView()->bounds();
    const double width = b.width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueWidth = std::min(value.width(), std::max(0.0, width - scaledToWidth(2 * st.side + st.gap + st.minCaption)));
    const double titleWidth = std::max(0.0, width - scaledToWidth(2 * st.side + st.gap) - valueWidth);
    place(m_titleLabel, {scaledToWidth(st.side), scaledToWidth(st.top), titleWidth, std::max(0.0, b.height() - scaledToWidth(2 * st.top))});
    place(m_valueLabel, {width - scaledToWidth(st.side) - valueWidth, (b.height() - value.height()) / 2, valueWidth, value.height()});
    layoutLineView();
}

#include "moc_BVRecordDetailRowCell.cpp"
