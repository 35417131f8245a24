#include "kit/control/TextField.h"

#include "kit/KeyboardManager.h"
#include "kit/control/KeyboardToolbar.h"

#include "kit/Font.h"
#include "kit/control/ControlPrivate.h"
#include "kit/control/Keyboard.h"
#include "rx/Rx.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPointer>
#include <QRegularExpression>
#include <QValidator>
#include <optional>

namespace kit {

namespace {

// What each keyboard kind lets through; the others take any text.
QRegularExpression patternFor(KeyboardType k) {
    switch (k) {
    case KeyboardType::NumberPad: return QRegularExpression(QStringLiteral("[0-9]*"));
    case KeyboardType::DecimalPad: return QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?"));
    case KeyboardType::PhonePad: return QRegularExpression(QStringLiteral("[0-9+*#]*"));
    default: return {};
    }
}

Qt::InputMethodHints hintsFor(KeyboardType k) {
    switch (k) {
    case KeyboardType::NumberPad: return Qt::ImhDigitsOnly;
    case KeyboardType::DecimalPad: return Qt::ImhFormattedNumbersOnly;
    case KeyboardType::PhonePad: return Qt::ImhDialableCharactersOnly;
    case KeyboardType::EmailAddress: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case KeyboardType::URL: return Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
    case KeyboardType::ASCIICapable: return Qt::ImhLatinOnly;
    default: return Qt::ImhNone;
    }
}

// Qt leaves out the placeholder of a centred editor while it has the focus; a field shows it
// until something is typed, whatever its alignment, so this editor draws it then.
class FieldEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!hasFocus() || !text().isEmpty() || placeholderText().isEmpty() || !(alignment() & Qt::AlignHCenter)) return;
        QStyleOptionFrame option;
        initStyleOption(&option);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        r = r.marginsRemoved(textMargins());
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.setFont(font());
        const QString shown = fontMetrics().elidedText(placeholderText(), Qt::ElideRight, r.width());
        painter.drawText(r, int(Qt::AlignCenter), shown);
    }
};

// Asks the field's hook about each edit, as the difference between the old and the new text.
class EditValidator : public QValidator {
public:
    EditValidator(TextField* field, QLineEdit* edit) : QValidator(edit), m_field(field), m_edit(edit) {}
    KeyboardType kind = KeyboardType::Default;

    State validate(QString& input, int& pos) const override {
        const QRegularExpression pattern = patternFor(kind);
        if (pattern.isValid() && !pattern.pattern().isEmpty() &&
            !QRegularExpression(QRegularExpression::anchoredPattern(pattern.pattern())).match(input).hasMatch())
            return Invalid;
        if (!m_field->shouldChangeCharacters || applyingFromCode) return Acceptable;
        const QString old = committed;
        if (old == input) return Acceptable;
        int prefix = 0;
        const int maxPrefix = int(std::min(old.size(), input.size()));
        while (prefix < maxPrefix && old[prefix] == input[prefix]) ++prefix;
        int suffix = 0;
        while (suffix < int(old.size()) - prefix && suffix < int(input.size()) - prefix &&
               old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const int length = int(old.size()) - prefix - suffix;
        const QString replacement = input.mid(prefix, input.size() - prefix - suffix);
        // A hook that sets the text itself and refuses the edit: the line edit takes the hook's
        // text, the caret at its end (setting it on the line edit from inside its own edit would be
        // undone when the edit is refused).
        replacedByHook.reset();
        validating = true;
        const bool accepted = m_field->shouldChangeCharacters(prefix, length, replacement);
        validating = false;
        if (accepted) return Acceptable;
        if (!replacedByHook) return Invalid;
        input = *replacedByHook;
        pos = int(input.size());
        replacedByHook.reset();
        return Acceptable;
    }

    bool applyingFromCode = false;
    // Set while the hook runs; a text set from code meanwhile waits here.
    mutable bool validating = false;
    mutable std::optional<QString> replacedByHook;
    // The text before the edit being validated: the line edit already holds the new one.
    QString committed;

private:
    TextField* m_field;
    QLineEdit* m_edit;
};

} // namespace

struct TextField::Private : Control::Private {
    QLineEdit* edit = nullptr;
    EditValidator* validator = nullptr;
    KeyboardType keyboard = KeyboardType::Default;
    KeyboardAppearance appearance = KeyboardAppearance::Default;
    QPointer<View> left, right;
    QPointer<View> accessory;
    ViewMode leftMode = ViewMode::Always, rightMode = ViewMode::Always;
    ViewMode clearMode = ViewMode::Never;
    TextAlignment alignment = TextAlignment::Natural;
    QFont font = systemFont(17);
    std::optional<QFont> placeholderFont;  // the placeholder's own, while the field is empty

    // The editor draws the placeholder in its own font: the placeholder's while empty.
    void applyFont() { edit->setFont(placeholderFont && edit->text().isEmpty() ? *placeholderFont : font); }
};

