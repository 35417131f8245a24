#include "kit/KeyboardManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace kit {

namespace {

// The keyboard, its accessory and other overlays of the window count as inside the field.
bool isOverlay(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->property("kitOverlay").toBool()) return true;
    return false;
}

} // namespace

KeyboardManager& KeyboardManager::shared() {
    static KeyboardManager* manager = new KeyboardManager;
    return *manager;
}

void KeyboardManager::setEnabled(bool enabled) {
    if (enabled == m_enabled || !qApp) return;
    m_enabled = enabled;
    if (enabled) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

void KeyboardManager::resignFirstResponder() {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

bool KeyboardManager::eventFilter(QObject* watched, QEvent* event) {
    QPointF global;
    if (event->type() == QEvent::MouseButtonPress) global = static_cast<QMouseEvent*>(event)->globalPosition();
    else if (event->type() == QEvent::TouchBegin && !static_cast<QTouchEvent*>(event)->points().isEmpty())
        global = static_cast<QTouchEvent*>(event)->points().first().globalPosition();
    else return false;
    auto* target = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (!target || !focus || !focus->testAttribute(Qt::WA_InputMethodEnabled)) return false;
    // The press goes to the window, which finds the view under the finger; so do we.
    QWidget* top = target->window();
    QWidget* pressed = top->childAt(top->mapFromGlobal(global).toPoint());
    if (!pressed) pressed = target;
    // The field is the editor and the control around it (its clear button, its side views).
    const QWidget* field = focus->parentWidget() ? focus->parentWidget() : focus;
    const auto inField = [field](const QWidget* w) { return w == field || field->isAncestorOf(w); };
    // A press that reached the field is its own: the focus it gave may already have scrolled the
    // field away from under the finger to keep it above the keyboard.
    if (inField(target) || inField(pressed) || isOverlay(pressed)) return false;
    focus->clearFocus();
    return false;
}

} // namespace kit

#include "moc_KeyboardManager.cpp"
