#pragma once

#include "chart/model/NumberFormatting.h"

// Volumes with two decimals and the units K, M, B, T.
class DefaultVolumeFormatter : public NumberFormatting {
public:
    QString format(double value) const override;
};
