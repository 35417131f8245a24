/*
 * Builds the option grid and the two-button bar that filter panels are made of. In the grid,
 * setGroups() takes the data and makes or reuses the header labels and option buttons,
 * layoutSubviews() places them, and contentHeight() adds up the same lengths without laying
 * anything out. The lists of groups, headers and button rows run parallel, so one group index
 * serves all three. Taps leave through the selectIndex callback; the grid does not move its own
 * highlight, so the owner passes the new choice back through setGroups().
 */
#include "base/recordfilter/BVRecordFilterViews.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// The option cell's two looks: the chosen one in the accent colour on its light wash, the plain one
// in the theme's text on the theme's cell colour.
void styleOption(kit::Button* button, bool chosen, int themeIndex) {
    // The plain colours are picked for one theme index and set as fixed values, so a cell keeps
    // them until setGroups() styles it again.
    button->setBackgroundColor(chosen ? GlobalPicker::recordFilterChosenFill() : GlobalPicker::themeBackgroundDateButton().at(themeIndex));
    button->setTitleColor(chosen ? GlobalPicker::themeBlueColor() : GlobalPicker::themeRecordFilterOptionTitle().at(themeIndex));
}

// The lengths of the two grids (design lengths): the option panels' three columns under a header
// of 26, 16 apart and 20 under each group; the date presets' two columns under a title band of
// 38, 10 apart. An item is a column's share less a point or two, as the flow layout rounds.
struct OptionGridStyle {
    // The whole band a group's header takes. The cells start below this band, however tall the
    // title's text is.
    double headerHeight;
    double titleTop;
    // Serves both as the gap between columns and as the gap between rows.
    double spacing;
    double groupBottom;
    // Taken off each cell after the width is shared out, so the row ends slightly short of the
    // trailing inset.
    double itemTrim;  // not scaled
};
constexpr OptionGridStyle kOptionGrid{26, 0, 16, 20, 1};
constexpr OptionGridStyle kPresetGrid{38, 8, 10, 0, 2};

// The design lengths both grids and the button bar share, scaled to the screen width where
// used.
struct RecordFilterViewsStyle {
    // The grids
    double headerFontSize = Design::bodyFont;
    double optionFontSize = Design::captionFont;
    double optionHeight = 40;
    double optionTextInset = 6;      // the option's text is its cell's width less this
    double gridSideInset = 16;
    // The button bar
    double barSideInset = 16;
    double barButtonFontSize = Design::bodyFont;
    double confirmHeight = 44;       // at most; the bar's height if that is less
};
constexpr RecordFilterViewsStyle kRecordFilterViews{};
constexpr double kOptionCornerRadius = 8;  // not scaled
constexpr double kFilterButtonBarCornerRadius = 12;  // not scaled: the button bar's bottom corners

// Any column count other than 2 gets the option grid's lengths, while the cell width still follows
// the real count.
const OptionGridStyle& gridStyle(int columns) { return columns == 2 ? kPresetGrid : kOptionGrid; }

} // namespace

BVDetailOrderFilterSelectView::BVDetailOrderFilterSelectView(int columns, QWidget* parent) : kit::View(parent), m_columns(columns) {
    setBackgroundColor(Qt::transparent);
    QPointer<BVDetailOrderFilterSelectView> weak(this);
    kit::Theme::bind(this, QStringLiteral("filterGrid"), [weak](int) {
        // The argument is the view's own m_groups: the shape compares equal, so no view is
        // rebuilt, and the assignment inside is a harmless self-assignment. Only texts and colours
        // are set again, which brings the cells to the new theme.
        if (weak) weak->setGroups(weak->m_groups);
    });
}

