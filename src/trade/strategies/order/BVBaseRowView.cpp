/*
 * Lays out a price level row and decides whether a flip of its switch gets through. A flip on a
 * valid row is published on isOn; on an invalid row it is undone and the explanation opens
 * instead. The owner therefore keeps isValid up to date, and sets the title and text of the
 * explanation before they are needed.
 */
#include "trade/strategies/order/BVBaseRowView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/order/BVAIStrategyRowParts.h"
#include "trade/strategies/BVStrategyViews.h"

namespace {

using BVAIStrategyRowParts::kRow;

// Design lengths of a price level row, beside those the rows share; the font sizes are scaled by the label maker.
struct BaseRowStyle {
    double subFontSize = 10;
    double valueGap = 6;             // between the title and the value
    double subGap = 2;               // under the title
};
constexpr BaseRowStyle kBaseRow{};

} // namespace

BVBaseRowView::BVBaseRowView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    setBackgroundColor(Qt::transparent);
    lazyLabelRegular14Primary(m_title);
    lazyLabelRegular14Primary(m_value);
    m_sub = makeTextLabel(kBaseRow.subFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    // Sample text that stands until setExpectedProfit replaces it.
    m_sub->setText(QStringLiteral("预期盈亏: -3.91 USD"));
    kit::View* line = BVPanelParts::hairline();
    m_switch = BVAIStrategyRowParts::makeSwitch();
    m_warn = BVAIStrategyRowParts::makeWarnButton(GlobalPicker::strategyRowWarnRed());
    // All parts join the row before any constraint is made, since the constraints refer to the
    // superview and to each other.
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_value, m_sub, line, m_switch, m_warn}) addSubview(v);
    m_title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kRow.inset));
        // The title ends at the row's vertical centre, so title and value fill the upper half and
        // the expected result starts just below the middle.
        make.bottom().equalTo(anchors().centerY());
    });
    m_value->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().trailing()).offset(scaledToWidth(kBaseRow.valueGap));
        make.centerY().equalTo(m_title->anchors().centerY());
    });
    m_sub->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kRow.inset));
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kBaseRow.subGap));
    });
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kRow.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kRow.inset));
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    BVAIStrategyRowParts::placeSwitch(m_switch, m_warn);
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { switchAction(); });
    m_warn->addAction(kit::ControlEvent::TouchUpInside, [this] { warnButtonAction(); });
}

// Rewrites the whole line, label included; an amount of 12.5 is written with two decimals, as
// 12.50 after the dollar sign.
void BVBaseRowView::setExpectedProfit(double value) {
    // Right to left the amount keeps its dollar sign and minus before the digits.
    m_sub->setText(sys::localized(QStringLiteral("预计盈亏")) + QStringLiteral(": ") +
                   BVPanelParts::signedNumberText(QStringLiteral("$") + formattedText(value, 2, true)));
}

void BVBaseRowView::switchAction() {
    // Validity is read at the moment of the flip. A later change of isValid neither moves the
    // switch nor publishes anything by itself.
    if (isValid) {
        isOn.onNext(m_switch->isOn());
        return;
    }
    // Nothing goes out on isOn here, so subscribers don't see the refused flip.
    m_switch->setOn(false, false);
    warnButtonAction();
}

// Both texts are read when the sign is tapped, so the owner may change them at any time before. It
// serves a tap on the sign as well as a refused flip.
void BVBaseRowView::warnButtonAction() { BVPanelParts::openGlossary(this, a, b); }

#include "moc_BVBaseRowView.cpp"
