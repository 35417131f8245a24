/*
 * Builds a table row with a title, an information button, a colon and, at the far edge, a profit
 * figure coloured by its sign or text. The constructor lays out the parts once; configure() then
 * fills in title and value, and updateProfitLoss() replaces only the value as new figures come.
 * Taps on the button go to the delegate.
 */
#include "positions/detail/BVPositionDetailCell.h"

#include "base/display/ScreenMetrics.h"
#include "kit/Color.h"
#include "kit/Geometry.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "foundation/palette/StateColors.h"

namespace {

// Design lengths of the profit row beside the rows' shared ones, scaled where used.
struct PositionDetailCellStyle {
    double infoGap = 2;  // after the title, before the information button
    double colonGap = 2; // after the information button, before the colon
};
constexpr PositionDetailCellStyle kPositionDetailCell{};

// Unscaled: the information button's grown touch area, and the height of the gap before the value.
constexpr kit::Insets kInfoHitAreaInsets{-8, -16, -8, -16};
constexpr double kProfitRowSpacerHeight = 1;

} // namespace

BVPositionDetailCell::BVPositionDetailCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    using namespace BVPositionDetailRowParts;
    setBackgroundColor(kit::colors::clear());
    kit::View* content = contentView();
    m_titleLabel = detailRowLabel(content, 0.6);
    detailRowTitleConstraints(m_titleLabel);
    m_infoButton = new kit::Button;
    // Template rendering drops the image's own colours, so the tint set next decides how the icon
    // looks.
    m_infoButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoButton->setTintColor(GlobalPicker::inactiveGrey());
    m_infoButton->setHitAreaInsets(kInfoHitAreaInsets);
    content->addSubview(m_infoButton);
    m_infoButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kPositionDetailCell.infoGap));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kDetailRow.iconSide));
        make.height().equalTo(scaledToWidth(kDetailRow.iconSide));
    });
    m_colonLabel = detailRowLabel(content, 0.6);
    m_colonLabel->setText(QStringLiteral(":"));
    // Title, button and colon form a chain from the leading side, so both follow the end of the
    // title whatever its length.
    m_colonLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_infoButton->anchors().trailing()).offset(scaledToWidth(kPositionDetailCell.colonGap));
        make.centerY().equalToSuperview();
    });
    m_valueLabel = detailRowLabel(content, 1);
    // The value is tied only to the trailing edge and grows towards the middle, so the space left
    // for the title depends on the length of the figure.
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailRow.sideInset));
        make.centerY().equalToSuperview();
    });
    // A long title wraps first, then the gap before the value gives way; the value keeps its width.
    m_titleLabel->setContentHuggingPriority(250, kit::Axis::Horizontal);
    // At 250 the title is the first to be squeezed, and the value's 750 below protects the figure
    // from being cut.
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_valueLabel->setContentHuggingPriority(750, kit::Axis::Horizontal);
    m_valueLabel->setCompressionResistancePriority(750, kit::Axis::Horizontal);
    auto* spacer = new kit::View;
    spacer->setBackgroundColor(kit::colors::clear());
    spacer->setContentHuggingPriority(250, kit::Axis::Horizontal);
    spacer->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    content->addSubview(spacer);
    spacer->makeConstraints([this](kit::ConstraintMaker& make) {
        // The priority of 500 lies between the title's 250 and the value's 750. In a narrow row
        // the title shrinks first, then this distance breaks, and the figure stays whole.
        make.leading().equalTo(m_colonLabel->anchors().trailing()).offset(scaledToWidth(kDetailRow.valueGap)).priority(500);
        make.trailing().equalTo(m_valueLabel->anchors().leading());
        // The lower bound of zero lets the gap close completely but keeps its width from turning
        // negative.
        make.width().greaterThanOrEqualTo(0);
        make.centerY().equalToSuperview();
        make.height().equalTo(kProfitRowSpacerHeight);
    });
    detailRowHairline(content);
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [this] { infoButtonAction(); });
}

// The value arrives as finished text, so its colour has to be worked out from that text. Setting
// both together also replaces the colour left by an earlier use of the cell.
void BVPositionDetailCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    m_valueLabel->setTextColor(detailProfitTextColor(value));
}

// Here the number itself is at hand, so text and colour both come from it and the title stays
// untouched. A later configure() overwrites the figure with its own text.
void BVPositionDetailCell::updateProfitLoss(double value) {
    m_valueLabel->setText(detailMoneyText(value));
    m_valueLabel->setTextColor(detailProfitColor(value));
}

// Without a delegate a tap has no effect.
void BVPositionDetailCell::infoButtonAction() {
    if (delegate) delegate->positionDetailCellDidTapInfo();
}

#include "moc_BVPositionDetailCell.cpp"
