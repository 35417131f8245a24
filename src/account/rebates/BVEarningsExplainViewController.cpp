/*
 * Fills the shared formula sheet with one rebate's commission terms and shows the result in
 * orange; set the model before the view loads, as it is read once there.
 */
#include "account/rebates/BVEarningsExplainViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/StateColors.h"
#include "sys/Localization.h"

namespace {
constexpr double kEarningsExplainInitialHeight = 556;  // the sheet's height until its terms are measured; scaled
} // namespace

BVEarningsExplainViewController::BVEarningsExplainViewController(QObject* parent)
    : BVFormulaSheetViewController(scaledToWidth(kEarningsExplainInitialHeight), false, parent) {}

void BVEarningsExplainViewController::viewDidLoad() {
    // The base builds the terms while it loads, so the values must be in place first.
    if (model) setValues(BVEarningsDetailRows::formulaValues(*model));
    BVFormulaSheetViewController::viewDidLoad();
}

QString BVEarningsExplainViewController::titleText() const { return sys::localized(QStringLiteral("佣金金额")); }

QColor BVEarningsExplainViewController::resultColor(const QString&) const { return GlobalPicker::highlightOrange(); }

#include "moc_BVEarningsExplainViewController.cpp"
