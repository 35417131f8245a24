/*
 * Shows the stored indicator order as a table, one section for each inner list, and highlights the
 * rows whose name equals m_selectKey. A tap scrolls the row to the middle and goes through pick,
 * which stores the name, reloads the table so that the cells are configured anew, and then calls
 * indicatorDidSelect. A settings notification replaces m_list and reloads, but leaves the key
 * alone. As the pick is held by name and not by position, the highlight follows an indicator that
 * has moved to another row.
 */
#include "trade/indicators/BVLandscapeScreenSwitchView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/palette/TextColors.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/keys/BVTradeNotificationNames.h"
#include "trade/palette/TradePalette.h"

#include <QPointer>

namespace {

// Design lengths of the indicator list and its rows, scaled to the screen width where used.
struct LandscapeSwitchStyle {
    double fontSize = 10;              // the names and the group titles
    double textInset = 6;              // the names, titles and separators from the leading edge
    double headerHeight = 24;
    double listReservedHeight = 92;    // taken from the screen's height before it is shared by the rows
};
constexpr LandscapeSwitchStyle kLandscapeSwitch;

// Unscaled: the rows the rest of the screen's height is shared by, and the groups' near-zero footer.
constexpr int kLandscapeSwitchRowsPerScreen = 9;
constexpr double kLandscapeSwitchFooterHeight = 0.01;

// A row of the indicator list: the name, and the highlight of the picked one.
class LandscapeSwitchCell : public kit::TableViewCell {
public:
    explicit LandscapeSwitchCell(const QString& id) : kit::TableViewCell(id), m_selectView(new kit::View), m_label(new kit::Label) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        setBackgroundColor(Qt::transparent);
        m_lineView = BVIndicatorLandscape::hairline();
        m_selectView->setBackgroundColor(GlobalPicker::indicatorRowSelected());
        // The order matters: the highlight fills the whole cell, so the label is added after it to
        // be drawn on top.
        for (kit::View* v : {m_lineView, m_selectView, static_cast<kit::View*>(m_label)}) contentView()->addSubview(v);
    }
    // Cells are reused, so both states set everything the other one may have left behind: line,
    // highlight and text colour.
    void configure(const QString& title, bool picked) {
        m_label->setText(title);
        m_lineView->setHidden(picked);
        m_selectView->setHidden(!picked);
        if (picked) {
            // The idle colour is bound to the theme. Without dropping that binding first, the next
            // theme change would paint the picked name in the idle colour again.
            kit::Theme::unbind(m_label, QStringLiteral("textColor"));
            m_label->setTextColor(GlobalPicker::themeBlueColor());
        } else {
            kit::themeTextColor(m_label, GlobalPicker::themeTextIndicatorIdle());
        }
        // The label's frame comes from the width of its text, so a new name needs a new layout
        // pass even when the cell keeps its size.
        setNeedsLayout();
    }

protected:
    void layoutSubviews() override {
        kit::TableViewCell::layoutSubviews();
        const QRectF b = bounds();
        m_selectView->setFrame(b);
        const double hairline = 1.0 / ChartScreen::scale();
        m_lineView->setFrame(QRectF(scaledToWidth(kLandscapeSwitch.textInset), b.height() - hairline, b.width(), hairline));
        // The font is set before the label is measured, since the size on the next line depends on
        // it.
        m_label->setFont(appFont(scaledToWidth(kLandscapeSwitch.fontSize)));
        const QSizeF size = m_label->intrinsicContentSize();
        m_label->setFrame(QRectF(scaledToWidth(kLandscapeSwitch.textInset), (b.height() - size.height()) / 2, size.width(), size.height()));
        if (isInterfaceRightToLeft()) mirrorSubviews(contentView(), b.width());
    }

private:
    kit::View* m_lineView = nullptr;
    kit::View* m_selectView;
    kit::Label* m_label;
};

} // namespace

