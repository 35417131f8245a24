#include "account/bindings/BVEmailVerifiedTipViewController.h"

#include "moc_BVEmailVerifiedTipViewController.cpp"
