#include "account/bindings/BVEmailVerifiedViewController.h"

#include "moc_BVEmailVerifiedViewController.cpp"
