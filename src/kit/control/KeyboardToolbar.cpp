#include "kit/control/KeyboardToolbar.h"

#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/KeyboardManager.h"
#include "sys/Localization.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <utility>
#include <algorithm>

namespace kit {

namespace {

constexpr double arrowWidth = 44;
const QColor accent(0, 122, 255);
const QColor darkAccent(10, 132, 255);

// An arrow of the bar: a chevron pointing up (previous) or down (next), dimmed while off.
class ChevronButton : public Button {
public:
    explicit ChevronButton(bool up) : m_up(up) { setBackgroundColor(Qt::transparent); }
    QColor colour = accent;

protected:
    void draw(QPainter& painter, const QRectF& rect) override {
        const QPointF c = rect.center();
        const double w = 7, tip = m_up ? -4 : 4; // the tip's offset from the centre
        QPainterPath path;
        path.moveTo(c.x() - w, c.y() - tip);
        path.lineTo(c.x(), c.y() + tip);
        path.lineTo(c.x() + w, c.y() - tip);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor pen = colour;
        if (!isEnabled()) pen.setAlpha(70);
        else if (isHighlighted()) pen.setAlpha(120);
        painter.setPen(QPen(pen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

private:
    bool m_up;
};

// A field folded away counts as hidden: faded out, or inside a clipping view folded to no height
// or width. (A field scrolled out of sight still counts: the keyboard scrolls it in.)
bool isSeen(const TextField* field) {
    if (field->effectiveAlpha() <= 0) return false;
    for (const View* v = field->superview(); v; v = v->superview())
        if (v->clipsToBounds() && v->bounds().size().isEmpty()) return false;
    return true;
}

constexpr const char* returnButtonProperty = "kitReturnButton";

// The nearest view around `field` that names a return button, and that button.
std::pair<View*, Button*> returnScopeOf(const TextField* field) {
    for (View* v = field ? field->superview() : nullptr; v; v = v->superview())
        if (auto* button = qobject_cast<Button*>(v->property(returnButtonProperty).value<QObject*>())) return {v, button};
    return {nullptr, nullptr};
}

} // namespace

void KeyboardToolbar::setReturnButton(View* scope, Button* button) {
    if (!scope) return;
    scope->setProperty(returnButtonProperty, button ? QVariant::fromValue<QObject*>(button) : QVariant());
    if (!button) return;
    QPointer<View> weakScope(scope);
    QObject::connect(button, &QObject::destroyed, scope, [weakScope, button] {
        if (weakScope && weakScope->property(returnButtonProperty).value<QObject*>() == button) weakScope->setProperty(returnButtonProperty, QVariant());
    });
}

Button* KeyboardToolbar::returnButtonFor(const TextField* field) { return returnScopeOf(field).second; }

KeyboardToolbar::KeyboardToolbar() : m_previous(new ChevronButton(true)), m_next(new ChevronButton(false)), m_done(new Button) {
    setObjectName(QStringLiteral("keyboardToolbar"));
    setProperty("kitOverlay", true);
    setBackgroundColor(QColor(0xF0, 0xF1, 0xF2));
    setFrame({0, 0, 0, height});
    m_done->setTitle(sys::localized(QStringLiteral("完成")));
    m_done->setTitleColor(accent);
    m_done->setBackgroundColor(Qt::transparent);
    for (Button* b : {m_previous, m_next, m_done}) addSubview(b);
    m_previous->addAction(ControlEvent::TouchUpInside, [this] { step(-1); });
    m_next->addAction(ControlEvent::TouchUpInside, [this] { step(1); });
    m_done->addAction(ControlEvent::TouchUpInside, [] { KeyboardManager::resignFirstResponder(); });
}

QList<TextField*> KeyboardToolbar::fieldsAround(const TextField* field) {
    QList<TextField*> fields;
    QWidget* root = field ? field->window() : nullptr;
    if (!root) return fields;
    // Only the fields of the field's own layer of the window: a sheet presented over a screen
    // does not step into the screen's fields, hidden behind it.
    const QWidget* layer = field;
    while (layer->parentWidget() && layer->parentWidget() != root) layer = layer->parentWidget();
    for (TextField* f : root->findChildren<TextField*>())
        if ((f == layer || layer->isAncestorOf(f)) && f->isVisibleTo(root) && f->isEnabled() && f->isEditable() && isSeen(f))
            fields.append(f);
    const bool rtl = field->isRightToLeft();
    const auto origin = [root](const TextField* f) { return f->mapTo(root, QPoint(0, 0)); };
    std::stable_sort(fields.begin(), fields.end(), [&](const TextField* a, const TextField* b) {
        const QPoint pa = origin(a), pb = origin(b);
        if (pa.y() != pb.y()) return pa.y() < pb.y();
        return rtl ? pa.x() > pb.x() : pa.x() < pb.x();
    });
    return fields;
}

void KeyboardToolbar::moveOnFrom(TextField* field) {
    const auto [scope, button] = returnScopeOf(field);
    QList<TextField*> fields = fieldsAround(field);
    if (scope) fields.removeIf([scope](const TextField* f) { return !scope->isAncestorOf(f); });
    const qsizetype at = fields.indexOf(field);
    if (at >= 0 && at + 1 < fields.size()) {
        fields.at(at + 1)->becomeFirstResponder();
        return;
    }
    // The editing ends first, as a tap on the button would end it, so that what the field does
    // at its end (tidying its text) comes before the press.
    QPointer<Button> pressed(button);
    field->resignFirstResponder();
    if (pressed && pressed->isEnabled() && pressed->isVisibleTo(pressed->window())) pressed->sendActions(ControlEvent::TouchUpInside);
}

void KeyboardToolbar::setField(TextField* field) {
    m_field = field;
    const QList<TextField*> fields = fieldsAround(field);
    const qsizetype at = fields.indexOf(field);
    m_previous->setEnabled(at > 0);
    m_next->setEnabled(at >= 0 && at + 1 < fields.size());
}

void KeyboardToolbar::setDark(bool dark) {
    m_dark = dark;
    setBackgroundColor(dark ? QColor(0x1F, 0x1F, 0x21) : QColor(0xF0, 0xF1, 0xF2));
    const QColor tint = dark ? darkAccent : accent;
    m_done->setTitleColor(tint);
    for (Button* arrow : {m_previous, m_next}) {
        static_cast<ChevronButton*>(arrow)->colour = tint;
        arrow->update();
    }
}

void KeyboardToolbar::step(int by) {
    const QList<TextField*> fields = fieldsAround(m_field);
    const qsizetype at = fields.indexOf(m_field.data());
    if (at < 0 || at + by < 0 || at + by >= fields.size()) return;
    fields.at(at + by)->becomeFirstResponder();
}

void KeyboardToolbar::layoutSubviews() {
    const double h = bounds().height();
    const double doneWidth = m_done->intrinsicContentSize().width() + 32;
    const bool rtl = isRightToLeft();
    const double w = bounds().width();
    const LeadingPlacer leading{w, rtl};
    const auto place = [&](View* v, double x, double width) { leading(v, x, 0, width, h); };
    place(m_previous, 4, arrowWidth);
    place(m_next, 4 + arrowWidth, arrowWidth);
    place(m_done, w - doneWidth, doneWidth);
}

} // namespace kit

#include "moc_KeyboardToolbar.cpp"
