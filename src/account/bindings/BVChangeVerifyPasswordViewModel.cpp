#include "account/bindings/BVChangeVerifyPasswordViewModel.h"

BVChangeVerifyPasswordViewModel::BVChangeVerifyPasswordViewModel(BVLoginServices services)
    : BVVerifyPasswordViewModel(QStringLiteral("edit_pwd"), std::move(services)) {}
