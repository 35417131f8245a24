/*
 * Lays out the row of a failed order: a fixed caption and failure word on one line, with the
 * reason wrapped beneath. Both configure overloads hand only the remark to showRemark, so deposits
 * and withdrawals look the same here. contentHeight and layoutSubviews add up the same paddings,
 * gap and text heights, so a change to one belongs in the other, or the reason gets cut off or
 * leaves a hole.
 */
#include "account/records/detail/BVDepositRecordDetailFailStateCell.h"

#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/text/ThemedLabel.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"

#include <algorithm>

using BVRecordDetailParts::captioned;
using BVRecordDetailParts::detailStateColor;
using BVRecordDetailParts::kRecordDetail;

namespace {
// Design lengths of the failed state's row.
struct RecordFailStateStyle {
    double remarkFont = 10;
};
constexpr RecordFailStateStyle kRecordFailState;
} // namespace

BVDepositRecordDetailFailStateCell::BVDepositRecordDetailFailStateCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(captioned("状态"));
    m_valueLabel = new kit::Label(sys::localized(QStringLiteral("失败")));
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordDetail.captionFont), kit::FontWeight::Medium));
    // "2" is the failed status that the state row pairs with the same word. The dereference relies
    // on a colour being defined for it.
    m_valueLabel->setTextColor(*detailStateColor(QStringLiteral("2")));
    m_remarkLabel = makeThemedLabel(kRecordFailState.remarkFont, kit::FontWeight::Regular, 0.4);
    m_remarkLabel->setNumberOfLines(0);
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_remarkLabel}) contentView()->addSubview(view);
    addLineView(kRecordDetail.narrowLineInset);
}

void BVDepositRecordDetailFailStateCell::showRemark(const QString& remark) {
    // Only the prefix is localized; the remark is shown as it arrives, and an empty one leaves the
    // prefix alone.
    m_remarkLabel->setText(sys::localized(QStringLiteral("失败原因")) + QStringLiteral(": ") + remark);
    // A new reason may wrap to a different number of lines, so the frames have to be worked out
    // again.
    setNeedsLayout();
}

void BVDepositRecordDetailFailStateCell::configure(const BVDepositRecordModel& record) { showRemark(record.remark); }
void BVDepositRecordDetailFailStateCell::configure(const BVWithdrawalRecordModel& withdrawal) { showRemark(withdrawal.remark); }

double BVDepositRecordDetailFailStateCell::contentHeight(double width) const {
    const auto& st = kRecordDetail;
    const double textWidth = std::max(0.0, width - scaledToWidth(2 * st.side));
    return scaledToWidth(st.top) + m_titleLabel->intrinsicContentSize().height() + scaledToWidth(st.gap) +
           m_remarkLabel->sizeThatFits({textWidth, 1e6}).height() + scaledToWidth(st.top);
}

void BVDepositRecordDetailFailStateCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    const auto& st = kRecordDetail;
    setRowFonts(kit::FontWeight::Medium);
    // The remark's font is set before its height is measured below; measuring first would size the
    // frame for the previous font.
    m_remarkLabel->setFont(appFont(scaledToWidth(kRecordFailState.remarkFont)));
    const double width = contentView()->bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double side = scaledToWidth(st.side);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double top = scaledToWidth(st.top);
    // The failure word keeps its full width and the caption gives way. With a width of 300, scaled
    // sides of 10, a gap of 6 and a word 40 wide, the caption gets at most 234.
    const double titleWidth = std::min(title.width(), std::max(0.0, width - 2 * side - value.width() - scaledToWidth(st.gap)));
    place(m_titleLabel, {side, top, titleWidth, title.height()});
    place(m_valueLabel, {width - side - value.width(), top + (title.height() - value.height()) / 2, value.width(), value.height()});
    const double textWidth = std::max(0.0, width - 2 * side);
    // No placer is needed: the frame has the same margin on both sides, so its mirror image is
    // itself.
    m_remarkLabel->setFrame({side, top + title.height() + scaledToWidth(st.gap), textWidth, m_remarkLabel->sizeThatFits({textWidth, 1e6}).height()});
    layoutLineView();
}

#include "moc_BVDepositRecordDetailFailStateCell.cpp"
