/*
 * Lays out the voucher row and colours its amount. The constructor takes both labels from the
 * shared row set-up and pins the amount to the trailing edge, and configure() fills the texts and
 * picks the colour by comparing the amount's text.
 */
#include "positions/detail/BVPositionDetailCouponCell.h"

#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

// The row's lengths are the rows' shared ones.
BVPositionDetailCouponCell::BVPositionDetailCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    using namespace BVPositionDetailRowParts;
    // Must come first: the constraints and priorities below work on the two labels it returns.
    const DetailRowLabels labels = setUpDetailRow(this);
    m_titleLabel = labels.title;
    m_valueLabel = labels.value;
    m_valueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailRow.sideInset));
        make.centerY().equalToSuperview();
        // At 500 the gap outranks the title's 250 but yields before the value's 750.
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kDetailRow.valueGap)).priority(500);
    });
    // A long caption wraps; the amount keeps its width.
    m_titleLabel->setContentHuggingPriority(250, kit::Axis::Horizontal);
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_valueLabel->setContentHuggingPriority(750, kit::Axis::Horizontal);
    m_valueLabel->setCompressionResistancePriority(750, kit::Axis::Horizontal);
    detailRowHairline(contentView());
}

// The comparison is with the exact text, so a zero written otherwise, such as "$0", turns orange.
void BVPositionDetailCouponCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    // Every configuration sets the colour anew, so a reused row loses an earlier orange.
    if (value == QLatin1String("$0.00")) kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    else {
        // Dropping the theme binding keeps a later theme change from painting over the orange.
        kit::Theme::unbind(m_valueLabel, QStringLiteral("textColor"));
        m_valueLabel->setTextColor(GlobalPicker::highlightOrange());
    }
}

#include "moc_BVPositionDetailCouponCell.cpp"
