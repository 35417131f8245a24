#pragma once

#include "account/rebates/BVEarningsDetailModel.h"
#include "base/sheet/BVFormulaSheetViewController.h"

#include <optional>

// One term of the commission formula: its value over its caption; the result in orange.
using BVEarningsExplainCell = BVFormulaTermCell;

// How a rebate's commission was computed, as a bottom sheet: the terms of
// `BVEarningsDetailRows::formulaValues` under the title "佣金金额". Built once when the view loads;
// the first measured height of the terms sets the sheet's height.
class BVEarningsExplainViewController : public BVFormulaSheetViewController {
    Q_OBJECT
public:
    explicit BVEarningsExplainViewController(QObject* parent = nullptr);

    std::optional<BVEarningsDetailModel> model;

protected:
    void viewDidLoad() override;
    QString titleText() const override;
    QColor resultColor(const QString& value) const override;
};