BVLandscapeScreenSwitchView::BVLandscapeScreenSwitchView(QWidget* parent)
    : kit::View(parent), m_list(BVUserDefaults::indicatorOrder()), m_showTableView(BVIndicatorLandscape::plainTable(this, this)) {
    setBackgroundColor(Qt::transparent);
    // The pick starts on the first main-chart name; none while the stored order has none.
    if (!m_list.isEmpty() && !m_list.first().isEmpty()) m_selectKey = m_list.first().first();
    m_showTableView->setShowsVerticalScrollIndicator(false);
    m_showTableView->setBounces(false);
    // cellForRow casts whatever is dequeued under this identifier to LandscapeSwitchCell, so the
    // identifier and the class made here must change together with that cast.
    m_showTableView->registerCell(QStringLiteral("Cell"), [] { return new LandscapeSwitchCell(QStringLiteral("Cell")); });
    // The list sits on the same plate as the display page's lists.
    kit::themeBackgroundColor(m_showTableView, GlobalPicker::themeFillIndicatorPlate());
    addSubview(m_showTableView);
    // The observer holds a weak pointer and is registered with the view's dispose bag, so a
    // notification that still arrives once the view is gone finds null and returns.
    QPointer<BVLandscapeScreenSwitchView> self(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::kLineIndicatorSettUpdate,
        [self](const sys::Notification&) {
            if (!self) return;
            // The pick is not checked against the new order. If its name has dropped out, no row
            // is highlighted, yet selectKey() still returns it.
            self->m_list = BVUserDefaults::indicatorOrder();
            self->m_showTableView->reloadData();
        },
        objectDisposeBag(this));
}

// The table was built with this view as its data source and delegate, so it is detached here,
// while m_list still exists to answer it.
BVLandscapeScreenSwitchView::~BVLandscapeScreenSwitchView() { detachTable(m_showTableView); }

// Accepts a name that is not in the list, which then highlights nothing, and does not skip a
// repeated pick: the table reloads and the callback runs again. The callback comes last, so
// selectKey() already gives the new name inside it.
void BVLandscapeScreenSwitchView::pick(const QString& key) {
    m_selectKey = key;
    m_showTableView->reloadData();
    if (indicatorDidSelect) indicatorDidSelect(key);
}

int BVLandscapeScreenSwitchView::numberOfSections(kit::TableView*) { return int(m_list.size()); }
// value() yields an empty list for a section out of range, hence 0 rows. cellForRow and
// didSelectRow index directly and rely on paths that match these counts.
int BVLandscapeScreenSwitchView::numberOfRows(kit::TableView*, int section) { return int(m_list.value(section).size()); }

kit::TableViewCell* BVLandscapeScreenSwitchView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<LandscapeSwitchCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    const QString& name = m_list[path.section][path.row];
    // Comparing names means that a name listed in both groups is highlighted in both.
    cell->configure(name, name == m_selectKey);
    return cell;
}

std::optional<double> BVLandscapeScreenSwitchView::heightForRow(kit::TableView*, kit::IndexPath) {
    // Taken from the screen and not from this view's bounds. With a scaling factor of 1, a screen
    // 390 high gives (390 - 92) / 9, about 33.1 for each row.
    return (screenHeight() - scaledToWidth(kLandscapeSwitch.listReservedHeight)) / kLandscapeSwitchRowsPerScreen;
}
std::optional<double> BVLandscapeScreenSwitchView::heightForHeader(kit::TableView*, int) { return scaledToWidth(kLandscapeSwitch.headerHeight); }
std::optional<double> BVLandscapeScreenSwitchView::heightForFooter(kit::TableView*, int) { return kLandscapeSwitchFooterHeight; }

// Section 0 gets the main-chart title and any later section the other one. The label is centred by
// the design header height, the same value heightForHeader returns, because the new header has no
// size of its own yet.
kit::View* BVLandscapeScreenSwitchView::viewForHeader(kit::TableView*, int section) {
    auto* header = new kit::View;
    auto* label = new kit::Label(sys::localized(section == 0 ? QStringLiteral("主图指标") : QStringLiteral("幅图指标")));
    label->setFont(appFont(scaledToWidth(kLandscapeSwitch.fontSize)));
    kit::themeTextColor(label, GlobalPicker::themeTextCaption());
    header->addSubview(label);
    const QSizeF size = label->intrinsicContentSize();
    label->setFrame(QRectF(scaledToWidth(kLandscapeSwitch.textInset), (scaledToWidth(kLandscapeSwitch.headerHeight) - size.height()) / 2, size.width(), size.height()));
    return header;
}

void BVLandscapeScreenSwitchView::didSelectRow(kit::TableView* table, kit::IndexPath path) {
    // The scroll comes before pick, whose callback runs the owner's code and may change what is
    // shown.
    table->scrollToRow(path, kit::ScrollPosition::Middle, true);
    pick(m_list[path.section][path.row]);
}

#include "moc_BVLandscapeScreenSwitchView.cpp"
