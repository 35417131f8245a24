#pragma once

#include "base/recordfilter/BVRecordTimeOrderBar.h"

// A funds record list's bar of two drop-down buttons: the date range ("近三个月") at the leading
// end and the status ("全部") in the middle. The buttons keep the normal look of the theme they
// were made in.
class BVFundsDetailRecordFilterButtonView : public BVRecordTimeOrderBar {
public:
    explicit BVFundsDetailRecordFilterButtonView(QWidget* parent = nullptr)
        : BVRecordTimeOrderBar({QStringLiteral("全部"), false, false}, parent) {}
};
