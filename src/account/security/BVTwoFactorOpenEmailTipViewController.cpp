#include "account/security/BVTwoFactorOpenEmailTipViewController.h"

#include "moc_BVTwoFactorOpenEmailTipViewController.cpp"
