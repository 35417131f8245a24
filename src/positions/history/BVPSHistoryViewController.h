#pragma once

#include "base/recordfilter/BVDetailTimeRange.h"
#include "base/screen/BVBaseCollectionController.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "positions/history/BVPSHistoryHeaderView.h"
#include "rx/Observable.h"

#include <QList>
#include <functional>
#include <optional>

class BVPSHistoryViewModel;
class BVDetailBreedFilterView;
class BVPSHistoryOrderFilterView;
class BVPSHistoryTimeFilterView;
class BVRecordFilterState;
namespace kit {
class ContextMenuOverlay;
class ScrollView;
} // namespace kit

// The history page of the positions tab: the filter bar with its drop-down panels over a paged
// list of closed positions and cancelled orders. A tap opens a record's detail; a long press on a
// cancelled record offers to delete it.
class BVPSHistoryViewController : public BVBaseCollectionController<BVPSHistoryViewModel>,
                                  public BVRecordTimeOrderBarDelegate {
    Q_OBJECT
public:
    explicit BVPSHistoryViewController(QObject* parent = nullptr);
    ~BVPSHistoryViewController() override;

    // Set by the owner before the view loads: each list replaces the shown one.
    std::optional<rx::Observable<QList<BVPSPositionItemModel>>> resetHistoryList;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    std::function<void()> constrainToTop;
    // The filters the user confirmed here.
    rx::Observable<BVDetailTimeRange> queryTime() const;
    rx::Observable<std::pair<QString, QString>> queryOrder() const;
    rx::Observable<QString> queryBreed() const;

    BVPSHistoryHeaderView* headerView() const;
    BVPSHistoryTimeFilterView* timeFilter() const;
    BVPSHistoryOrderFilterView* orderFilter() const;
    BVDetailBreedFilterView* breedFilter() const;
    BVRecordFilterState* currentState() const;
    const QList<BVPSPositionItemModel>& listData() const;

    void toggleTimeFilter(bool animated);
    void toggleOrderFilter(bool animated);
    void toggleBreedFilter(bool animated);
    // A long press on the row at `index`: the delete menu of a cancelled record.
    kit::ContextMenuOverlay* showRowMenu(int index);
    void selectRow(int index);

    void timeButtonTapped(bool animated) override { toggleTimeFilter(animated); }
    void orderButtonTapped(bool animated) override { toggleOrderFilter(animated); }
    void breedButtonTapped(bool animated) override { toggleBreedFilter(animated); }

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    void toggle(BVRecordFilterState* panel, bool animated);
    void bindViewModel();
    std::unique_ptr<Private> d;
};
