#include "positions/closing/BVCloseAllAlertViewController.h"

#include "moc_BVCloseAllAlertViewController.cpp"
