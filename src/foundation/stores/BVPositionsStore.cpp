#include "foundation/stores/BVPositionsStore.h"

#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/rules/FundsComputation.h"
#include "rx/Rx.h"

#include <QDebug>

#include <mutex>

namespace {

template <typename List>
QSet<QString> quoteCodesOf(const List& list) {
    QSet<QString> codes;
    for (const auto& entry : list) codes.insert(entry.quoteCode);
    return codes;
}

} // namespace

struct BVPositionsStore::Private {
    rx::BehaviorRelay<QList<BVPSPositionModel>> positionList{{}};
    rx::BehaviorRelay<QList<BVPSPositionItemModel>> entrustOrderList{{}};
    rx::PublishRelay<BVQuotePrice> quoteInput;
    rx::BehaviorRelay<QSet<QString>> positionQuoteSymbols{{}};
    rx::BehaviorRelay<QSet<QString>> entrustOrderQuoteSymbols{{}};

    mutable std::mutex lock;  // guards the fields below
    QSet<QString> positionSymbols;
    QList<double> tempProfitLoss;

    rx::DisposeBag disposeBag;
};

BVPositionsStore::BVPositionsStore() : d(std::make_unique<Private>()) {
    Private* p = d.get();
    // Observers of positionList run in this order: instrument sets, group sums, then whoever
    // subscribed later (the funds panel), which therefore already sees the sums of the new list.
    p->positionList.asObservable()
        .subscribe([p](const QList<BVPSPositionModel>& groups) {
            const QSet<QString> codes = quoteCodesOf(groups);
            {
                std::lock_guard lock(p->lock);
                p->positionSymbols = codes;
            }
            p->positionQuoteSymbols.accept(codes);
        })
        .disposed(p->disposeBag);
    p->entrustOrderList.asObservable()
        .subscribe([p](const QList<BVPSPositionItemModel>& orders) { p->entrustOrderQuoteSymbols.accept(quoteCodesOf(orders)); })
        .disposed(p->disposeBag);
    p->positionList.asObservable()
        .subscribe([p](const QList<BVPSPositionModel>& groups) {
            const QList<double> sums = groupProfitSums(groups);
            std::lock_guard lock(p->lock);
            p->tempProfitLoss = sums;
        })
        .disposed(p->disposeBag);
}

BVPositionsStore::~BVPositionsStore() { d->disposeBag.dispose(); }

const rx::BehaviorRelay<QList<BVPSPositionModel>>& BVPositionsStore::positionList() const { return d->positionList; }
const rx::BehaviorRelay<QList<BVPSPositionItemModel>>& BVPositionsStore::entrustOrderList() const { return d->entrustOrderList; }
const rx::PublishRelay<BVQuotePrice>& BVPositionsStore::quoteInput() const { return d->quoteInput; }
const rx::BehaviorRelay<QSet<QString>>& BVPositionsStore::positionQuoteSymbols() const { return d->positionQuoteSymbols; }
const rx::BehaviorRelay<QSet<QString>>& BVPositionsStore::entrustOrderQuoteSymbols() const { return d->entrustOrderQuoteSymbols; }

QSet<QString> BVPositionsStore::positionSymbols() const {
    std::lock_guard lock(d->lock);
    return d->positionSymbols;
}

QList<double> BVPositionsStore::tempProfitLoss() const {
    std::lock_guard lock(d->lock);
    return d->tempProfitLoss;
}

QList<double> BVPositionsStore::applyQuoteToProfit(const QList<BVPSPositionModel>& groups, const BVQuotePrice& quote) {
    std::lock_guard lock(d->lock);
    if (!applyQuote(d->tempProfitLoss, groups, quote)) qWarning().noquote() << QStringLiteral("计算越界了");
    return d->tempProfitLoss;
}
