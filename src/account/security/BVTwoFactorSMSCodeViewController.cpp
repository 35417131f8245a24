#include "account/security/BVTwoFactorSMSCodeViewController.h"

#include "moc_BVTwoFactorSMSCodeViewController.cpp"
