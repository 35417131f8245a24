#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/BehaviorRelay.h"

#include <QString>
#include <optional>

struct BVUserModel;

// The two binding cards and where a tap on them leads, from each record of the user relay it is handed.
class BVSecuritySettingsViewModel : public BVBaseViewModel {
public:
    struct SecurityOutput {
        rx::Observable<QString> mobileValue, emailValue;
        rx::Observable<bool> mobileIsVaild, emailIsVaild;
        rx::Observable<bool> isEmptyPassword, allNoBind;
    };
    // What one user record shows.
    struct Cards {
        QString mobileValue, emailValue;
        bool mobileIsVaild = false, emailIsVaild = false, isEmptyPassword = false, allNoBind = false;
    };
    static Cards cards(const BVUserModel& user);

    // With the store's user (made where the folder's screens are registered).
    BVSecuritySettingsViewModel();
    explicit BVSecuritySettingsViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user);
    SecurityOutput transform();
    // The user relay it was handed, for the screen's rows and the screens it opens.
    const rx::BehaviorRelay<std::optional<BVUserModel>>& user() const { return m_user; }

    // The screen a card opens: the bound contact, a direct binding, a first password or the
    // password check, in that order.
    enum class CardTarget { verified, bind, setPassword, verifyPassword };
    static CardTarget cardTarget(bool bound, bool allNoBind, bool isEmptyPassword);

private:
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
};
