#pragma once

#include "account/bindings/BVVerifyPasswordViewModel.h"

// The check before a change of password.
class BVChangeVerifyPasswordViewModel : public BVVerifyPasswordViewModel {
public:
    explicit BVChangeVerifyPasswordViewModel(BVLoginServices services = BVLoginServices::live());
};
