#pragma once

#include "base/recordfilter/BVRecordTimeOrderBar.h"

// The history's filter bar: date range, order and instrument on a rounded card, in equal columns.
class BVPSHistoryHeaderView : public BVRecordTimeOrderBar {
    Q_OBJECT
public:
    explicit BVPSHistoryHeaderView(QWidget* parent = nullptr);

    void layoutSubviews() override;
};
