/*
 * A table cell with a single label pinned to all four edges of its content view, so the wrapped
 * text decides the row's height when the table sizes rows automatically.
 */
#include "shell/ui/BVPingShowCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the row, scaled to the screen width where used.
struct PingRowStyle {
    double titleFont = Design::bodyFont;
    double inset = 16; // the text from the row's edges
};
constexpr PingRowStyle kPingRow{};

} // namespace

BVPingShowCell::BVPingShowCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent), m_titleLabel(new kit::Label) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    m_titleLabel->setNumberOfLines(0);
    // Font and inset are scaled once, when the cell is made; reusing the cell does not compute
    // them again.
    m_titleLabel->setFont(appFont(scaledToWidth(kPingRow.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    contentView()->addSubview(m_titleLabel);
    const double inset = scaledToWidth(kPingRow.inset);
    // With an inset of 16, a content view 375 points wide leaves 375 - 32 = 343 for the text.
    m_titleLabel->makeConstraints([inset](kit::ConstraintMaker& make) { make.edges().equalToSuperview().inset(inset); });
}

#include "moc_BVPingShowCell.cpp"
