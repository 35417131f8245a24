#pragma once

// Private data of BVRecordDaysViewModel, for the records lists that add their own to it.
#include "account/records/lists/BVRecordDaysViewModel.h"
#include "base/model/BVRefreshViewModelPrivate.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"

#include <QSet>
#include <QString>

// A records list's private data derives from this one; the base holds it as its one d.
struct BVRecordDaysViewModel::Private : BVRefreshViewModel::Private {
    Days days;
    int page = 1;
    int lastPage = 1;
    BVDetailTimeRange range;
    QString status;
    QString total;
    QSet<QString> deleting;
    rx::BehaviorRelay<QString> totalValue{QString()};
    rx::PublishSubject<rx::Unit> reloadAfterLoss;
};
