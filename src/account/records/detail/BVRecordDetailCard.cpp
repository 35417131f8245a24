#include "account/records/detail/BVRecordDetailCard.h"

#include "account/records/detail/BVDepositRecordAmountCell.h"
#include "account/records/detail/BVDepositRecordDetailCell.h"
#include "account/records/detail/BVDepositRecordDetailCopyCell.h"
#include "account/records/detail/BVDepositRecordDetailCouponCell.h"
#include "account/records/detail/BVDepositRecordDetailFailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailTypeCell.h"
#include "account/records/detail/BVDepositRecordDetailVoucherCell.h"
#include "account/records/detail/BVDepositRecordOtherAmountCell.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/detail/BVWithdrawalRecordDetailStateCell.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVDetailViews.h"
#include "base/screen/BVBaseViewController.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"

#include <algorithm>

namespace {
// Design lengths of the card in its list.
struct RecordDetailCardStyle {
    double top = 12;
    double side = 14;
    double estimatedHeight = 44;
};
constexpr RecordDetailCardStyle recordDetailCardStyle;
} // namespace

QString recordDetailTime(const QString& seconds) {
    return seconds.isEmpty() || seconds == QLatin1String("0") ? QStringLiteral("--") : timestampDateTimeText(seconds);
}

BVRecordDetailCard::~BVRecordDetailCard() {
    if (!m_collectionView) return;
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

void BVRecordDetailCard::build(BVBaseViewControllerCore* screen, const QString& title, CellMaker makeCell) {
    m_makeCell = std::move(makeCell);
    screen->xNavBar()->setTitle(title);
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setEstimatedItemSize({std::max(1.0, screenWidth() - 2 * scaledToWidth(recordDetailCardStyle.side)), scaledToWidth(recordDetailCardStyle.estimatedHeight)});
    m_collectionView = new kit::CollectionView(std::move(layout));
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeBackgroundPage());
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->setAllowsSelection(false);
    m_collectionView->registerCell<BVDepositRecordAmountCell>(QStringLiteral("AmountCell"));
    m_collectionView->registerCell<BVDepositRecordOtherAmountCell>(QStringLiteral("OtherAmountCell"));
    m_collectionView->registerCell<BVDepositRecordDetailCell>(QStringLiteral("Cell"));
    m_collectionView->registerCell<BVDepositRecordDetailTypeCell>(QStringLiteral("TypeCell"));
    m_collectionView->registerCell<BVDepositRecordDetailStateCell>(QStringLiteral("StateCell"));
    m_collectionView->registerCell<BVWithdrawalRecordDetailStateCell>(QStringLiteral("WithdrawalStateCell"));
    m_collectionView->registerCell<BVDepositRecordDetailFailStateCell>(QStringLiteral("FailStateCell"));
    m_collectionView->registerCell<BVDepositRecordDetailCopyCell>(QStringLiteral("CopyCell"));
    m_collectionView->registerCell<BVDepositRecordDetailCouponCell>(QStringLiteral("CouponCell"));
    m_collectionView->registerCell<BVDepositRecordDetailVoucherCell>(QStringLiteral("VoucherCell"));
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    m_refreshHeader = new BVRefreshHeader;
    m_refreshHeader->attach(m_collectionView);
    screen->view()->addSubview(m_collectionView);
    screen->view()->bringSubviewToFront(screen->xNavBar());
}

void BVRecordDetailCard::bind(BVBaseViewControllerCore* screen, BVBaseViewModel& vm, const rx::Observable<int>& rowCounts) {
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<BVBaseViewControllerCore> weak(screen);
    rowCounts.subscribe([weak, this](int count) {
        if (weak) reload(count);
    }).disposed(bag);
    bindDetailLoading(screen, vm, m_refreshHeader);
}

