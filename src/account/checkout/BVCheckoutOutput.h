#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "rx/Driver.h"
#include "rx/Unit.h"

// The two checkouts, and what the checkout's view model (BVCheckoutViewModel) shows of the loaded
// order, for the screens that bind it.
enum class BVCheckoutKind { bank, crypto };

struct BVCheckoutOutput {
    rx::Driver<BVBankCheckoutModel> bankModel;
    rx::Driver<BVCryptoCheckoutModel> cryptoModel;
    rx::Driver<bool> submitEnabled;     // a photo is chosen
    rx::Driver<rx::Unit> submitted;     // the voucher was registered
};
