#include "positions/list/BVPSPositionsViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/anim/Animate.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/list/BVPSCardList.h"
#include "positions/list/BVPSPositionsCell.h"
#include "positions/list/BVPSPositionsOneCell.h"
#include "positions/list/BVPSPositionViewModel.h"
#include "positions/list/BVPositionStateViews.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "positions/keys/BVPositionsNotificationNames.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the positions list, scaled to the screen width where used.
struct PSPositionsListStyle {
    double lineSpacing = 10;
    double sheetEmptyFont = Design::bodyFont;
    double listEmptyFont = Design::captionFont; // in the fold-out, and on the tab
    double tabEmptyCut = 56;        // the tab's own empty card: the screen's height less this and the bar
};
constexpr PSPositionsListStyle kPSPositionsList{};

// Unscaled: the empty notice's offset and the gap between its picture and its title, on the sheet's
// page and in the fold-out.
constexpr double kPositionsSheetEmptyOffset = -90;
constexpr double kPositionsSheetEmptySpacing = 12;
constexpr double kPositionsFoldOutEmptySpacing = 6;

const QString kOneCellId = QStringLiteral("OneCell");
const QString kGroupCellId = QStringLiteral("Cell");

QString foldKey(const BVPSPositionModel& group) { return group.futureId + QLatin1Char('|') + group.orderType; }
} // namespace

struct BVPSPositionsViewController::Private : BVPSCardList {
    BVPSPositionsViewController* page = nullptr;
    std::unique_ptr<BVPSPositionViewModel> viewModel;
    BVPositionsStore* positions = nullptr;
    QList<BVPSPositionModel> dataList;
    QSet<QString> unfolded;
    rx::PublishSubject<BVPSGroupKey> closeGroupTrigger;
    rx::PublishSubject<QString> closeTrigger;

    int numberOfItems(kit::CollectionView*, int) override { return int(dataList.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        if (path.item() < 0 || path.item() >= dataList.size()) return view->dequeueReusableCell(kOneCellId, path);
        const BVPSPositionModel& group = dataList.at(path.item());
        const BVPSGroupKey key = BVPSGroupKey::of(group);
        if (group.list.size() == 1) {
            auto* cell = static_cast<BVPSPositionsOneCell*>(view->dequeueReusableCell(kOneCellId, path));
            if (inFoldOut()) kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundPage());
            cell->configure(group);
            const QString ordersn = group.list.first().ordersn;
            cell->onClose = [this, ordersn] { closeTrigger.onNext(ordersn); };
            return cell;
        }
        auto* cell = static_cast<BVPSPositionsCell*>(view->dequeueReusableCell(kGroupCellId, path));
        if (inFoldOut()) kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundPage());
        cell->setUnfolded(unfolded.contains(foldKey(group)));
        cell->configure(group);
        cell->onCloseGroup = [this, key] { closeGroupTrigger.onNext(key); };
        cell->onCloseItem = [this](const QString& ordersn) { closeTrigger.onNext(ordersn); };
        cell->onSelectItem = [this, key](int row) { selectRow(key, row); };
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override {
        if (path.item() < 0 || path.item() >= dataList.size()) return QSizeF(0, 0);
        const BVPSPositionModel& group = dataList.at(path.item());
        return QSizeF(cardWidth(), positionCardHeight(group, unfolded.contains(foldKey(group))));
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kPSPositionsList.lineSpacing);
    }
    bool forInstrument() const { return !page->quoteCode.isEmpty(); }
    bool onSheet() const { return page->instrumentPlace == BVPSPositionsViewController::InstrumentPlace::sheetPage; }
    // The fold-out under the bottom bar: its list on the bar's colour, the cards on the page's.
    bool inFoldOut() const { return forInstrument() && !onSheet(); }
    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        kit::TextAttributes attributes;
        attributes.font = appFont(scaledToWidth(onSheet() ? kPSPositionsList.sheetEmptyFont : kPSPositionsList.listEmptyFont), kit::FontWeight::Medium);
        attributes.color = GlobalPicker::emptyTextGrey();
        return kit::AttributedText(sys::localized(QStringLiteral("当前无持仓")), attributes);
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
    }
    double emptySpacing(kit::ScrollView*) override { return onSheet() ? kPositionsSheetEmptySpacing : kPositionsFoldOutEmptySpacing; }
    kit::View* emptyCustomView(kit::ScrollView*) override {
        if (forInstrument()) return nullptr;
        auto* empty = new BVPositionEmptyView;
        empty->tipLabel()->setText(sys::localized(QStringLiteral("当前无持仓")));
        empty->setFrame({0, 0, cardWidth(), screenHeight() - scaledToWidth(kPSPositionsList.tabEmptyCut) - navigationBarTotalHeight()});
        return empty;
    }
    double emptyVerticalOffset(kit::ScrollView*) override {
        if (!forInstrument()) return 0;
        return onSheet() ? kPositionsSheetEmptyOffset : 0;
    }

    // An order row of a group: marks it seen in the store, then opens it.
    void selectRow(const BVPSGroupKey& key, int row) {
        QList<BVPSPositionModel> groups = positions->positionList().value();
        QString ordersn;
        for (BVPSPositionModel& group : groups) {
            if (!(BVPSGroupKey::of(group) == key) || row < 0 || row >= group.list.size()) continue;
            ordersn = group.list.at(row).ordersn;
            if (group.list.at(row).isNew == QLatin1String("1")) {
                group.list[row].isNew = QStringLiteral("0");
                group.isNew = std::any_of(group.list.cbegin(), group.list.cend(),
                                          [](const BVPSPositionItemModel& item) { return item.isNew == QLatin1String("1"); });
                positions->positionList().accept(groups);
            }
            break;
        }
        if (ordersn.isEmpty()) {
            for (const BVPSPositionModel& group : dataList)
                if (BVPSGroupKey::of(group) == key && row >= 0 && row < group.list.size()) ordersn = group.list.at(row).ordersn;
        }
        if (!ordersn.isEmpty()) page->openOrder(ordersn);
    }
};

