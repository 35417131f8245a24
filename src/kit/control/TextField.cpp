#include "kit/control/TextField.h"

#include "kit/Font.h"
#include "kit/window/Keyboard.h"
#include "rx/Rx.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QValidator>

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

// Asks the field's hook about each edit, as the difference between the old and the new text.
class EditValidator : public QValidator {
public:
    EditValidator(TextField* field, QLineEdit* edit) : QValidator(edit), m_field(field), m_edit(edit) {}
    KeyboardType kind = KeyboardType::Default;

    State validate(QString& input, int&) const override {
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
        return m_field->shouldChangeCharacters(prefix, length, replacement) ? Acceptable : Invalid;
    }

    bool applyingFromCode = false;
    // The text before the edit being validated: the line edit already holds the new one.
    QString committed;

private:
    TextField* m_field;
    QLineEdit* m_edit;
};

} // namespace

struct TextField::Private {
    QLineEdit* edit = nullptr;
    EditValidator* validator = nullptr;
    KeyboardType keyboard = KeyboardType::Default;
    QPointer<View> left, right;
    ViewMode leftMode = ViewMode::Always, rightMode = ViewMode::Always;
    TextAlignment alignment = TextAlignment::Natural;
    QFont font = systemFont(17);
};

TextField::TextField(QWidget* parent) : Control(parent), p(std::make_unique<Private>()) {
    p->edit = new QLineEdit(this);
    p->edit->setFrame(false);
    p->edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    p->edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    p->edit->setFont(p->font);
    p->validator = new EditValidator(this, p->edit);
    p->edit->setValidator(p->validator);
    p->edit->installEventFilter(this);
    connect(p->edit, &QLineEdit::textChanged, this, [this](const QString& t) { p->validator->committed = t; });
    connect(p->edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        p->validator->committed = t;
        sendActions(ControlEvent::EditingChanged);
    });
    connect(p->edit, &QLineEdit::returnPressed, this, [this] {
        if (shouldReturn && !shouldReturn()) return;
        sendActions(ControlEvent::EditingDidEndOnExit);
        sendActions(ControlEvent::PrimaryActionTriggered);
    });
}

TextField::~TextField() = default;

QString TextField::text() const { return p->validator->committed; }
void TextField::setText(const QString& text) {
    p->validator->applyingFromCode = true;
    p->edit->setText(text);
    p->validator->applyingFromCode = false;
}
QString TextField::placeholder() const { return p->edit->placeholderText(); }
void TextField::setPlaceholder(const QString& text) { p->edit->setPlaceholderText(text); }
void TextField::setPlaceholderColor(const QColor& c) {
    QPalette pal = p->edit->palette();
    pal.setColor(QPalette::PlaceholderText, c);
    p->edit->setPalette(pal);
}
QFont TextField::font() const { return p->font; }
void TextField::setFont(const QFont& font) {
    p->font = font;
    p->edit->setFont(font);
    invalidateIntrinsicContentSize();
}
void TextField::setTextColor(const QColor& c) {
    QPalette pal = p->edit->palette();
    pal.setColor(QPalette::Text, c);
    p->edit->setPalette(pal);
}
void TextField::setTextAlignment(TextAlignment a) {
    p->alignment = a;
    static const Qt::Alignment table[] = {Qt::AlignLeading, Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                          Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
    p->edit->setAlignment(table[int(a)] | Qt::AlignVCenter);
}
bool TextField::isSecureTextEntry() const { return p->edit->echoMode() == QLineEdit::Password; }
void TextField::setSecureTextEntry(bool on) { p->edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }
KeyboardType TextField::keyboardType() const { return p->keyboard; }
void TextField::setKeyboardType(KeyboardType k) {
    p->keyboard = k;
    p->validator->kind = k;
    p->edit->setInputMethodHints(hintsFor(k));
}
void TextField::setClearButtonMode(ViewMode mode) { p->edit->setClearButtonEnabled(mode != ViewMode::Never); }

void TextField::setLeftView(View* view, ViewMode mode) {
    if (p->left) p->left->removeFromSuperview();
    p->left = view;
    p->leftMode = mode;
    if (view) addSubview(view);
    setNeedsLayout();
}
void TextField::setRightView(View* view, ViewMode mode) {
    if (p->right) p->right->removeFromSuperview();
    p->right = view;
    p->rightMode = mode;
    if (view) addSubview(view);
    setNeedsLayout();
}
View* TextField::leftView() const { return p->left; }
View* TextField::rightView() const { return p->right; }
void TextField::setEditable(bool on) { p->edit->setReadOnly(!on); }

void TextField::becomeFirstResponder() { p->edit->setFocus(Qt::OtherFocusReason); }
void TextField::resignFirstResponder() { p->edit->clearFocus(); }
bool TextField::isFirstResponder() const { return p->edit->hasFocus(); }

rx::Observable<QString> TextField::textValues() const {
    QPointer<const TextField> self(this);
    auto changes = controlEvent(ControlEvent::EditingChanged);
    return rx::deferred<QString>([self, changes] {
        const QString now = self ? self->text() : QString();
        return changes.map([self](const rx::Unit&) { return self ? self->text() : QString(); }).startWith(now);
    });
}

rx::Observable<rx::Unit> TextField::returnPressed() const { return controlEvent(ControlEvent::EditingDidEndOnExit); }

QLineEdit* TextField::lineEdit() const { return p->edit; }

QSizeF TextField::intrinsicContentSize() const { return {-1, std::ceil(QFontMetricsF(p->font).height()) + 8}; }

void TextField::updateSideViews() {
    const bool editing = p->edit->hasFocus();
    auto visible = [editing](ViewMode m) {
        return m == ViewMode::Always || (m == ViewMode::WhileEditing && editing) ||
               (m == ViewMode::UnlessEditing && !editing);
    };
    if (p->left) p->left->setHidden(!visible(p->leftMode));
    if (p->right) p->right->setHidden(!visible(p->rightMode));
}

void TextField::layoutSubviews() {
    updateSideViews();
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
    place(p->left, true);
    place(p->right, false);
    p->edit->setGeometry(area.toAlignedRect());
}

bool TextField::eventFilter(QObject* watched, QEvent* e) {
    if (watched == p->edit) {
        if (e->type() == QEvent::FocusIn) {
            if (shouldBeginEditing && !shouldBeginEditing()) {
                QMetaObject::invokeMethod(p->edit, [edit = p->edit] { edit->clearFocus(); }, Qt::QueuedConnection);
                return false;
            }
            updateSideViews();
            Keyboard::fieldDidBeginEditing(this);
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
