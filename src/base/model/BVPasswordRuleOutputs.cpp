/*
 * Derives the form's flags as streams from the typed texts; bindRules has to run before a screen
 * subscribes to them.
 */
#include "base/model/BVPasswordRuleOutputs.h"

#include "foundation/rules/PasswordRules.h"
#include "rx/Rx.h"

void BVPasswordRuleOutputs::bindRules(const rx::Observable<QString>& password, const rx::Observable<QString>& affirm) {
    oneEnable = password.map(passwordLengthRule).distinctUntilChanged();
    twoEnable = password.map(passwordLetterRule).distinctUntilChanged();
    threeEnable = password.map(passwordDigitRule).distinctUntilChanged();
    // Emits nothing until both texts have emitted once. The repeat only has to be non-empty; it is
    // not compared with the password here.
    buttonEnable = rx::combineLatest(password, affirm, [](const QString& p, const QString& a) {
                       return passwordRulesHold(p) && !a.isEmpty();
                   }).distinctUntilChanged();
}