TextField::TextField(QWidget* parent) : Control(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->edit = new FieldEditor(this);
    d->edit->setFrame(false);
    d->edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The keys come by a tap or becomeFirstResponder(), never by Qt's tab chain: without this the
    // editor takes the focus that a hidden view let go or a window that came to the front hands on,
    // and the keyboard rises over a screen nobody asked to type in.
    d->edit->setFocusPolicy(Qt::ClickFocus);
    d->edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    d->edit->setFont(d->font);
    d->validator = new EditValidator(this, d->edit);
    d->edit->setValidator(d->validator);
    d->edit->installEventFilter(this);
    // The line edit's own text: a handler of the edit may have replaced it from code meanwhile, and
    // the signals of the replaced text can arrive after those of the replacement.
    connect(d->edit, &QLineEdit::textChanged, this, [d](const QString&) {
        d->validator->committed = d->edit->text();
        if (d->placeholderFont) d->applyFont();
    });
    connect(d->edit, &QLineEdit::textEdited, this, [this, d](const QString&) {
        d->validator->committed = d->edit->text();
        sendActions(ControlEvent::EditingChanged);
    });
    connect(d->edit, &QLineEdit::returnPressed, this, [this] {
        if (shouldReturn && !shouldReturn()) return;
        QPointer<TextField> self(this);
        sendActions(ControlEvent::EditingDidEndOnExit);
        if (self) sendActions(ControlEvent::PrimaryActionTriggered);
        // With the keyboard manager on, Return moves on to the next field, or ends the editing
        // after the last one (the keyboard goes down and shows what lay under it); in a step with a
        // return button it does so with the manager off too, and after the step's last field
        // presses that button.
        if (self && self->isFirstResponder() && (KeyboardManager::shared().isEnabled() || KeyboardToolbar::returnButtonFor(self)))
            KeyboardToolbar::moveOnFrom(self);
    });
}

TextField::~TextField() {
    // The accessory may be up on the keyboard, away from the field's own views.
    if (View* accessory = d_func()->accessory) accessory->deleteLater();
}

void TextField::setInputAccessoryView(View* view) {
    auto* d = d_func();
    if (d->accessory == view) return;
    if (d->accessory) d->accessory->deleteLater();
    d->accessory = view;
    if (view) view->setProperty("kitOverlay", true);
}


TextField::Private* TextField::d_func() const { return static_cast<Private*>(viewPrivate()); }

