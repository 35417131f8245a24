#include "account/security/BVTwoFactorEmailCodeViewController.h"

#include "moc_BVTwoFactorEmailCodeViewController.cpp"
