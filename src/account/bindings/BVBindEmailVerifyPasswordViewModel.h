#pragma once

#include "account/bindings/BVVerifyPasswordViewModel.h"

// The check before an e-mail address is bound or changed.
class BVBindEmailVerifyPasswordViewModel : public BVVerifyPasswordViewModel {
public:
    explicit BVBindEmailVerifyPasswordViewModel(BVLoginServices services = BVLoginServices::live());
};
