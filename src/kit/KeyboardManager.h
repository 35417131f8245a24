#pragma once

#include <QObject>

namespace kit {

// The app-wide keyboard manager: while it is on, a press outside the text field being edited (and
// outside the keyboard with its accessory) ends the editing, so the keyboard goes down, and with
// its toolbar on, a field without an accessory of its own gets the manager's bar above the keys
// (previous, next, done). Screens that handle the keyboard themselves switch it off while they
// are shown.
class KeyboardManager : public QObject {
    Q_OBJECT
public:
    static KeyboardManager& shared();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setToolbarEnabled(bool enabled) { m_toolbar = enabled; }
    // Whether a field edited now without an accessory gets the bar.
    bool showsToolbar() const { return m_enabled && m_toolbar; }
    // Ends whatever editing is under way, as a press outside the field would.
    static void resignFirstResponder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardManager() = default;
    bool m_enabled = false;
    bool m_toolbar = false;
};

} // namespace kit
