/*
 * Builds the common skeleton of a detail row and picks the colour for a profit. setUpDetailRow
 * adds both labels to the cell's content view but places only the title, so the caller still has
 * to place the value and add a hairline if it wants one. The two colour functions share one sign
 * rule, since the text form parses its input and passes the number on.
 */
#include "positions/detail/BVPositionDetailRowParts.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/list/TableViewCell.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "positions/palette/PositionsPalette.h"

kit::Label* detailRowLabel(kit::View* parent, double alpha) {
    using namespace BVPositionDetailRowParts;
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kDetailRow.fontSize)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

void detailRowHairline(kit::View* parent) {
    using namespace BVPositionDetailRowParts;
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themePositionsDivider());
    parent->addSubview(line);
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDetailRow.sideInset));
        // Offsets run towards the trailing side, so the inset is negated here to pull the line
        // inwards.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailRow.sideInset));
        make.bottom().equalToSuperview();
        make.height().equalTo(hairlineWidth());
    });
}

// The title must already have its parent, as these constraints refer to the superview. Pinning
// both top and bottom lets a wrapped title make the row taller. No trailing limit is set here.
void detailRowTitleConstraints(kit::Label* title) {
    using namespace BVPositionDetailRowParts;
    title->setNumberOfLines(0);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDetailRow.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kDetailRow.titleVertical));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kDetailRow.titleVertical));
    });
}

BVPositionDetailRowParts::DetailRowLabels BVPositionDetailRowParts::setUpDetailRow(kit::TableViewCell* row) {
    row->setBackgroundColor(kit::colors::clear());
    kit::View* content = row->contentView();
    DetailRowLabels labels;
    labels.title = detailRowLabel(content, 0.6);
    detailRowTitleConstraints(labels.title);
    labels.value = detailRowLabel(content, 1);
    return labels;
}

// NaN fails both comparisons and comes out grey, like zero.
QColor detailProfitColor(double value) {
    if (value > 0) return BVTradeColorManager::shared().selfUpColor();
    if (value < 0) return BVTradeColorManager::shared().selfDownColor();
    return GlobalPicker::unchangedGrey();
}

// "$-1,234.50" becomes "-1234.50" and gets the falling colour; text that is no number, such as
// "--", counts as 0 and turns grey.
QColor detailProfitTextColor(const QString& value) {
    QString text = value;
    text.remove(QLatin1Char('$'));
    text.remove(QLatin1Char(','));
    return detailProfitColor(strictDouble(text).value_or(0));
}
