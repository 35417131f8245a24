/*
 * Shows one day's calendar entries as a list of releases, events or holidays, with the row kind
 * fixed at construction and read wherever the three differ. The setup registers that kind's cell
 * and makes the screen the list's data source and delegate. Loading binds the day and reload
 * streams to the view model and then asks for the first load. A list that arrives replaces m_list,
 * which the cell, size and tap callbacks work from. A tap turns the entry's id into a detail route
 * for the app's navigator.
 */
#include "home/calendar/days/BVCalendarDayScreens.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/device/BVClock.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/days/BVCalendarDataCell.h"
#include "home/calendar/days/BVCalendarDayCell.h"
#include "home/calendar/days/BVCalendarDayListViewModel.h"
#include "home/calendar/days/BVCalendarEventCell.h"
#include "home/calendar/days/BVCalendarHolidayCell.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of a day's list, scaled to the screen width where used.
struct CalendarDayListStyle {
    double side = 14;                // the rows from the list's sides
    double bottomInset = 16;         // under the last row
    double estimatedRowHeight = 120; // a release row before it is measured
};
constexpr CalendarDayListStyle kCalendarDayList{};

} // namespace

QString calendarDetailRoute(const QString& id) {
    // Percent-encoding keeps an id with reserved characters inside the one query value: "a&b"
    // becomes "a%26b". The encoded bytes are plain ASCII, so reading them as Latin-1 loses
    // nothing.
    return QStringLiteral("bv://calendar/detail?a=") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

BVCalendarDayListScreenCore::BVCalendarDayListScreenCore(Row row, QObject* parent) : BVBaseCollectionControllerCore(parent), m_row(row) {}
BVCalendarDayListScreenCore::~BVCalendarDayListScreenCore() = default;

void BVCalendarDayListScreenCore::setupUI() {
    xNavBar()->setHidden(true);
    kit::CollectionView* list = collectionView();
    // Only this page's cell class is registered, under the identifier cellForItem dequeues by. The
    // two switches must stay in step, as the casts over there are unchecked.
    switch (m_row) {
    case Row::data:
        list->registerCell<BVCalendarDataCell>(BVCalendarDataCell::reuseIdentifier);
        remeasureRows();
        break;
    case Row::event: list->registerCell<BVCalendarEventCell>(BVCalendarEventCell::reuseIdentifier); break;
    case Row::holiday: list->registerCell<BVCalendarHolidayCell>(BVCalendarHolidayCell::reuseIdentifier); break;
    }
    list->setDataSource(this);
    list->setCollectionDelegate(this);
    view()->addSubview(list);
    list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// Release rows size themselves (a long title in any language grows its row). The layout keeps
// what it measured by index path, so every new list is measured afresh.
void BVCalendarDayListScreenCore::remeasureRows() {
    // Event and holiday rows get a fixed size from sizeForItem, so they need no estimate.
    if (m_row != Row::data) return;
    kit::CollectionView* list = collectionView();
    // The list has no width until it is laid out; the screen's width stands in until then.
    const double width = list->bounds().width() > 0 ? list->bounds().width() : screenWidth();
    // The estimate is as wide as the list less both side margins: at a scale of 1, a width of 375
    // gives 375 - 28 = 347. The floor of 1 keeps it positive in a very narrow list, and a layout
    // of another class is left alone.
    if (auto* flow = dynamic_cast<kit::CollectionViewFlowLayout*>(list->collectionViewLayout()))
        flow->setEstimatedItemSize({std::max(1.0, width - scaledToWidth(2 * kCalendarDayList.side)), scaledToWidth(kCalendarDayList.estimatedRowHeight)});
}

void BVCalendarDayListScreenCore::viewDidLoad() {
    BVBaseCollectionControllerCore::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // A page that was given no day starts at the current moment, so the dereferences below have a
    // relay to work on. The view model is handed this relay's stream here, so a relay put in its
    // place later would not be the one it follows.
    if (!currentDate) currentDate.emplace(QDateTime::currentDateTime());
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The callbacks hold a QPointer, which turns null once the screen is destroyed, so a late
    // emission does nothing.
    QPointer<BVCalendarDayListScreenCore> weak(this);
    BVCalendarDayListViewModel& vm = dayViewModel();
    rx::PublishSubject<rx::Unit> getData;
    const auto out = vm.transform({currentDate->asObservable(), reloadTrigger.asObservable(), getData.asObservable()});
    bag.insert(out.list.drive([weak](const QList<BVCalendarDataModel>& list) {
        if (!weak) return;
        // The entries are stored before the reload, because the reload makes the list ask for its
        // count and cells, and both come from m_list.
        weak->m_list = list;
        weak->remeasureRows();
        // The content's top rests at minus the top inset: with an inset of 20 the offset is -20,
        // while 0 would leave the first 20 units scrolled past the inset.
        weak->collectionView()->setContentOffset({0, -weak->collectionView()->contentInset().top});
        weak->collectionView()->reloadData();
    }));
    bag.insert(vm.hudLoading.asDriver().drive([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }));
    // The blocking overlay stands while a new day loads.
    bag.insert(BVProgressHUD::loadingBinder(vm.dateLoading.asDriver().asObservable().distinctUntilChanged()));
    // A publish subject does not replay, so the first request goes out only once transform has the
    // stream and the outputs are bound. Sent any earlier, it would reach nobody.
    getData.onNext(rx::Unit{});
}

void BVCalendarDayListScreenCore::viewDidLayoutSubviews() {
    BVBaseCollectionControllerCore::viewDidLayoutSubviews();
    keepClearOfTabBar();
}

kit::CollectionViewCell* BVCalendarDayListScreenCore::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    const BVCalendarDataModel& model = m_list.at(path.item());
    // The time comes from the reminder manager's clock and is read afresh for each cell, so a row
    // reused later is judged by the time of its reuse. Holiday rows take no time.
    const qint64 now = BVCalendarManager::shared().clock().secondsSinceEpoch();
    BVCalendarDayCell* cell = nullptr;
    switch (m_row) {
    case Row::data: {
        auto* row = static_cast<BVCalendarDataCell*>(view->dequeueReusableCell(BVCalendarDataCell::reuseIdentifier, path));
        row->configure(model, now);
        cell = row;
        break;
    }
    case Row::event: {
        auto* row = static_cast<BVCalendarEventCell*>(view->dequeueReusableCell(BVCalendarEventCell::reuseIdentifier, path));
        row->configure(model, now);
        cell = row;
        break;
    }
    case Row::holiday: {
        auto* row = static_cast<BVCalendarHolidayCell*>(view->dequeueReusableCell(BVCalendarHolidayCell::reuseIdentifier, path));
        row->configure(model);
        cell = row;
        break;
    }
    }
    // The position is given along with the count, since a row can't tell from its own entry
    // whether it is the first or the last of the card.
    cell->placeInCard(path.item(), int(m_list.size()));
    return cell;
}

void BVCalendarDayListScreenCore::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    view->deselectItem(path, false);
    // A path beyond the current list is dropped: with 3 entries, item 3 opens nothing.
    if (path.item() >= m_list.size()) return;
    appNavigator().open(calendarDetailRoute(QString::number(m_list.at(path.item()).id)), navigationController());
}

void BVCalendarDayListScreenCore::scrollViewDidScroll(kit::ScrollView* view) {
    // Calling an empty std::function throws, so a page without a listener is checked for here.
    if (listViewDidScrollCallback) listViewDidScrollCallback(view);
}

std::optional<QSizeF> BVCalendarDayListScreenCore::sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath) {
    // The same margin is taken off twice as insetForSection puts on the left and right; change
    // both together, or rows no longer fill the space between the insets.
    const double width = view->width() - scaledToWidth(2 * kCalendarDayList.side);
    switch (m_row) {
    // No size here leaves a release row to the layout, which starts from the estimate set in
    // remeasureRows.
    case Row::data: return std::nullopt;
    case Row::event: return QSizeF(width, BVCalendarEventCell::rowHeight());
    case Row::holiday: return QSizeF(width, BVCalendarHolidayCell::rowHeight());
    }
    return std::nullopt;
}

std::optional<kit::Insets> BVCalendarDayListScreenCore::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kCalendarDayList.side);
    return kit::Insets{0, side, scaledToWidth(kCalendarDayList.bottomInset), side};
}

#include "moc_BVCalendarDayScreens.cpp"
