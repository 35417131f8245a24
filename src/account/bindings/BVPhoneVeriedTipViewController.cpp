#include "account/bindings/BVPhoneVeriedTipViewController.h"

#include "moc_BVPhoneVeriedTipViewController.cpp"
