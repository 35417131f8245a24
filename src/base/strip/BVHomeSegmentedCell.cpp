#include "base/strip/BVHomeSegmentedCell.h"

#include "base/ScreenMetrics.h"
#include "base/strip/BVSegmentedTitleItem.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

namespace {

const kit::ColorPicker& pillColor() {
    static const kit::ColorPicker picker = kit::ColorPicker{QColor(Qt::white), QColor(51, 51, 51)}.withAlpha(0.1);
    return picker;
}

const kit::ColorPicker& titleColor() {
    static const kit::ColorPicker picker{QColor(0xFF, 0xFF, 0xFF), QColor(0x33, 0x33, 0x33)};
    return picker;
}

} // namespace

BVHomeSegmentedCell::BVHomeSegmentedCell(const QString& reuseIdentifier, QWidget* parent)
    : BVSegmentedTitleCell(reuseIdentifier, parent) {
    kit::Label* title = titleLabel();
    title->setCornerRadius(6);
    title->setClipsToBounds(true);
    kit::themeBackgroundColor(title, pillColor());
    // Corner radius in plain points; the height scales with the screen.
    title->remakeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(28));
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
    titleLabel()->setTextColor(m_selected ? GlobalPicker::themeBlueColor() : titleColor().current());
}

#include "moc_BVHomeSegmentedCell.cpp"
