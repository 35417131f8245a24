/*
 * Fills in the parts the shared detail screen leaves open: it makes a type row and a tappable
 * related row, and passes each loaded record to both.
 */
#include "account/funds/BVFundsChangeDetailViewController.h"

#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"

BVFundsChangeDetailViewController::BVFundsChangeDetailViewController(QObject* parent) : BVFundsChangeDetailScreen(parent) {}

BVFundsChangeDetailViewController::~BVFundsChangeDetailViewController() = default;

// The cast holds because makeTypeRow below makes this very type; an override that returns another
// type would break it. The result is null until the screen has built its card.
BVFundsChangeTypeView* BVFundsChangeDetailViewController::typeView() const { return static_cast<BVFundsChangeTypeView*>(typeRow()); }
BVFundsChangeRelevanceView* BVFundsChangeDetailViewController::relevanceView() const {
    return static_cast<BVFundsChangeRelevanceView*>(relatedRow());
}

BVFundsChangeDefaultView* BVFundsChangeDetailViewController::makeTypeRow() { return new BVFundsChangeTypeView; }
BVFundsChangeDefaultView* BVFundsChangeDetailViewController::makeRelatedRow() { return new BVFundsChangeRelevanceView; }

// Both rows are used unchecked. The base screen calls this from its record handler, which it
// connects after the rows are made.
void BVFundsChangeDetailViewController::showRelated(const BVFundsDetailModel& model) {
    typeView()->setModel(model);
    relevanceView()->setModel(model);
}

#include "moc_BVFundsChangeDetailViewController.cpp"
