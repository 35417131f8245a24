#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/controller/ViewController.h"
#include "rx/Fwd.h"
#include "sys/Event.h"

#include <QList>
#include <memory>
#include <utility>

namespace kit {
class TableView;
class View;
} // namespace kit
class BVRefreshHeader;
struct BVInstrumentPick;
struct BVMenuListOutput;

// One list page of the instrument menu: instrument rows with the page's instrument marked, a tap
// announcing the picked instrument ("productDetailSwitch"), the mark following
// "productDetailSelected", and the visible rows reported once scrolling settles and after each
// reload. Price updates touch one visible row, never while the list scrolls.
class BVTradeMenuListPage : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVTradeMenuListPage(QObject* parent = nullptr);
    ~BVTradeMenuListPage() override;

    QString productCode;
    QList<BVProductModel> dataSource;
    // What a tap on a row posts, with the row's instrument.
    sys::Event<BVInstrumentPick> switchNotification;

    kit::TableView* tableView();
    BVRefreshHeader* refreshHeader();
    // The rows shown now, in the table's order.
    QList<int> visibleRows() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Called when the list's view model should bind; the page reports visible rows through
    // reportVisibleRows() and scrollDidEnd().
    virtual void bindViewModel() = 0;
    // The empty-state title (localised), and how far the empty state sits below the middle.
    virtual QString emptyTitle() const = 0;
    virtual double emptyOffset() const;
    // Whether the empty state shows its picture above the title.
    virtual bool showsEmptyImage() const { return true; }
    // Whether the report after a reload says on the console whether the page was showing.
    virtual bool logsDelayedReport() const { return false; }
    // What the empty list shows in place of its title and picture (a failure with its retry); made
    // anew at each showing, owned by the empty state. None by default.
    virtual kit::View* emptyFailureView() { return nullptr; }
    void reloadEmptyState();

    void reloadAndReport();
    void updateCell(const std::pair<int, BVProductModel>& row);
    // The list's rows, reloads and row updates into the table.
    void bindRows(const BVMenuListOutput& output);
    // The pull-down header: its pull into `begin`; `ended` and every failure end it.
    void bindPullDown(const rx::Observer<rx::Unit>& begin, const rx::Driver<rx::Unit>& ended, const rx::Driver<rx::Error>& failures);
    rx::Observable<QList<int>> scrollDidEnd() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
