#include "home/weekly/BVEconomicEventIpadFooterCell.h"

#include "moc_BVEconomicEventIpadFooterCell.cpp"
