#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/calendar/BVCalendarDataModel.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "rx/BehaviorRelay.h"

#include <QDateTime>
#include <functional>
#include <optional>

class BVCalendarDayListViewModel;

// What the three day pages share: one rounded card of rows for the day of the strip's
// `currentDate` (set by the tab before the page loads), a tap opening the entry's detail by route,
// the inline cover over first loads and the blocking overlay over a change of day.
class BVCalendarDayListScreenCore : public BVBaseCollectionControllerCore,
                                    public kit::CollectionViewDataSource,
                                    public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    enum class Row { data, event, holiday };
    ~BVCalendarDayListScreenCore() override;

    std::optional<rx::BehaviorRelay<QDateTime>> currentDate;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    const QList<BVCalendarDataModel>& list() const { return m_list; }

    int numberOfItems(kit::CollectionView*, int) override { return int(m_list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView* view, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView* view) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }

protected:
    BVCalendarDayListScreenCore(Row row, QObject* parent);
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    virtual BVCalendarDayListViewModel& dayViewModel() = 0;

private:
    void remeasureRows();
    Row m_row;
    QList<BVCalendarDataModel> m_list;
};

// The detail route of a calendar entry.
QString calendarDetailRoute(const QString& id);