BVPSPositionsViewController::BVPSPositionsViewController(QObject* parent)
    : BVPSPositionsViewController(BVPositionsServices::live(), parent) {}

BVPSPositionsViewController::BVPSPositionsViewController(const BVPositionsServices& services, QObject* parent)
    : BVPSCardListScreen(parent), d(std::make_unique<Private>()) {
    d->screen = this;
    d->page = this;
    d->viewModel = std::make_unique<BVPSPositionViewModel>(services);
    d->positions = services.positions;
}

BVPSPositionsViewController::~BVPSPositionsViewController() = default;

BVPSPositionViewModel* BVPSPositionsViewController::viewModel() const { return d->viewModel.get(); }

const QList<BVPSPositionModel>& BVPSPositionsViewController::dataList() const { return d->dataList; }

bool BVPSPositionsViewController::isUnfolded(const BVPSPositionModel& group) const { return d->unfolded.contains(foldKey(group)); }

kit::CollectionView* BVPSPositionsViewController::collectionView() {
    if (!d->collection) {
        d->collectionView(tabBarTotalHeight(), [this] { return int(d->dataList.size()); });
        d->collection->registerCell<BVPSPositionsOneCell>(kOneCellId);
        d->collection->registerCell<BVPSPositionsCell>(kGroupCellId);
    }
    return d->collection;
}

void BVPSPositionsViewController::viewDidLoad() {
    // In the fold-out the list's room is its own: folded, the fold-out holds it below the window
    // under the home indicator, and insets taken from there would leave the empty notice no room
    // once unfolded.
    if (d->inFoldOut()) {
        collectionView()->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        kit::themeBackgroundColor(collectionView(), GlobalPicker::themeBackgroundBar());
    }
    BVPSCardListScreen::viewDidLoad();
}

