#include "account/records/detail/BVDepositRecordDetailCopyCell.h"

#include "account/records/detail/BVRecordDetailParts.h"
#include "base/button/BVOrderIdCopy.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"

#include <QPointer>
#include <algorithm>

using BVRecordDetailParts::kRecordDetail;

namespace {
// Design lengths of the order number's row.
struct RecordCopyStyle {
    double copyTrailing = 32;  // the order number from the trailing side, the copy button within it
    double copyGap = 4;        // between the order number and the copy button
    double copySize = 12;
};
constexpr RecordCopyStyle kRecordCopy;

// The order number keeps its width, leaving the caption its least; the copy button follows it.
double copyRowValueWidth(const kit::Label* value, double width) {
    return std::min(value->intrinsicContentSize().width(),
                    std::max(0.0, width - scaledToWidth(kRecordDetail.side + kRecordDetail.gap + kRecordCopy.copyTrailing + kRecordDetail.minCaption)));
}

// The width the caption wraps in beside an order number of `valueWidth`.
double copyRowCaptionWidth(double width, double valueWidth) {
    return std::max(0.0, width - scaledToWidth(kRecordDetail.side + kRecordDetail.gap + kRecordCopy.copyTrailing) - valueWidth);
}
} // namespace

BVDepositRecordDetailCopyCell::BVDepositRecordDetailCopyCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = BVOrderIdCopy::makeOrderIdTitleLabel();
    m_valueLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 1);
    QPointer<BVDepositRecordDetailCopyCell> weak(this);
    m_copyButton = BVOrderIdCopy::makeCopyButton([weak] {
        if (weak) weak->copyAction();
    });
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_copyButton}) contentView()->addSubview(view);
    addLineView(kRecordDetail.narrowLineInset);
}

void BVDepositRecordDetailCopyCell::copyAction() { BVOrderIdCopy::copy(m_valueLabel->text()); }

double BVDepositRecordDetailCopyCell::contentHeight(double width) const {
    const double caption = copyRowCaptionWidth(width, copyRowValueWidth(m_valueLabel, width));
    return m_titleLabel->sizeThatFits({caption, 1e6}).height() + scaledToWidth(2 * kRecordDetail.top);
}

void BVDepositRecordDetailCopyCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts();
    const QRectF b = contentView()->bounds();
    const double width = b.width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double valueWidth = copyRowValueWidth(m_valueLabel, width);
    const double caption = copyRowCaptionWidth(width, valueWidth);
    const double top = scaledToWidth(kRecordDetail.top);
    place(m_titleLabel, {scaledToWidth(kRecordDetail.side), top, caption, std::max(0.0, b.height() - 2 * top)});
    const double valueHeight = m_valueLabel->intrinsicContentSize().height();
    const double valueX = width - scaledToWidth(kRecordCopy.copyTrailing) - valueWidth;
    place(m_valueLabel, {valueX, (b.height() - valueHeight) / 2, valueWidth, valueHeight});
    const double copy = scaledToWidth(kRecordCopy.copySize);
    place(m_copyButton, {valueX + valueWidth + scaledToWidth(kRecordCopy.copyGap), (b.height() - copy) / 2, copy, copy});
    layoutLineView();
}

#include "moc_BVDepositRecordDetailCopyCell.cpp"
