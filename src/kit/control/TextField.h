#pragma once

#include "kit/control/Control.h"
#include "kit/text/AttributedText.h"

#include <QFont>
#include <functional>

class QLineEdit;

namespace kit {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress, DecimalPad };
enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };
// How the keyboard looks while the field is edited; Default follows the system's look.
enum class KeyboardAppearance { Default, Light, Dark };

// One line of editable text over a QLineEdit: placeholder in its own colour, secure entry,
// keyboard kinds (input hints, and what the number and phone kinds accept), a clear button, side
// views, and the hooks screens use to veto changes (a maximum length), to learn of editing
// beginning and ending, and of the return key.
class TextField : public Control {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    QString text() const;
    void setText(const QString& text); // no EditingChanged, as from code
    QString placeholder() const;
    void setPlaceholder(const QString& text);
    void setPlaceholderColor(const QColor& c);
    // The placeholder in a font of its own (by default the text's).
    void setPlaceholderFont(const QFont& font);
    // The font drawn now: the placeholder's while the field is empty and one is set.
    QFont shownFont() const;
    QFont font() const;
    void setFont(const QFont& font);
    void setTextColor(const QColor& c);
    QColor textColor() const;
    void setTextAlignment(TextAlignment a);
    bool isSecureTextEntry() const;
    void setSecureTextEntry(bool on);
    KeyboardType keyboardType() const;
    void setKeyboardType(KeyboardType k);
    KeyboardAppearance keyboardAppearance() const;
    void setKeyboardAppearance(KeyboardAppearance a);
    void setClearButtonMode(ViewMode mode);
    void setLeftView(View* view, ViewMode mode = ViewMode::Always);
    void setRightView(View* view, ViewMode mode = ViewMode::Always);
    View* leftView() const;
    View* rightView() const;
    void setEditable(bool on);
    bool isEditable() const;
    // A view the keyboard carries above its keys while this field is edited (the field owns it);
    // its frame's height is kept, its width follows the keyboard.
    void setInputAccessoryView(View* view);

    // Hooks. shouldChangeCharacters gets the range replaced (in the old text) and the new text
    // for it; false refuses the edit.
    std::function<bool(int start, int length, const QString& replacement)> shouldChangeCharacters;
    std::function<bool()> shouldBeginEditing;
    std::function<void()> didBeginEditing;
    std::function<void()> didEndEditing;
    std::function<bool()> shouldReturn;

    void becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;

    // The text now and after every edit the user makes.
    rx::Observable<QString> textValues() const;
    rx::Observable<rx::Unit> returnPressed() const;

    QLineEdit* lineEdit() const;
    QSizeF intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    // A drag in the field selects its text.
    bool yieldsDragToScrolling() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Private;
    Private* d_func() const;
    void updateSideViews();
};

} // namespace kit
