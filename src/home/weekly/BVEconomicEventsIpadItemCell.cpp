#include "home/weekly/BVEconomicEventsIpadItemCell.h"

#include "moc_BVEconomicEventsIpadItemCell.cpp"
