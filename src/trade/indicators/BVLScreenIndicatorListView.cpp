#include "trade/indicators/BVLScreenIndicatorListView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVLScreenIndicatorDisplayCell.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of a display page list, scaled to the screen width where used.
struct IndicatorListStyle {
    double reservedHeight = 144;  // taken from the screen's height before it is shared by the rows
};
constexpr IndicatorListStyle kIndicatorList;

// Unscaled: the list's corners and the rows the rest of the screen's height is shared by.
constexpr double kIndicatorListRadius = 14;
constexpr int kIndicatorListRowsPerScreen = 5;

} // namespace

BVLScreenIndicatorListView::BVLScreenIndicatorListView(BVIndicatorOrderModel& model, int group, QWidget* parent)
    : kit::View(parent), m_model(model), m_group(group), m_showTableView(BVIndicatorLandscape::plainTable(this, this)) {
    setCornerRadius(kIndicatorListRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillIndicatorPlate());
    const QString id = reuseIdentifier();
    m_showTableView->registerCell(id, [id] { return new BVLScreenIndicatorDisplayCell(id); });
    m_showTableView->setReorderingEnabled(true);
    m_showTableView->setReorderGripWidth(BVLScreenIndicatorDisplayCell::kReorderGripWidth);  // drags by its handle at once
    addSubview(m_showTableView);
}

BVLScreenIndicatorListView::~BVLScreenIndicatorListView() { detachTable(m_showTableView); }

void BVLScreenIndicatorListView::reloadList() {
    m_model.reload();
    m_showTableView->reloadData();
}

int BVLScreenIndicatorListView::numberOfRows(kit::TableView*, int) { return int(m_model.list().value(m_group).size()); }

kit::TableViewCell* BVLScreenIndicatorListView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVLScreenIndicatorDisplayCell*>(table->dequeueReusableCell(reuseIdentifier(), path));
    const QString name = m_model.list()[m_group][path.row];
    cell->setKey(name, m_model.isOn(name));
    BVIndicatorOrderModel* model = &m_model;
    cell->stateSwitchAction = [model](const QString& key, bool on) { model->setOn(key, on); };
    return cell;
}

void BVLScreenIndicatorListView::moveRow(kit::TableView* table, kit::IndexPath from, kit::IndexPath to) {
    if (!m_model.move(m_group, from.row, m_group, to.row)) table->reloadData();
}

QString BVLScreenIndicatorListView::reuseIdentifier() const {
    return m_group == 0 ? QStringLiteral("MainDisplayCell") : QStringLiteral("SecondaryDisplayCell");
}

std::optional<double> BVLScreenIndicatorListView::heightForRow(kit::TableView*, kit::IndexPath) {
    return (screenHeight() - scaledToWidth(kIndicatorList.reservedHeight)) / kIndicatorListRowsPerScreen;
}

#include "moc_BVLScreenIndicatorListView.cpp"
