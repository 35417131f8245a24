/*
 * Builds the small views that the landscape panel's parts have in common; each function returns a
 * new one without a parent, for the caller to add to its own view.
 */
#include "trade/indicators/BVIndicatorLandscapeParts.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/TextColors.h"

namespace BVIndicatorLandscape {

kit::View* hairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
    return line;
}

// The key is read as UTF-8, so it may hold Chinese text. The font is scaled once, here; a caller
// whose width changes later has to set it again.
kit::Button* textButton(const char* key, double fontSize, kit::FontWeight weight) {
    auto* b = new kit::Button(sys::localized(QString::fromUtf8(key)));
    b->setTitleColor(GlobalPicker::themeBlueColor());
    b->titleLabel()->setFont(appFont(scaledToWidth(fontSize), weight));
    return b;
}

kit::TableView* plainTable(kit::TableViewDataSource* source, kit::TableViewDelegate* delegate) {
    auto* table = new kit::TableView(kit::TableStyle::Plain);
    table->setSeparatorsVisible(false);
    table->setBackgroundColor(Qt::transparent);
    table->setDataSource(source);
    table->setTableDelegate(delegate);
    return table;
}

} // namespace BVIndicatorLandscape
