/*
 * Builds a table row whose height comes from its own constraints. The title hangs from the top,
 * the dot hangs off the title, and the wrapped text runs from the title down to the row's bottom.
 * The constructor sets up looks and layout only; the texts are set later through the label
 * accessors.
 */
#include "trade/strategies/analyst/BVStrategyDetailTableViewCell.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/TextColors.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "sys/Localization.h"
#include "trade/strategies/BVStrategyViews.h"

namespace {

// Design lengths of a strategy detail row, scaled to the screen width where used.
struct StrategyDetailRowStyle {
    double textInset = 26;           // the texts from either side, past the dot
    double dotGap = 4;               // between the dot and the title
    double dotSide = 6;
    double textGap = 4;              // between the title and the text
    double bottomInset = 12;
    double textFont = Design::captionFont; // the title and the text
};
constexpr StrategyDetailRowStyle kStrategyDetailRow{};

} // namespace

BVStrategyDetailTableViewCell::BVStrategyDetailTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    m_titleLabel = BVStrategyViews::makePrimaryLabel(kStrategyDetailRow.textFont);
    m_titleLabel->setAlpha(Opacity::prominentText);
    m_circleView = BVStrategyViews::makeAccentDot();
    m_disLabel = BVStrategyViews::makeTextLabel(kStrategyDetailRow.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    // 0 lifts the line limit, so the text wraps and keeps its own line breaks.
    m_disLabel->setNumberOfLines(0);
    // Added before any constraint is made, because the constraints below refer to the superview
    // and to the title.
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_circleView, m_disLabel}) contentView()->addSubview(v);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyDetailRow.textInset));
        make.top().equalToSuperview();
    });
    m_circleView->makeConstraints([this](kit::ConstraintMaker& make) {
        // Measured back from the title, so the dot follows it. In design units its right side is
        // at 26 - 4 = 22 and its left side at 22 - 6 = 16.
        make.trailing().equalTo(m_titleLabel->anchors().leading()).offset(-scaledToWidth(kStrategyDetailRow.dotGap));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kStrategyDetailRow.dotSide));
    });
    m_disLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyDetailRow.textInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyDetailRow.textInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyDetailRow.textGap));
        // Closes the chain from the row's top to its bottom: title, 4, text, 12. Automatic row
        // height needs this chain unbroken; without the bottom pin the text could not push the row
        // taller.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kStrategyDetailRow.bottomInset));
    });
}

#include "moc_BVStrategyDetailTableViewCell.cpp"
