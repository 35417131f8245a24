/*
 * Shows a value or a mask in its place, and keeps the user's choice between them in the stored
 * defaults. A label reads that choice once, when constructed; later changes reach it through
 * setSecureMode.
 */
#include "base/widgets/BVSecureLabel.h"

#include "foundation/BVNotificationName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "sys/NotificationCenter.h"

BVSecureLabel::BVSecureLabel(QWidget* parent) : kit::Label(parent), m_secure(secretModeOn()) {}

void BVSecureLabel::setValue(const QString& value) {
    m_value = value;
    refresh();
}

void BVSecureLabel::setSecureMode(bool secure) {
    m_secure = secure;
    refresh();
}

// m_value is kept while masked, so leaving secure mode restores the text. The mask has a fixed
// length and does not reveal the value's.
void BVSecureLabel::refresh() { setText(m_secure ? QStringLiteral("******") : m_value); }

bool secretModeOn() { return BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey); }

bool toggleSecretMode() {
    const bool next = !secretModeOn();
    // Stored before posting, so an observer that calls secretModeOn already gets the new state.
    BVUserDefaults::set(next, BVUserDefaultsKey::equityKey);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchSecretMode, {}, {{BVNotificationKey::state, next}});
    return next;
}

#include "moc_BVSecureLabel.cpp"
