#include "account/bindings/BVEmailVeriedTipViewController.h"

#include "moc_BVEmailVeriedTipViewController.cpp"
