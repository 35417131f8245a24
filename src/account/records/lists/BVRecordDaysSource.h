#pragma once

#include "account/records/lists/BVRecordFilterButtonView.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "account/records/lists/BVRecordPageParts.h"
#include "base/recordfilter/BVDetailTimeRange.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "rx/Fwd.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

class BVBaseCollectionControllerCore;
namespace kit {
class CollectionView;
class ScrollView;
} // namespace kit

// Whether the days of `after` lay out as those of `before`: as many, each as open, of the same
// date and with as many orders, so that every card keeps its place and size.
template <class Day>
bool sameDayShapes(const QList<Day>& before, const QList<Day>& after) {
    if (before.size() != after.size()) return false;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (before[i].isSelect != after[i].isSelect || before[i].date != after[i].date || before[i].list.size() != after[i].list.size())
            return false;
    return true;
}

// The list side that the deposit and withdrawal records pages share: the days of orders as cards
// (a day's orders under it when it is open), 14 from the sides, one spacing between them; a tap
// on a day hands its place on. The page says how many days each section has and what each day
// is; the inputs of its view model are the subjects here.
class BVRecordDaysSource : public kit::CollectionViewDataSource, public kit::CollectionViewDelegateFlowLayout {
public:
    explicit BVRecordDaysSource(double bottomInset) : m_bottomInset(bottomInset) {}
    ~BVRecordDaysSource() override;

    // Builds the page into `screen`: no bar, the page background, `emptyTitle` for no days, the
    // list showing the days through this source (its cards registered under `cellId`) and the parts
    // above it; the date range and the status go to `queryTime` and `queryState`, a channel (when
    // `channel` is given, with its button) to `channel`.
    void build(BVBaseCollectionControllerCore* screen, BVRecordFilterButtonDelegate* delegate, const QString& emptyTitle,
               const QString& cellId, const QString& totalTitle, BVRecordOptionFilterView::Kind stateKind,
               std::function<void(const QString&)> channel = {});
    // Binds the total of the period and the loading cover over `screen`'s view.
    void bindTotal(BVBaseCollectionControllerCore* screen, const rx::Observable<QString>& total, const rx::Observable<bool>& loading);
    void toggleTimeFilter(bool animated);
    void toggleOrderFilter(bool animated);
    QObject* otherScrollViewObject() const;
    void setOtherScrollViewObject(QObject* scrollView);
    // (open, order count) of the day at `path`; closed and empty for a place outside the list.
    virtual std::pair<bool, qsizetype> day(kit::IndexPath path) const = 0;
    // The scroll view a card's swipe waits for: the pager's when there is one, else the list.
    kit::ScrollView* swipeHost() const;

    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    void didSelectItem(kit::CollectionView* view, kit::IndexPath path) override;

    QPointer<kit::CollectionView> list;
    QPointer<kit::ScrollView> otherScrollView;
    BVRecordPageParts parts;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<std::pair<int, int>> deleteItem;
    rx::PublishSubject<std::pair<int, int>> itemSelected;  // (section, item) of the tapped day
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    rx::PublishSubject<QString> queryState;

private:
    double m_bottomInset;
};
