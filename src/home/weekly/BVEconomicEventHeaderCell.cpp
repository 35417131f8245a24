#include "home/weekly/BVEconomicEventHeaderCell.h"

#include "moc_BVEconomicEventHeaderCell.cpp"
