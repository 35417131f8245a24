#include "home/weekly/BVEconomicEventsForiPadViewController.h"

#include "moc_BVEconomicEventsForiPadViewController.cpp"
