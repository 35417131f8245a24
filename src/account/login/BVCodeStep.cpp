/*
 * Turns the typed code, resend requests and submit taps into three streams, with both ways to
 * submit merged into one.
 */
#include "account/login/BVCodeStep.h"

#include "rx/Rx.h"

namespace BVCodeStep {

Output wire(const Input& input, std::function<rx::Observable<rx::Unit>()> send) {
    const rx::Observable<QString> code = input.code.startWith(QString()).shareReplay(1);
    // Typing 123456, deleting the 6 and typing it again submits once: the filter hides the shorter
    // code from distinctUntilChanged.
    const rx::Observable<QString> completed =
        code.filter([](const QString& c) { return c.size() == 6; }).distinctUntilChanged();
    const rx::Observable<QString> tapped = input.submit.withLatestFrom(code);
    Output out;
    out.nextEnable = code.map([](const QString& c) { return !c.isEmpty(); }).distinctUntilChanged();
    out.startCountdown = input.sendCode.flatMapFirst([send](const rx::Unit&) { return send(); }).share();
    out.submits = rx::merge(completed, tapped).share();
    return out;
}

} // namespace BVCodeStep