QString TextField::text() const { return d_func()->validator->committed; }
void TextField::setText(const QString& text) {
    auto* d = d_func();
    if (d->validator->validating) {
        d->validator->replacedByHook = text;
        d->validator->committed = text;
        return;
    }
    d->validator->applyingFromCode = true;
    d->edit->setText(text);
    d->validator->applyingFromCode = false;
}
QString TextField::placeholder() const { return d_func()->edit->placeholderText(); }
void TextField::setPlaceholder(const QString& text) { d_func()->edit->setPlaceholderText(text); }
void TextField::setPlaceholderColor(const QColor& c) {
    auto* d = d_func();
    QPalette pal = d->edit->palette();
    pal.setColor(QPalette::PlaceholderText, c);
    d->edit->setPalette(pal);
}
QFont TextField::font() const { return d_func()->font; }
void TextField::setFont(const QFont& font) {
    auto* d = d_func();
    d->font = font;
    d->applyFont();
    invalidateIntrinsicContentSize();
}
void TextField::setPlaceholderFont(const QFont& font) {
    auto* d = d_func();
    d->placeholderFont = font;
    d->applyFont();
}
QFont TextField::shownFont() const { return d_func()->edit->font(); }
void TextField::setTextColor(const QColor& c) {
    auto* d = d_func();
    QPalette pal = d->edit->palette();
    pal.setColor(QPalette::Text, c);
    d->edit->setPalette(pal);
}
QColor TextField::textColor() const { return d_func()->edit->palette().color(QPalette::Text); }
namespace {
// The line edit's alignment for `a`. Natural follows the interface's direction, as the placeholder
// does, whatever the typed text's own: the line edit alone would put Latin text typed on a
// right-to-left screen (an address, a password) at the left.
Qt::Alignment lineEditAlignment(TextAlignment a, bool rightToLeft) {
    static const Qt::Alignment table[] = {Qt::AlignLeading, Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                          Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
    if (a == TextAlignment::Natural) return (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    return table[int(a)] | Qt::AlignVCenter;
}
} // namespace

void TextField::setTextAlignment(TextAlignment a) {
    auto* d = d_func();
    d->alignment = a;
    d->edit->setAlignment(lineEditAlignment(a, isRightToLeft()));
}
bool TextField::isSecureTextEntry() const { return d_func()->edit->echoMode() == QLineEdit::Password; }
void TextField::setSecureTextEntry(bool on) {
    d_func()->edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}
KeyboardType TextField::keyboardType() const { return d_func()->keyboard; }
void TextField::setKeyboardType(KeyboardType k) {
    auto* d = d_func();
    d->keyboard = k;
    d->validator->kind = k;
    d->edit->setInputMethodHints(hintsFor(k));
}
KeyboardAppearance TextField::keyboardAppearance() const { return d_func()->appearance; }
void TextField::setKeyboardAppearance(KeyboardAppearance a) { d_func()->appearance = a; }
void TextField::setClearButtonMode(ViewMode mode) {
    d_func()->clearMode = mode;
    updateSideViews();
}

void TextField::setLeftView(View* view, ViewMode mode) {
    auto* d = d_func();
    if (d->left) d->left->removeFromSuperview();
    d->left = view;
    d->leftMode = mode;
    if (view) addSubview(view);
    setNeedsLayout();
}
void TextField::setRightView(View* view, ViewMode mode) {
    auto* d = d_func();
    if (d->right) d->right->removeFromSuperview();
    d->right = view;
    d->rightMode = mode;
    if (view) addSubview(view);
    setNeedsLayout();
}
View* TextField::leftView() const { return d_func()->left; }
View* TextField::rightView() const { return d_func()->right; }
void TextField::setEditable(bool on) { d_func()->edit->setReadOnly(!on); }
bool TextField::isEditable() const { return !d_func()->edit->isReadOnly(); }

void TextField::becomeFirstResponder() { d_func()->edit->setFocus(Qt::OtherFocusReason); }
void TextField::resignFirstResponder() { d_func()->edit->clearFocus(); }
bool TextField::isFirstResponder() const { return d_func()->edit->hasFocus(); }

rx::Observable<QString> TextField::textValues() const {
    QPointer<const TextField> self(this);
    auto changes = controlEvent(ControlEvent::EditingChanged);
    return rx::deferred<QString>([self, changes] {
        const QString now = self ? self->text() : QString();
        return changes.map([self](const rx::Unit&) { return self ? self->text() : QString(); }).startWith(now);
    });
}

rx::Observable<rx::Unit> TextField::returnPressed() const { return controlEvent(ControlEvent::EditingDidEndOnExit); }

QLineEdit* TextField::lineEdit() const { return d_func()->edit; }

QSizeF TextField::intrinsicContentSize() const { return {-1, std::ceil(QFontMetricsF(d_func()->font).height()) + 8}; }

void TextField::updateSideViews() {
    auto* d = d_func();
    const bool editing = d->edit->hasFocus();
    auto visible = [editing](ViewMode m) {
        return m == ViewMode::Always || (m == ViewMode::WhileEditing && editing) ||
               (m == ViewMode::UnlessEditing && !editing);
    };
    if (d->left) d->left->setHidden(!visible(d->leftMode));
    if (d->right) d->right->setHidden(!visible(d->rightMode));
    // The line edit hides its clear button itself while there is no text.
    const bool clear = d->clearMode != ViewMode::Never && visible(d->clearMode);
    if (d->edit->isClearButtonEnabled() != clear) d->edit->setClearButtonEnabled(clear);
}

void TextField::layoutSubviews() {
    auto* d = d_func();
    updateSideViews();
    if (const Qt::Alignment a = lineEditAlignment(d->alignment, isRightToLeft()); d->edit->alignment() != a) d->edit->setAlignment(a);
    QRectF area = bounds();
    // Side views sit on the leading and trailing sides, sized by their own frame or natural size.
    auto place = [&](View* v, bool leading) {
        if (!v || v->isHidden()) return;
        QSizeF s = v->frame().size();
        if (s.isEmpty()) s = v->sizeThatFits(area.size());
        const bool atLeft = leading != isRightToLeft();
        const double x = atLeft ? area.left() : area.right() - s.width();
        v->setFrame(QRectF(x, area.top() + (area.height() - s.height()) / 2, s.width(), s.height()));
        if (atLeft) area.setLeft(area.left() + s.width());
        else area.setRight(area.right() - s.width());
    };
    place(d->left, true);
    place(d->right, false);
    d->edit->setGeometry(area.toAlignedRect());
}

bool TextField::eventFilter(QObject* watched, QEvent* e) {
    auto* d = d_func();
    if (watched == d->edit) {
        if (e->type() == QEvent::FocusIn) {
            if (shouldBeginEditing && !shouldBeginEditing()) {
                QMetaObject::invokeMethod(d->edit, [edit = d->edit] { edit->clearFocus(); }, Qt::QueuedConnection);
                return false;
            }
            updateSideViews();
            Keyboard::fieldDidBeginEditing(this, d->accessory);
            if (didBeginEditing) didBeginEditing();
            sendActions(ControlEvent::EditingDidBegin);
        } else if (e->type() == QEvent::FocusOut) {
            updateSideViews();
            Keyboard::fieldDidEndEditing(this);
            if (didEndEditing) didEndEditing();
            sendActions(ControlEvent::EditingDidEnd);
        }
    }
    return Control::eventFilter(watched, e);
}

} // namespace kit

#include "moc_TextField.cpp"
