#include "account/bindings/BVPhoneVerifiedViewController.h"

#include "moc_BVPhoneVerifiedViewController.cpp"
