#pragma once

#include "foundation/models/trade/BVPLExplainModel.h"

#include <QFont>

// The face of an explanation item's value: the semibold system face at scaled 14, shown with its
// digits at equal width (kit::equalWidthDigits).
QFont explainValueFont();
// The single-line width an explanation item needs: its value as shown, or its title in the app's
// regular face at scaled 12, whichever is wider.
double explainItemWidth(const BVPLExplainModel& item);
