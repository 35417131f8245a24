#pragma once

#include "rx/Observable.h"
#include "rx/Unit.h"

#include <QString>
#include <functional>

// The rules every verification-code screen shares (login second step, registration, recovery):
// submit is enabled by one character; a code of exactly 6 characters submits by itself once per
// distinct code; the resend countdown starts only after a code was sent. A send or a submit
// while one of the same kind runs is ignored, never queued and never replacing the running one.
namespace BVCodeStep {

struct Input {
    rx::Observable<QString> code;      // the field's text on every change
    rx::Observable<rx::Unit> sendCode; // each request for a new code
    rx::Observable<rx::Unit> submit;   // taps of the submit button
};

struct Output {
    rx::Observable<bool> nextEnable;
    rx::Observable<rx::Unit> startCountdown;
    rx::Observable<QString> submits;   // the code to check, once per submit that goes ahead
};

// `send` sends one code and emits once on success (nothing on failure). The caller checks each of
// `submits` with flatMapFirst, so that a submit while a check runs is ignored. The outputs are
// shared: subscribe each once.
Output wire(const Input& input, std::function<rx::Observable<rx::Unit>()> send);

} // namespace BVCodeStep
