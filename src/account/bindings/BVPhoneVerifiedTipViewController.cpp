#include "account/bindings/BVPhoneVerifiedTipViewController.h"

#include "moc_BVPhoneVerifiedTipViewController.cpp"
