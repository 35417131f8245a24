#include "account/records/BVDepositRecordOtherDetailViewController.h"

#include "account/records/BVRecordDetailCells.h"
#include "base/BVHasDisposeBag.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVDepositRecordOtherDetailViewController::BVDepositRecordOtherDetailViewController(QObject* parent)
    : BVBaseViewController<BVDepositRecordOtherDetailViewModel>(parent) {}

BVDepositRecordOtherDetailViewController::~BVDepositRecordOtherDetailViewController() = default;

void BVDepositRecordOtherDetailViewController::viewDidLoad() {
    BVBaseViewController<BVDepositRecordOtherDetailViewModel>::viewDidLoad();
    m_card.build(this, sys::localized(QStringLiteral("详情")),
                 [this](kit::CollectionView* list, int item) { return makeCell(list, item); });

    rx::PublishSubject<rx::Unit> getData;
    BVDepositRecordOtherDetailViewModel& vm = viewModel();
    const auto output = vm.transform({rx::just(id), getData.asObservable()});
    QPointer<BVDepositRecordOtherDetailViewController> weak(this);
    output.list.subscribe([weak](const QList<BVDepositRecordOtherDetailItemModel>& rows) {
        if (!weak) return;
        weak->m_list = rows;
        weak->m_card.reload(int(rows.size()));
    }).disposed(objectDisposeBag(this));
    m_card.bind(this, vm);
    getData.onNext(rx::Unit());
}

// Each row carries the whole record; its place says what it shows.
BVRecordDetailRowCell* BVDepositRecordOtherDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    if (item < 0 || item >= m_list.size() || item > 5) return Card::dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
    const BVDepositRecordOtherDetailItemModel& row = m_list.at(item);
    const BVFundsDetailModel& record = row.value;
    const auto plain = [&](const QString& value) {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailCell>(list, "Cell", item);
        cell->setTexts(row.title, value);
        return cell;
    };
    switch (item) {
    case 0: {
        auto* cell = Card::dequeueCell<BVDepositRecordOtherAmountCell>(list, "OtherAmountCell", item);
        cell->configure(record);
        return cell;
    }
    case 1: {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailCopyCell>(list, "CopyCell", item);
        cell->valueLabel()->setText(record.ordersn);
        cell->setNeedsLayout();
        return cell;
    }
    case 2: {
        auto* cell = Card::dequeueCell<BVDepositRecordDetailTypeCell>(list, "TypeCell", item);
        cell->configure(record);
        return cell;
    }
    case 3: return plain(record.createtime.isEmpty() ? QStringLiteral("--") : timestampDateTimeText(record.createtime));
    case 4: return plain(QStringLiteral("$") + formattedDecimal(record.afterAmount, 2));
    default: {
        // A bonus or transfer listed here has always been credited.
        auto* cell = Card::dequeueCell<BVDepositRecordDetailStateCell>(list, "StateCell", item);
        cell->showSuccess();
        return cell;
    }
    }
}

void BVDepositRecordOtherDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVDepositRecordOtherDetailViewModel>::viewDidLayoutSubviews();
    m_card.layout(this);
}

#include "moc_BVDepositRecordOtherDetailViewController.cpp"
