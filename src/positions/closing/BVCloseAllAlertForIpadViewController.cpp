#include "positions/closing/BVCloseAllAlertForIpadViewController.h"

#include "moc_BVCloseAllAlertForIpadViewController.cpp"
