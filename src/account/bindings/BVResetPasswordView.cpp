#include "account/bindings/BVResetPasswordView.h"

#include "moc_BVResetPasswordView.cpp"
