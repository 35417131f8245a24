#include "account/records/BVWithdrawalRecordDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "base/BVHasDisposeBag.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVWithdrawalRecordDetailViewController::BVWithdrawalRecordDetailViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawalRecordDetailViewModel>(parent) {}

BVWithdrawalRecordDetailViewController::~BVWithdrawalRecordDetailViewController() = default;

void BVWithdrawalRecordDetailViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalRecordDetailViewModel>::viewDidLoad();
    m_card.build(this, sys::localized(QStringLiteral("出金详情")),
                 [this](kit::CollectionView* list, int item) { return makeCell(list, item); });

    rx::PublishSubject<rx::Unit> getData;
    BVWithdrawalRecordDetailViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(id), getData.asObservable()});
    QPointer<BVWithdrawalRecordDetailViewController> weak(this);
    output.list.subscribe([weak](const QList<BVWithdrawalRecordDetailItemModel>& rows) {
        if (!weak) return;
        weak->m_list = rows;
        weak->m_card.reload(int(rows.size()));
    }).disposed(objectDisposeBag(this));
    m_card.bind(this, vm);
    getData.onNext(rx::Unit());
}

// Each row carries the whole order; its place says what it shows.
BVRecordDetailRowCell* BVWithdrawalRecordDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= m_list.size() || item > 7) return Card::dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
    const BVWithdrawalRecordDetailItemModel& row = m_list.at(item);
    const BVWithdrawalRecordModel& order = row.value;
    const bool paid = order.status == QLatin1String("1");
    const auto plain = [&](const QString& value) {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
        cell->setTexts(row.title, value);
        return cell;
    };
    switch (item) {
    case 0: {
        auto* cell = Card::dequeueCell<BVDepositRecordAmountCell>(list, "AmountCell", item);
        cell->configure(order);
        return cell;
    }
    case 1: {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailCopyCell>(list, "CopyCell", item);
        cell->valueLabel()->setText(order.ordersn);
        cell->setNeedsLayout();
        return cell;
    }
    case 2: {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item);
        cell->configure(order);
        return cell;
    }
    case 3: return plain(recordDetailTime(order.createtime));
    case 4: return plain(recordDetailTime(order.auditTime));
    case 5: return plain(BVWithdrawalRecordDetailViewModel::receivedText(order));
    case 6: return plain(paid ? QStringLiteral("$") + formattedDecimal(order.afterAmount, 2) : QStringLiteral("--"));
    default:
        if (order.status == QLatin1String("2")) {
            auto* cell = Card::dequeueCell<BVDepositRecordDetailFailStateCell>(list, "FailStateCell", item);
            cell->configure(order);
            return cell;
        } else {
            auto* cell = Card::dequeueCell<BVWithdrawalRecordDetailStateCell>(list, "WithdrawalStateCell", item);
            cell->configure(order);
            return cell;
        }
    }
}

void BVWithdrawalRecordDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVWithdrawalRecordDetailViewModel>::viewDidLayoutSubviews();
    m_card.layout(this);
}

#include "moc_BVWithdrawalRecordDetailViewController.cpp"
