/*
 * Passes "bind_mobile" to the shared password check, along with the given services.
 */
#include "account/bindings/BVBindMobileVerifyPasswordViewModel.h"

BVBindMobileVerifyPasswordViewModel::BVBindMobileVerifyPasswordViewModel(BVLoginServices services)
    : BVVerifyPasswordViewModel(QStringLiteral("bind_mobile"), std::move(services)) {}
