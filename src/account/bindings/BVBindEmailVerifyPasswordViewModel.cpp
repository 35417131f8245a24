/*
 * Passes "bind_email" to the shared password check, along with the given services.
 */
#include "account/bindings/BVBindEmailVerifyPasswordViewModel.h"

BVBindEmailVerifyPasswordViewModel::BVBindEmailVerifyPasswordViewModel(BVLoginServices services)
    : BVVerifyPasswordViewModel(QStringLiteral("bind_email"), std::move(services)) {}
