#include "base/orderform/BVMarginSheetStep.h"

#include "rx/Rx.h"

#include <utility>

rx::Observable<rx::Unit> BVMarginSheetStep::sureAnswer(BVTradeMarginWarning warning, std::function<void(const BVTradeMarginWarning&)> ask) {
    return rx::Observable<rx::Unit>::create([warning = std::move(warning), ask = std::move(ask)](const rx::Observer<rx::Unit>& sure) {
        const rx::PublishSubject<bool> answers;
        rx::Disposable decided = answers.asObservable()
                                     .take(1)
                                     .filter([](bool placed) { return placed; })
                                     .map([](bool) { return rx::Unit(); })
                                     .subscribe(sure);
        BVTradeMarginWarning asked = warning;
        asked.sure = [answers] { answers.onNext(true); };
        asked.cancel = [answers] { answers.onNext(false); };
        ask(asked);
        return decided;
    });
}
