/*
 * Gives the formula sheet the terms of one rebate's commission, its title and its result colour,
 * and leaves the rest to the base class.
 */
#include "account/rebates/BVCommissionFormulaViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "sys/Localization.h"

namespace {
constexpr double kCommissionFormulaInitialHeight = 556;  // the sheet's height until its terms are measured; scaled
} // namespace

BVCommissionFormulaViewController::BVCommissionFormulaViewController(QObject* parent)
    : BVFormulaSheetViewController(scaledToWidth(kCommissionFormulaInitialHeight), false, parent) {}

void BVCommissionFormulaViewController::viewDidLoad() {
    // The terms go in before the base class loads; without a model none are set.
    if (model) setValues(BVEarningsDetailRows::formulaValues(*model));
    BVFormulaSheetViewController::viewDidLoad();
}

QString BVCommissionFormulaViewController::titleText() const { return sys::localized(QStringLiteral("佣金金额")); }

// The result text is ignored: gains and losses look alike.
QColor BVCommissionFormulaViewController::resultColor(const QString&) const { return GlobalPicker::highlightOrange(); }

#include "moc_BVCommissionFormulaViewController.cpp"
