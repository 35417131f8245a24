#include "base/screen/BVBaseTableViewController.h"

#include "base/alert/BVErrorView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QApplication>
#include <QPointer>

namespace {
const BVBaseListController::Defaults tableDefaults{QStringLiteral("加载失败"), QStringLiteral("bv_empty_lt"),
                                                   QStringLiteral("bv_empty"), 12};
} // namespace

BVBaseTableControllerCore::BVBaseTableControllerCore(QObject* parent) : BVBaseListController(tableDefaults, parent) {}

BVBaseTableControllerCore::~BVBaseTableControllerCore() = default;

kit::TableView* BVBaseTableControllerCore::tableView() {
    if (!m_tableView) {
        m_tableView = new kit::TableView(kit::TableStyle::Plain);
        kit::themeBackgroundColor(m_tableView, GlobalPicker::themeBackgroundPage());
        // An empty table can still be pulled to refresh.
        m_tableView->setAlwaysBounceVertical(true);
        prepareList(m_tableView);
    }
    return m_tableView;
}

kit::ScrollView* BVBaseTableControllerCore::listView() { return tableView(); }

int BVBaseTableControllerCore::itemCount() {
    kit::TableView* table = tableView();
    int rows = 0;
    for (int s = 0; s < table->numberOfSections(); ++s) rows += table->numberOfRows(s);
    return rows;
}

kit::View* BVBaseTableControllerCore::emptyCustomView(kit::ScrollView*) {
    if (!showsFailure()) return nullptr;
    const rx::PublishSubject<rx::Unit> taps = didTapEmptyView;
    BVListErrorView* failure = BVListErrorView::make([taps] { taps.onNext(rx::Unit{}); });
    failure->setBackgroundColor(Qt::transparent);
    return failure;
}

void BVBaseTableControllerCore::emptyStateTapped(kit::ScrollView*, kit::View*) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && isViewLoaded() && view()->isAncestorOf(focused)) focused->clearFocus();
}

#include "moc_BVBaseTableViewController.cpp"
