/*
 * Works out what the day lists share (page count, days to open, footer, total) and sends an
 * order's deletion. Apart from the deletion, results depend on the arguments alone, so the callers
 * keep the list and the total.
 */
#include "account/records/lists/BVRecordDays.h"

#include "base/model/ActivityIndicator.h"
#include "base/alert/BVToastService.h"
#include "foundation/formatting/DecimalNumber.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <chrono>

#include <QRegularExpression>

namespace BVRecordDays {

int lastPage(const QString& text) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // toInt alone would accept surrounding spaces; with the pattern first, " 3" gives 1 while "+3"
    // gives 3.
    if (!integer.match(text).hasMatch()) return 1;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 ? value : 1;
}

int leadingDaysToOpen(const std::vector<qsizetype>& counts) {
    if (counts.empty()) return 0;
    if (counts.size() == 1 || counts[0] > 4) return 1;
    // A single day has already returned, so counts[1] exists. Counts {2, 2, 6} open three days,
    // {2, 3, 1} only two.
    if (counts.size() == 2 || counts[0] + counts[1] >= 5) return 2;
    return 3;
}

BVFooterState footerAfterLoad(qsizetype days, int page, int last) {
    if (days == 0) return BVFooterState::Hidden;
    return page >= last ? BVFooterState::NoMoredData : BVFooterState::Default;
}

BVFooterState footerAfterMore(int page, int last) { return page >= last ? BVFooterState::NoMoredData : BVFooterState::Default; }

QString addedTotal(const QString& total, const QString& price) {
    const DecimalNumber sum = DecimalNumber::parse(total).value_or(DecimalNumber()) + DecimalNumber::parse(price).value_or(DecimalNumber());
    // Half-even: 0.125 becomes "0.12". A sum that rounds to zero carries no minus sign.
    const DecimalNumber rounded = sum.roundedHalfEven(2);
    QString fraction = QString::fromLatin1(rounded.fractionDigits());
    while (fraction.size() < 2) fraction.append(QLatin1Char('0'));
    return QStringLiteral("%1%2.%3").arg(rounded.isNegative() && !rounded.isZero() ? "-" : "", QString::fromLatin1(rounded.integerDigits()), fraction);
}

void sendDeletion(const rx::Observable<sys::JSON>& request, const ActivityIndicator& tracker, const std::shared_ptr<BVToastService>& toast,
                  const rx::SchedulerPtr& scheduler, rx::DisposeBag& bag, std::function<void(bool removed)> done, std::function<void()> lost) {
    static constexpr auto toastDelay = std::chrono::milliseconds(100);
    // The success handler adds the toast's timer to this bag later, so the bag must still exist
    // then; emptying it within the delay drops the toast.
    rx::DisposeBag* owner = &bag;
    tracker.track(request)
        .subscribe(
            [done, toast, scheduler, owner](const sys::JSON&) {
                done(true);
                rx::timer(toastDelay, scheduler)
                    .subscribe([toast](int) {
                        if (toast) toast->show(BVToastService::Message, sys::localized(QStringLiteral("删除成功")));
                    })
                    .disposed(*owner);
            },
            [done, lost](const rx::Error& e) {
                done(false);
                // A lost answer leaves open whether the order was deleted, so only the reloaded
                // list can tell.
                if (BVNetworkError::answerLost(e) && lost) lost();
            })
        .disposed(bag);
}

} // namespace BVRecordDays
