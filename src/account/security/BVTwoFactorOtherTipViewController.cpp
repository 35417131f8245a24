#include "account/security/BVTwoFactorOtherTipViewController.h"

#include "moc_BVTwoFactorOtherTipViewController.cpp"
