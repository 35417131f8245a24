/*
 * Shows a stored list of texts in a table, one per row. `storedLines` reads and checks the list,
 * `m_list` keeps the copy that the data source methods answer from, and `refresh` replaces that
 * copy when the header is pulled. Table and header exist only after `viewDidLoad`, so `refresh`
 * must not run earlier.
 */
#include "shell/ui/BVPingShowViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/text/Label.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "shell/ui/BVPingShowCell.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {
const QString kCell = QStringLiteral("Cell");
const QString kPingKey = QStringLiteral("PingKey");
} // namespace

BVPingShowViewController::BVPingShowViewController(QObject* parent) : BaseViewController(parent) {}

BVPingShowViewController::~BVPingShowViewController() = default;

QStringList BVPingShowViewController::storedLines() {
    const QVariant stored = sys::UserDefaults::standard().object(kPingKey);
    // Either list type is accepted; another type, or an invalid variant, counts as no lines.
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList) return {};
    QStringList lines;
    for (const QVariant& line : stored.toList()) {
        // One element that is not a string discards the whole list, including lines already read.
        if (line.typeId() != QMetaType::QString) return {};
        // Prepending reverses the order: stored a, b, c comes back as c, b, a.
        lines.prepend(line.toString());
    }
    return lines;
}

void BVPingShowViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("行情日志记录")));
    // Filled before the table gets its data source, so the first load already finds the rows.
    m_list = storedLines();

    m_table = new kit::TableView(kit::TableStyle::Plain);
    kit::themeBackgroundColor(m_table, GlobalPicker::themeBackgroundPage());
    m_table->registerCell<BVPingShowCell>(kCell);
    m_table->setRowHeight(kit::TableView::automaticDimension);
    m_table->setEstimatedRowHeight(48);
    m_table->setDataSource(this);
    view()->addSubview(m_table);

    m_header = new BVRefreshHeader;
    m_header->attach(m_table);
    // The guarded pointer turns null once the controller is destroyed, which makes a late callback
    // harmless.
    QPointer<BVPingShowViewController> self(this);
    m_header->setRefreshingCallback([self] {
        if (self) self->refresh();
    });
}

void BVPingShowViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const double top = navigationBarTotalHeight();
    const QRectF bounds = view()->bounds();
    // The table starts under the navigation bar and loses that height: with a bar of 88 in a view
    // of 800 it is 712 high.
    m_table->setFrame({0, top, bounds.width(), bounds.height() - top});
}

void BVPingShowViewController::refresh() {
    // The list must change before `reloadData`, as row count and texts are taken from it.
    m_list = storedLines();
    m_table->reloadData();
    m_header->endRefreshing();
}

int BVPingShowViewController::numberOfRows(kit::TableView*, int) { return static_cast<int>(m_list.size()); }

kit::TableViewCell* BVPingShowViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    // The cast holds because `kCell` is registered with `BVPingShowCell` in `viewDidLoad`.
    auto* cell = static_cast<BVPingShowCell*>(table->dequeueReusableCell(kCell, path));
    // Set on each call, since a reused cell still carries another row's text; `value` gives an
    // empty string for a row outside the list.
    cell->titleLabel()->setText(m_list.value(path.row));
    return cell;
}

#include "moc_BVPingShowViewController.cpp"