// Views are rebuilt only when the number of groups or the number of options in a group changes.
// Going from groups of 3 and 5 options to groups of 3 and 5 keeps every button; going to 3 and 6
// rebuilds both groups.
void BVDetailOrderFilterSelectView::setGroups(const QList<BVDetailOrderFilterModel>& groups) {
    // This must be worked out before m_groups is overwritten. The sizes are compared first because
    // std::equal, given only the start of the second list, would read past a shorter one.
    const bool sameShape = groups.size() == m_groups.size()
        && std::equal(groups.cbegin(), groups.cend(), m_groups.cbegin(),
                      [](const auto& a, const auto& b) { return a.values.size() == b.values.size(); });
    m_groups = groups;
    if (!sameShape) {
        // Deletion is deferred because this call may come from inside a tap handler of one of
        // these very buttons, which must outlive its own handler.
        for (kit::Label* header : std::as_const(m_headers)) header->deleteLater();
        for (const auto& row : std::as_const(m_buttons))
            for (kit::Button* button : row) button->deleteLater();
        m_headers.clear();
        m_buttons.clear();
        for (int g = 0; g < groups.size(); ++g) {
            auto* header = new kit::Label;
            header->setFont(appFont(scaledToWidth(kRecordFilterViews.headerFontSize), kit::FontWeight::Medium));
            kit::themeTextColor(header, GlobalPicker::themeTextPrimary());
            addSubview(header);
            m_headers.append(header);
            QList<kit::Button*> row;
            for (int k = 0; k < groups.at(g).values.size(); ++k) {
                auto* button = new kit::Button;
                button->titleLabel()->setFont(appFont(scaledToWidth(kRecordFilterViews.optionFontSize)));
                button->titleLabel()->setNumberOfLines(2);
                button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
                button->titleLabel()->setTextAlignment(kit::TextAlignment::Center);
                button->setCornerRadius(kOptionCornerRadius);
                button->setClipsToBounds(true);
                QPointer<BVDetailOrderFilterSelectView> weak(this);
                // The captured indexes stay right for the button's whole life, since a change of
                // shape replaces all buttons. The callback is read at the time of the tap, so it
                // may be set or changed after the grid is built.
                button->addAction(kit::ControlEvent::TouchUpInside, [weak, g, k] {
                    if (weak && weak->selectIndex) weak->selectIndex(g, k);
                });
                addSubview(button);
                row.append(button);
            }
            m_buttons.append(row);
        }
    }
    const int theme = kit::Theme::index();
    for (int g = 0; g < groups.size(); ++g) {
        m_headers[g]->setText(groups.at(g).title);
        for (int k = 0; k < groups.at(g).values.size(); ++k) {
            m_buttons[g][k]->setTitle(groups.at(g).values.at(k));
            // An index outside the group matches no option and so acts like -1.
            styleOption(m_buttons[g][k], k == groups.at(g).selectIndex, theme);
        }
    }
    // A header's height comes from its text, so a new title needs a layout pass even when the
    // views were reused.
    setNeedsLayout();
}

// Gives null for indexes outside the built grid. Don't keep the pointer across a setGroups() that
// changes the shape, as the button is then deleted.
kit::Button* BVDetailOrderFilterSelectView::optionButton(int group, int option) const {
    if (group < 0 || group >= m_buttons.size() || option < 0 || option >= m_buttons.at(group).size()) return nullptr;
    return m_buttons.at(group).at(option);
}

// Must stay in step with how layoutSubviews() advances y, or the panel's height no longer fits its
// cells.
double BVDetailOrderFilterSelectView::contentHeight() const {
    const OptionGridStyle& style = gridStyle(m_columns);
    double height = 0;
    for (const auto& group : m_groups) {
        // Division rounded up: 7 options in 3 columns give (7 + 2) / 3 = 3 rows, and an empty
        // group gives 0.
        const auto rows = (group.values.size() + m_columns - 1) / m_columns;
        // With a scale of 1, 7 options in three columns take 26 + 3 * 40 + 2 * 16 + 20 = 198; 6
        // presets in two columns take 38 + 3 * 40 + 2 * 10 = 178. The max keeps a group without
        // rows from subtracting a gap.
        height += scaledToWidth(style.headerHeight) + scaledToWidth(kRecordFilterViews.optionHeight) * rows
                  + scaledToWidth(style.spacing) * std::max<qsizetype>(0, rows - 1) + scaledToWidth(style.groupBottom);
    }
    return height;
}

