#pragma once

#include "rx/Observable.h"

#include <QString>

// What a new-password form shows as it is typed: each rule of the password kept or not (length,
// letter, digit) and whether the button may be pressed (every rule kept and the repeat typed).
struct BVPasswordRuleOutputs {
    rx::Observable<bool> oneEnable, twoEnable, threeEnable, buttonEnable;

    // Fills the four from the typed password and its repeat, each only when it changes.
    void bindRules(const rx::Observable<QString>& password, const rx::Observable<QString>& affirm);
};