void BVPSPositionsViewController::bindViewModel() {
    BVPSPositionViewModel::PSPositionInput input{d->closeGroupTrigger.asObservable(), d->closeTrigger.asObservable()};
    d->viewModel->showOnly(quoteCode);
    const auto output = d->viewModel->transform(input);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPSPositionsViewController> weak(this);
    output.list.subscribe([weak](const QList<BVPSPositionModel>& list) {
        if (!weak) return;
        weak->d->dataList = list;
        if (weak->listDidChange) weak->listDidChange(list);
    }).disposed(bag);
    output.reloadData.subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->collectionView()->reloadData();
        kit::EmptyState::of(weak->collectionView())->reload();
    }).disposed(bag);
    // A repriced group: stored, and drawn only by its card on screen.
    output.updateItemCell.subscribe([weak](const BVPSPositionViewModel::Update& update) {
        if (!weak || update.index < 0 || update.index >= weak->d->dataList.size()) return;
        weak->d->dataList[update.index] = update.group;
        kit::CollectionViewCell* cell = weak->collectionView()->cellForItem(kit::IndexPath(0, update.index));
        if (auto* group = dynamic_cast<BVPSPositionsCell*>(cell)) group->configure(update.group);
        else if (auto* one = dynamic_cast<BVPSPositionsOneCell*>(cell)) one->configure(update.group);
        if (weak->listDidChange) weak->listDidChange(weak->d->dataList);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(d->viewModel->hudLoading.asObservable()).disposed(bag);
    output.presentGroupOrder.subscribe([weak](const BVPSPositionModel& group) {
        if (!weak) return;
        if (!BVRouteScreens::show(BVScreenName::closeGroupAlert,
                                  {{QStringLiteral("futureId"), group.futureId}, {QStringLiteral("orderType"), group.orderType}},
                                  weak, BVRoutePresentation::presentSheet))
            qDebug().noquote() << "BVCloseGroupAlertViewController is not available";
    }).disposed(bag);
    output.presentOrder.subscribe([weak](const BVPSPositionItemModel& order) {
        if (!weak) return;
        if (!BVRouteScreens::show(BVScreenName::closePositionAlert,
                                  {{QStringLiteral("ordersn"), order.ordersn}}, weak, BVRoutePresentation::presentSheet))
            qDebug().noquote() << "BVClosePositionAlertViewController is not available";
    }).disposed(bag);
}

void BVPSPositionsViewController::selectCard(int index) {
    if (index < 0 || index >= d->dataList.size()) return;
    const BVPSPositionModel group = d->dataList.at(index);
    if (group.list.size() != 1) {
        // Only this card changes: its arrow and rows, then its height; the others stay as they are.
        const QString key = foldKey(group);
        const bool unfolded = !d->unfolded.remove(key);
        if (unfolded) d->unfolded.insert(key);
        kit::performWithoutAnimation([this, index, unfolded] {
            kit::CollectionView* cards = collectionView();
            if (auto* cell = dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath(0, index)))) cell->setUnfolded(unfolded);
            cards->collectionViewLayout()->invalidateLayout();
            cards->layoutIfNeeded();
        });
        return;
    }
    if (group.isNew) {
        QList<BVPSPositionModel> groups = d->positions->positionList().value();
        for (BVPSPositionModel& stored : groups) {
            if (!(BVPSGroupKey::of(stored) == BVPSGroupKey::of(group)) || stored.list.isEmpty()) continue;
            stored.list.first().isNew = QStringLiteral("0");
            stored.isNew = false;
            d->positions->positionList().accept(groups);
            break;
        }
    }
    openOrder(group.list.first().ordersn);
}

// By route on a navigation controller; a host without one hears of it by notification.
void BVPSPositionsViewController::openOrder(const QString& ordersn) {
    if (kit::NavigationController* navigation = navigationController()) {
        const QString route = QStringLiteral("bv://position/order/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(ordersn));
        BVURLNavigator::shared().open(route, navigation);
        return;
    }
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::productDetailPositionClick, BVPositionPick{ordersn, {}});
}

#include "moc_BVPSPositionsViewController.cpp"