void BVDetailOrderFilterSelectView::layoutSubviews() {
    const OptionGridStyle& style = gridStyle(m_columns);
    const double width = bounds().width();
    const bool rtl = isInterfaceRightToLeft();
    // Cells are given by their distance from the leading edge. The placer has the width and the
    // direction, so the column arithmetic below needs no right-to-left case.
    const kit::LeadingPlacer place{width, rtl};
    const double inset = scaledToWidth(kRecordFilterViews.gridSideInset);
    const double gap = scaledToWidth(style.spacing);
    const double itemHeight = scaledToWidth(kRecordFilterViews.optionHeight);
    // At a width of 375 and a scale of 1, three columns give (375 - 32 - 32) / 3 - 1, about 102.7.
    // A view not yet given a width would come out negative, hence the floor of 0.
    const double cell = std::max(0.0, (width - 2 * inset - gap * (m_columns - 1)) / m_columns - style.itemTrim);
    double y = 0;
    for (int g = 0; g < m_groups.size(); ++g) {
        kit::Label* header = m_headers[g];
        // Set here as well as at creation, so that text size and frames come from the same scale
        // on each pass.
        header->setFont(appFont(scaledToWidth(kRecordFilterViews.headerFontSize), kit::FontWeight::Medium));
        header->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
        // The frame has the same inset on both sides, so it needs no mirroring; only the text
        // alignment depends on the direction.
        header->setFrame({inset, y + scaledToWidth(style.titleTop), std::max(0.0, width - 2 * inset), header->intrinsicContentSize().height()});
        y += scaledToWidth(style.headerHeight);
        const qsizetype count = m_buttons.at(g).size();
        for (int k = 0; k < count; ++k) {
            const int column = k % m_columns;
            const int line = k / m_columns;
            m_buttons[g][k]->titleLabel()->setFont(appFont(scaledToWidth(kRecordFilterViews.optionFontSize)));
            // The design value is the total for both sides, so each side gets half.
            const double textInset = scaledToWidth(kRecordFilterViews.optionTextInset) / 2;
            m_buttons[g][k]->setContentEdgeInsets({0, textInset, 0, textInset});
            place(m_buttons[g][k], inset + column * (cell + gap), y + line * (itemHeight + gap), cell, itemHeight);
        }
        const qsizetype rows = (count + m_columns - 1) / m_columns;
        y += itemHeight * rows + gap * std::max<qsizetype>(0, rows - 1) + scaledToWidth(style.groupBottom);
    }
}

namespace {
constexpr double kOptionBarTopLine = 0.6;  // not scaled
} // namespace

BVDetailOrderFilterButtonView::BVDetailOrderFilterButtonView(QWidget* parent) : BVDetailOrderFilterButtonView(kOptionBarTopLine, parent) {}

// A topLine of 0 is kept as it is and turned into a hairline only at layout.
BVDetailOrderFilterButtonView::BVDetailOrderFilterButtonView(double topLine, QWidget* parent) : kit::View(parent), m_topLine(topLine) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    setCornerRadius(kFilterButtonBarCornerRadius);
    setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    m_resetButton = new kit::Button(sys::localized(QStringLiteral("重置")));
    m_resetButton->setTitleColor(GlobalPicker::inactiveGrey());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_vLine = new kit::View;
    m_hLine = new kit::View;
    for (kit::View* line : {m_vLine, m_hLine}) kit::themeBackgroundColor(line, GlobalPicker::themeLineFaint());
    for (kit::View* view : std::initializer_list<kit::View*>{m_resetButton, m_sureButton, m_vLine, m_hLine}) addSubview(view);
}

// Reset from the leading inset to the middle, confirm from the middle to the trailing inset, a
// hairline down the middle and one along the top.
void BVDetailOrderFilterButtonView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const double half = width / 2;
    const double inset = scaledToWidth(kRecordFilterViews.barSideInset);
    for (kit::Button* button : {m_resetButton, m_sureButton}) button->titleLabel()->setFont(appFont(scaledToWidth(kRecordFilterViews.barButtonFontSize)));
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    // With a width of 375 and a scale of 1, each button is 187.5 - 16 = 171.5 wide, and the two
    // meet at the middle.
    place(m_resetButton, inset, 0, std::max(0.0, half - inset), height);
    // Confirm sits at the bottom of the bar while reset fills its height: in a bar 60 high,
    // confirm starts at 16 and is 44 high.
    const double sure = std::min(height, scaledToWidth(kRecordFilterViews.confirmHeight));
    place(m_sureButton, half, height - sure, std::max(0.0, half - inset), sure);
    m_vLine->setFrame({half - hairlineWidth() / 2, 0, hairlineWidth(), height});
    m_hLine->setFrame({0, 0, width, m_topLine > 0 ? m_topLine : hairlineWidth()});
}

#include "moc_BVRecordFilterViews.cpp"
