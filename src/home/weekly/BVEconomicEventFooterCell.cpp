#include "home/weekly/BVEconomicEventFooterCell.h"

#include "moc_BVEconomicEventFooterCell.cpp"
