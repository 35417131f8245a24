#include "account/security/BVTwoFactorNotTipViewController.h"

#include "moc_BVTwoFactorNotTipViewController.cpp"
