#pragma once

#include "kit/View.h"

#include <QList>
#include <QPointer>

namespace kit {

class Button;
class TextField;

// The keyboard manager's bar above the keys, for a field without an accessory of its own: arrows
// to the previous and the next field of the window in reading order (each off at its end) and a
// done button that ends the editing.
class KeyboardToolbar : public View {
    Q_OBJECT
public:
    static constexpr double height = 44;
    KeyboardToolbar();

    // The field being edited; the arrows follow its place among the window's fields.
    void setField(TextField* field);
    // Drawn like dark keys, or like light ones.
    void setDark(bool dark);
    bool isDark() const { return m_dark; }
    Button* previousButton() const { return m_previous; }
    Button* nextButton() const { return m_next; }
    Button* doneButton() const { return m_done; }

    // The fields of `field`'s window that can be edited now (shown, enabled, not read-only), top
    // to bottom, then in writing order within a line.
    static QList<TextField*> fieldsAround(const TextField* field);
    // Return in `field`: the next field takes the editing, or after the last the editing ends.
    // Inside a scope with a return button (below), the fields are that scope's, and after its last
    // field the button is pressed once the editing has ended, when it is enabled and shown.
    static void moveOnFrom(TextField* field);
    // Return in the last field of `scope` (a form step) presses `button`, its primary button; Return
    // in an earlier field of the scope moves on to the next. Null takes the button off.
    static void setReturnButton(View* scope, Button* button);
    // The return button of the nearest scope around `field` that has one.
    static Button* returnButtonFor(const TextField* field);

    void layoutSubviews() override;

private:
    void step(int by);
    QPointer<TextField> m_field;
    bool m_dark = false;
    Button* m_previous;
    Button* m_next;
    Button* m_done;
};

} // namespace kit
