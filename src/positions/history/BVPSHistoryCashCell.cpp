#include "positions/history/BVPSHistoryCashCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the cash row beside the detail rows' shared ones, scaled to the screen width where used.
struct HistoryCashCellStyle {
    double arrowSide = 12;
    double arrowGap = 2;     // the arrow from the value, and the struck-out amount from the arrow
    double discountFont = Design::captionFont;
};
constexpr HistoryCashCellStyle kHistoryCashCell{};

} // namespace

BVPSHistoryCashCell::Texts BVPSHistoryCashCell::texts(const QString& value) {
    const QStringList parts = value.split(QLatin1Char('&'));
    // A value without "&" is an amount with no voucher.
    const QString deductionText = parts.size() > 1 ? parts.at(0) : QString();
    const QString amountText = parts.size() > 1 ? parts.at(1) : parts.at(0);
    const double deduction = strictDouble(deductionText).value_or(0);
    const double amount = strictDouble(amountText).value_or(0);
    Texts texts;
    texts.showsDiscount = deduction != 0;
    texts.discount = QStringLiteral("$") + formattedDecimal(amountText, 2, true);
    texts.value = QStringLiteral("$") + formattedDecimal(QString::number(amount - deduction, 'f', 10), 2, true);
    return texts;
}

BVPSHistoryCashCell::BVPSHistoryCashCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    using namespace BVPositionDetailRowParts;
    const DetailRowLabels labels = setUpDetailRow(this);
    m_titleLabel = labels.title;
    m_valueLabel = labels.value;
    kit::View* content = contentView();
    kit::Image arrow = kit::Image::named(QStringLiteral("position_arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template);
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    m_rightImageView = new kit::ImageView(arrow);
    kit::themeTintColor(m_rightImageView, GlobalPicker::themePositionsRowArrow());
    m_discountLabel = new kit::Label;
    content->addSubview(m_rightImageView);
    content->addSubview(m_discountLabel);
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailRow.sideInset));
        make.centerY().equalToSuperview();
    });
    m_rightImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_valueLabel->anchors().leading()).offset(-scaledToWidth(kHistoryCashCell.arrowGap));
        make.centerY().equalTo(m_valueLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kHistoryCashCell.arrowSide));
    });
    m_discountLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_rightImageView->anchors().leading()).offset(-scaledToWidth(kHistoryCashCell.arrowGap));
        make.centerY().equalToSuperview();
        make.leading().greaterThanOrEqualTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kDetailRow.valueGap));
    });
    detailRowHairline(content);
}

void BVPSHistoryCashCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    const Texts shown = texts(value);
    m_valueLabel->setText(shown.value);
    m_discountLabel->setHidden(!shown.showsDiscount);
    m_rightImageView->setHidden(!shown.showsDiscount);
    const QString discount = shown.discount;
    kit::Theme::bind(m_discountLabel, QStringLiteral("attributedText"), [label = m_discountLabel, discount](int theme) {
        kit::TextAttributes attributes;
        attributes.font = appFont(scaledToWidth(kHistoryCashCell.discountFont));
        attributes.color = GlobalPicker::themeTextFaded().at(theme);
        attributes.strikethrough = true;
        label->setAttributedText(kit::AttributedText(discount, attributes));
    });
}

#include "moc_BVPSHistoryCashCell.cpp"
