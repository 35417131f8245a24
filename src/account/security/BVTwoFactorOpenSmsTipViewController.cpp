#include "account/security/BVTwoFactorOpenSmsTipViewController.h"

#include "moc_BVTwoFactorOpenSmsTipViewController.cpp"
