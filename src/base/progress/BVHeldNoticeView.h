#pragma once

#include "kit/View.h"

namespace kit {
class Label;
}

// The notice of a write whose answer was lost after it had gone: nobody knows yet whether the
// broker acted on it. It stands on the screen that was on top when the answer was lost (the screen
// whose write it reports; a popup laid on the window over the screens counts as one), in the
// middle of that screen's view, until the user taps it; it says
// that a tap closes it, takes that tap itself (nothing under it gets it) and leaves with its screen.
// Touches beside it reach the screen; toasts and the loading overlay show over it as always. One
// notice stands per screen: a second one on the same screen replaces its text.
class BVHeldNoticeView : public kit::View {
    Q_OBJECT
public:
    // Puts `text` up on the screen (or popup) on top of the key window; nothing without one.
    static BVHeldNoticeView* show(const QString& text);
    // On the view of a given screen.
    static BVHeldNoticeView* show(const QString& text, kit::View* screenView);
    // The newest notice still standing, or nullptr.
    static BVHeldNoticeView* current();
    // Takes every notice down.
    static void dismissAll();

    QString text() const;
    kit::Label* label() const { return m_label; }
    kit::Label* hintLabel() const { return m_hint; }
    // The user has read it: it goes.
    void dismiss();

    QSizeF intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    BVHeldNoticeView();
    QSizeF textArea() const;

    kit::Label* m_label;
    kit::Label* m_hint;
};
