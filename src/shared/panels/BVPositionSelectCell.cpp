/*
 * Shows one account as a row whose right-hand content depends on whether it is the active one.
 * `configure` copies the model into the labels, hides those that do not apply, paints the tile and
 * asks for a layout, which then places labels by their measured widths. The selected flag is also
 * kept for the theme binding, which repaints only unselected rows.
 */
#include "shared/panels/BVPositionSelectCell.h"

#include "base/display/DesignValues.h"
#include "shared/palette/SharedPalette.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of an account row, scaled to the screen width where used.
struct PositionSelectRowStyle {
    double font = 12;
    double sideInset = Design::sideInset;
    double equityGap = 2;      // between the equity's title and its value
};
constexpr PositionSelectRowStyle kPositionSelectRow{};

// Unscaled: the row's corner radius and a chosen tile's border.
constexpr double kPositionSelectRowRadius = 12;
constexpr double kAccountTileBorderWidth = 1;

// Returned without a parent; the cell's constructor adds each label as a subview.
kit::Label* selectRowLabel() {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kPositionSelectRow.font)));
    kit::themeTextColor(label, GlobalPicker::themeTextPositionSelect());
    return label;
}
} // namespace

void applyAccountTileLook(kit::View* tile, bool selected) {
    if (selected) {
        tile->setBackgroundColor(GlobalPicker::accountTileChosenFill());
        tile->setBorderColor(GlobalPicker::accountTileChosenBorder());
        tile->setBorderWidth(kAccountTileBorderWidth);
    } else {
        // Takes the colour of the theme in force at this moment. A tile that must follow later
        // theme changes needs its own binding, as the cell below has.
        tile->setBackgroundColor(GlobalPicker::themeBackgroundTile().current());
        tile->setBorderColor(Qt::transparent);
        // Border colour and width are both reset, since the same tile may have been selected
        // before.
        tile->setBorderWidth(0);
    }
}

BVPositionSelectCell::BVPositionSelectCell(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kPositionSelectRowRadius);
    m_titleLabel = selectRowLabel();
    m_equityTitleLabel = selectRowLabel();
    m_equityTitleLabel->setText(sys::localized(QStringLiteral("净值")) + QStringLiteral(": "));
    m_equityValueLabel = selectRowLabel();
    m_tipLabel = selectRowLabel();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_equityTitleLabel, m_equityValueLabel, m_tipLabel})
        addSubview(view);
    QPointer<BVPositionSelectCell> weak(this);
    kit::Theme::bind(this, QStringLiteral("selectRow"), [weak](int index) {
        // A selected row keeps its tint: without the flag check, a theme change would paint the
        // plain tile colour over it.
        if (!weak || weak->m_selected) return;
        weak->setBackgroundColor(GlobalPicker::themeBackgroundTile().at(index));
    });
}

void BVPositionSelectCell::configure(const BVPositionSelectModel& model, bool isSecure) {
    m_selected = model.isSelected;
    m_titleLabel->setText(model.title);
    // The mask has a fixed length, so it does not hint at how many digits the equity has.
    m_equityValueLabel->setText(isSecure ? QStringLiteral("******") : model.value);
    m_tipLabel->setText(model.tip);
    // The tip and the equity pair are never visible together, which lets layout put them at the
    // same edge.
    m_tipLabel->setHidden(model.isSelected);
    m_equityValueLabel->setHidden(!model.isSelected);
    m_equityTitleLabel->setHidden(!model.isSelected);
    applyAccountTileLook(this, model.isSelected);
    // Label widths follow their texts, so new texts need new frames.
    setNeedsLayout();
}

void BVPositionSelectCell::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const double inset = scaledToWidth(kPositionSelectRow.sideInset);
    const kit::LeadingPlacer placer{width, isInterfaceRightToLeft()};
    // Positions are distances from the leading edge. The placer is given the row's width and the
    // reading direction, so the lines below need no right-to-left branch. Each label takes the
    // full row height.
    const auto place = [height, placer](kit::Label* label, double leading) { placer(label, leading, 0, label->intrinsicContentSize().width(), height); };
    place(m_titleLabel, inset);
    const double valueWidth = m_equityValueLabel->intrinsicContentSize().width();
    // Worked back from the trailing edge: with width 300, inset 15 and a value 60 wide, the value
    // starts at 225. With a gap of 2 and a title 30 wide, the title starts at 193, so a longer
    // equity pushes its title towards the account name.
    place(m_equityValueLabel, width - inset - valueWidth);
    place(m_equityTitleLabel, width - inset - valueWidth - scaledToWidth(kPositionSelectRow.equityGap) - m_equityTitleLabel->intrinsicContentSize().width());
    place(m_tipLabel, width - inset - m_tipLabel->intrinsicContentSize().width());
}

#include "moc_BVPositionSelectCell.cpp"
