#pragma once

#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"

// The history's order panel ("Order"): status and side; `orderConfig` gets (status, side).
class BVPSHistoryOrderFilterView : public BVDetailOrderFilterView {
    Q_OBJECT
public:
    explicit BVPSHistoryOrderFilterView(QWidget* parent = nullptr);
};

// The history's date-range panel ("Time"): the records' own panel.
class BVPSHistoryTimeFilterView : public BVDetailTimeFilterView {
    Q_OBJECT
public:
    using BVDetailTimeFilterView::BVDetailTimeFilterView;
};
