/*
 * Holds the panel's state and routes each action to the editor of the picked name. The name is
 * looked up in the indicator table on each call, so select() may store any string, and one the
 * table does not know makes the actions do nothing.
 */
#include "trade/indicators/BVIndicatorLandscapeViewModel.h"

#include "foundation/keys/BVUserDefaults.h"
#include "chart/settings/BVChartIndicatorManage.h"

#include <algorithm>

BVIndicatorLandscapeViewModel::Services BVIndicatorLandscapeViewModel::Services::live() { return {&BVChartIndicatorManage::shared()}; }

BVIndicatorLandscapeViewModel::BVIndicatorLandscapeViewModel(Services services) : m_classKey(firstSavedMainIndicator()) {
    // Editors are found by using the indicator's enum value as an index, so the table has to list
    // its entries in enum order.
    for (const BVIndicatorInfo& info : BVIndicatorTable::all())
        m_editors.push_back(std::make_unique<BVIndicatorParameterEditor>(info.indicator, *services.indicators));
}

BVIndicatorParameterEditor* BVIndicatorLandscapeViewModel::currentEditor() {
    const BVIndicatorInfo* info = BVIndicatorTable::byName(m_classKey);
    return info ? m_editors[size_t(info->indicator)].get() : nullptr;
}

bool BVIndicatorLandscapeViewModel::currentHasChanges() {
    BVIndicatorParameterEditor* current = currentEditor();
    return current && current->hasChanges();
}

bool BVIndicatorLandscapeViewModel::save() {
    BVIndicatorParameterEditor* current = currentEditor();
    if (!current) return false;
    // Written before the announcement, because listeners read the store when it arrives.
    current->save();
    BVIndicatorSaving::announceSaved();
    return true;
}

void BVIndicatorLandscapeViewModel::restoreCurrent() {
    if (BVIndicatorParameterEditor* e = currentEditor()) e->restoreDefaults();
}

QString BVIndicatorLandscapeViewModel::firstSavedMainIndicator() {
    const QList<QStringList> order = BVUserDefaults::indicatorOrder();
    if (order.isEmpty() || order.first().isEmpty()) return QStringLiteral("S&R");
    return order.first().first();
}

double BVIndicatorLandscapeViewModel::listWidth(double leadingInset, double titleWidth, double scaled74, double scaled12) {
    // With an inset of 44, a title of 70, 74 and 12, this is 44 + max(74, 82) = 126.
    return leadingInset + std::max(scaled74, titleWidth + scaled12);
}
