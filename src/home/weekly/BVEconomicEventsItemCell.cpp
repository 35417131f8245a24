#include "home/weekly/BVEconomicEventsItemCell.h"

#include "moc_BVEconomicEventsItemCell.cpp"
