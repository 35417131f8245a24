#pragma once

#include <QObject>

namespace kit {

// The app-wide keyboard manager: while it is on, a press outside the text field being edited (and
// outside the keyboard with its accessory) ends the editing, so the keyboard goes down. Screens
// that handle the keyboard themselves switch it off while they are shown.
class KeyboardManager : public QObject {
    Q_OBJECT
public:
    static KeyboardManager& shared();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Ends whatever editing is under way, as a press outside the field would.
    static void resignFirstResponder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardManager() = default;
    bool m_enabled = false;
};

} // namespace kit
