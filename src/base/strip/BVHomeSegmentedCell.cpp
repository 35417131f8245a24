#include "base/strip/BVHomeSegmentedCell.h"

#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "base/strip/BVSegmentedTitleItem.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {

// The title's height, a design length scaled to the screen width; its corner radius is not scaled.
constexpr double kHomeSegmentedTitleHeight = 28;
constexpr double kHomeSegmentedCornerRadius = 6;

} // namespace

BVHomeSegmentedCell::BVHomeSegmentedCell(const QString& reuseIdentifier, QWidget* parent)
    : BVSegmentedTitleCell(reuseIdentifier, parent) {
    kit::Label* title = titleLabel();
    title->setCornerRadius(kHomeSegmentedCornerRadius);
    title->setClipsToBounds(true);
    kit::themeBackgroundColor(title, GlobalPicker::themeFillSegmentedCell());
    // Corner radius in plain points; the height scales with the screen.
    title->remakeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kHomeSegmentedTitleHeight));
    });
    kit::Theme::bind(this, QStringLiteral("title"), [this](int) { applyTitleColor(); });
}

void BVHomeSegmentedCell::reloadData(const BVSegmentedTitleItem& item) {
    BVSegmentedTitleCell::reloadData(item);
    // Other items keep what the plain title cell gave them.
    m_numberItem = item.hasBadge;
    if (!m_numberItem) return;
    m_selected = item.isSelected;
    applyTitleColor();
    setNeedsLayout();
}

void BVHomeSegmentedCell::applyTitleColor() {
    if (!m_numberItem) return;
    titleLabel()->setTextColor(m_selected ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().current());
}

#include "moc_BVHomeSegmentedCell.cpp"
