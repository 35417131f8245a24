/*
 * Edits the stored indicator order and switches, writing each change through at once. The order is
 * also kept in memory for the lists to show, while switches are read from the store on each query.
 * A change is stored before changed() runs, so listeners find the new values.
 */
#include "trade/indicators/BVIndicatorOrderModel.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/Haptics.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeNotificationNames.h"

namespace {

void storeOrder(const QList<QStringList>& list) {
    QVariantList groups;
    for (const QStringList& names : list) {
        QVariantList group;
        for (const QString& name : names) group << name;
        // Wrapped explicitly: appending the bare list would add its names one by one and lose the
        // grouping.
        groups << QVariant(group);
    }
    BVUserDefaults::set(groups, BVUserDefaultsKey::chartIndicatorOrderKey);
}

} // namespace

BVIndicatorOrderModel::BVIndicatorOrderModel(bool announceEachChange) : m_announceEachChange(announceEachChange) { reload(); }

void BVIndicatorOrderModel::reload() { m_list = BVUserDefaults::indicatorOrder(); }

bool BVIndicatorOrderModel::move(int fromSection, int fromRow, int toSection, int toRow) {
    if (fromSection != toSection || fromSection < 0 || fromSection >= m_list.size()) return false;
    QStringList& group = m_list[fromSection];
    if (fromRow < 0 || fromRow >= group.size() || toRow < 0 || toRow >= group.size()) return false;
    // Moving row 0 to row 2 turns A, B, C into B, C, A.
    group.move(fromRow, toRow);
    storeOrder(m_list);
    sys::Haptics::play(sys::Haptics::Kind::ImpactLight);
    changed();
    return true;
}

bool BVIndicatorOrderModel::isOn(const QString& name) const { return sys::UserDefaults::standard().boolValue(name); }

void BVIndicatorOrderModel::setOn(const QString& name, bool on) {
    auto& store = sys::UserDefaults::standard();
    store.set(on, name);
    if (!on) store.set(false, name + u'S');
    changed();
}

void BVIndicatorOrderModel::restoreDefaults() {
    BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
    // Reloaded before the loop, so that the switches turned on are those of the default order.
    reload();
    for (const QStringList& group : m_list)
        for (const QString& name : group) sys::UserDefaults::standard().set(true, name);
    changed();
}

void BVIndicatorOrderModel::announce() {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineIndicatorSettUpdate);
}

void BVIndicatorOrderModel::changed() {
    if (m_announceEachChange) announce();
}
