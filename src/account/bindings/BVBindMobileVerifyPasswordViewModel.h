#pragma once

#include "account/bindings/BVVerifyPasswordViewModel.h"

// The check before a phone number is bound or changed.
class BVBindMobileVerifyPasswordViewModel : public BVVerifyPasswordViewModel {
public:
    explicit BVBindMobileVerifyPasswordViewModel(BVLoginServices services = BVLoginServices::live());
};
