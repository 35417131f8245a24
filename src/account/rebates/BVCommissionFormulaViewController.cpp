#include "account/rebates/BVCommissionFormulaViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "sys/Localization.h"

BVCommissionFormulaViewController::BVCommissionFormulaViewController(QObject* parent)
    : BVFormulaSheetViewController(scaledToWidth(556), false, parent) {}

void BVCommissionFormulaViewController::viewDidLoad() {
    if (model) setValues(BVEarningsDetailRows::formulaValues(*model));
    BVFormulaSheetViewController::viewDidLoad();
}

QString BVCommissionFormulaViewController::titleText() const { return sys::localized(QStringLiteral("佣金金额")); }

QColor BVCommissionFormulaViewController::resultColor(const QString&) const { return GlobalPicker::highlightOrange(); }

#include "moc_BVCommissionFormulaViewController.cpp"