void BVRecordDetailCard::reload(int count) {
    if (!m_collectionView) return;
    m_count = count;
    // Setting the estimate again lets every row be measured afresh: a record's new texts may
    // need other heights than the last one's.
    auto* layout = static_cast<kit::CollectionViewFlowLayout*>(m_collectionView->collectionViewLayout());
    layout->setEstimatedItemSize(layout->estimatedItemSize());
    m_collectionView->reloadData();
}

kit::CollectionViewCell* BVRecordDetailCard::cellForItem(kit::CollectionView* list, kit::IndexPath path) {
    BVRecordDetailRowCell* cell = m_makeCell ? m_makeCell(list, path.item()) : nullptr;
    if (!cell) return nullptr;
    cell->setEndsCard(path.item() == m_count - 1);
    return cell;
}

kit::CollectionViewCell* BVRecordDetailCard::dequeue(kit::CollectionView* list, const char* identifier, int item) {
    return list->dequeueReusableCell(QString::fromLatin1(identifier), kit::IndexPath::forItem(item, 0));
}

namespace {
template <class Order>
BVRecordDetailRowCell* sharedOrderCell(kit::CollectionView* list, int item, const QString& title, const Order& order) {
    using Card = BVRecordDetailCard;
    switch (item) {
    case 0: return Card::configuredCell<BVDepositRecordAmountCell>(list, "AmountCell", item, order);
    case 1: return Card::orderNumberCell(list, item, order.ordersn);
    case 2: return Card::configuredCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item, order);
    case 3: return Card::plainCell(list, item, title, recordDetailTime(order.createtime));
    case 6:
        // A balance the server left out shows the sign alone, as the amount received does.
        return Card::plainCell(list, item, title,
                               order.status == QLatin1String("1") ? QStringLiteral("$") + formattedDecimal(order.afterAmount, 2) : QStringLiteral("--"));
    case 7:
        if (order.status == QLatin1String("2")) return Card::configuredCell<BVDepositRecordDetailFailStateCell>(list, "FailStateCell", item, order);
        return nullptr;
    default: return nullptr;
    }
}
} // namespace

BVRecordDetailRowCell* BVRecordDetailCard::orderCell(kit::CollectionView* list, int item, const QString& title, const BVDepositRecordModel& order) {
    return sharedOrderCell(list, item, title, order);
}

BVRecordDetailRowCell* BVRecordDetailCard::orderCell(kit::CollectionView* list, int item, const QString& title,
                                                     const BVWithdrawalRecordModel& order) {
    return sharedOrderCell(list, item, title, order);
}

QString BVRecordDetailCard::balanceText(const QString& amount) {
    const QString figure = formattedDecimal(amount, 2);
    return figure.isEmpty() ? QStringLiteral("--") : QStringLiteral("$") + figure;
}

BVRecordDetailRowCell* BVRecordDetailCard::orderNumberCell(kit::CollectionView* list, int item, const QString& ordersn) {
    auto* cell = dequeueCell<BVDepositRecordDetailCopyCell>(list, "CopyCell", item);
    cell->valueLabel()->setText(ordersn);
    cell->setNeedsLayout();
    return cell;
}

BVRecordDetailRowCell* BVRecordDetailCard::plainCell(kit::CollectionView* list, int item, const QString& title, const QString& value) {
    auto* cell = dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
    cell->setTexts(title, value);
    return cell;
}

kit::CollectionViewCell* BVRecordDetailCard::cellAt(int item) const {
    return m_collectionView ? m_collectionView->cellForItem(kit::IndexPath::forItem(item, 0)) : nullptr;
}

std::optional<kit::Insets> BVRecordDetailCard::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(recordDetailCardStyle.side);
    return kit::Insets{scaledToWidth(recordDetailCardStyle.top), side, 0, side};
}

void BVRecordDetailCard::layout(BVBaseViewControllerCore* screen) {
    if (!m_collectionView) return;
    const QRectF bounds = screen->view()->bounds();
    const double top = screen->navigationController() ? navigationBarTotalHeight() : 0;
    screen->xNavBar()->setHidden(!screen->navigationController());  // a preview shows the card alone
    m_collectionView->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
}
