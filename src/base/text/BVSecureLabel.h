#pragma once

#include "kit/text/Label.h"

// A label of an amount that secret mode hides: it shows "******" instead of its value while
// `isSecureMode` is set. It starts in the mode stored under "EquityKey" and follows every
// "switchSecretMode" posting.
class BVSecureLabel : public kit::Label {
    Q_OBJECT
public:
    explicit BVSecureLabel(QWidget* parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString& value);
    bool isSecureMode() const { return m_secure; }
    void setSecureMode(bool secure);

private:
    void refresh();
    QString m_value;
    bool m_secure = false;
};

// Flips the stored secret mode ("EquityKey") and tells every screen through "switchSecretMode"
// {"state": new value}; the new value.
bool toggleSecretMode();
// The stored secret mode.
bool secretModeOn();
