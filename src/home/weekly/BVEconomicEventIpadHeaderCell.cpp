#include "home/weekly/BVEconomicEventIpadHeaderCell.h"

#include "moc_BVEconomicEventIpadHeaderCell.cpp"
