#include "base/text/BVSecureLabel.h"

#include "base/keys/BVBaseNotificationNames.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/model/SubscribeFor.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/EventPosting.h"

BVSecureLabel::BVSecureLabel(QWidget* parent) : kit::Label(parent), m_secure(secretModeOn()) {
    // Every masked amount follows a switch of secret mode made anywhere in the app.
    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::switchSecretMode),
                 [](BVSecureLabel& label, const BVSecretModeSwitch& change) { label.setSecureMode(change.on); });
}

void BVSecureLabel::setValue(const QString& value) {
    m_value = value;
    refresh();
}

// The shown text is touched only when the mode changes.
void BVSecureLabel::setSecureMode(bool secure) {
    if (secure == m_secure) return;
    m_secure = secure;
    refresh();
}

// The text's size may change with it: the view laying the label out places it again then. A
// value of the same size (a live balance moving a digit) is only drawn anew.
void BVSecureLabel::refresh() {
    const QSizeF before = intrinsicContentSize();
    setText(m_secure ? QStringLiteral("******") : m_value);
    if (kit::View* parent = superview(); parent && intrinsicContentSize() != before) parent->setNeedsLayout();
}

bool secretModeOn() { return BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey); }

bool toggleSecretMode() {
    const bool next = !secretModeOn();
    BVUserDefaults::set(next, BVUserDefaultsKey::equityKey);
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::switchSecretMode, BVSecretModeSwitch{next});
    return next;
}

#include "moc_BVSecureLabel.cpp"
