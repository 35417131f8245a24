#pragma once

#include "kit/View.h"

#include <QPointer>
#include <type_traits>

namespace kit {
class Button;
class Label;
} // namespace kit

// What the owner of a guide bubble hears when the user acknowledges it.
class BVFeatureIntroContentViewDelegate {
public:
    virtual ~BVFeatureIntroContentViewDelegate() = default;
    virtual void featureIntroKnowButtonTapped() = 0;
};

// A first-use guide bubble: the tip text over the accent colour and a small "got it" button under
// it at the trailing edge. Its height follows the text; its width comes from the owner. The bubble
// never removes itself: the owner records that the guide was seen and takes it away.
class BVFeatureIntroContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVFeatureIntroContentView(QWidget* parent = nullptr);

    kit::Label* titleLabel() const { return m_title; }
    kit::Button* knowButton() const { return m_know; }

    // Held weakly: an owner that is both superview and delegate makes no cycle, and a tap after
    // the delegate has gone does nothing.
    template <class T>
        requires std::is_base_of_v<QObject, T> && std::is_base_of_v<BVFeatureIntroContentViewDelegate, T>
    void setDelegate(T* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    void knowButtonAction();

    // The button width for a "got it" text: the text width plus 24, at least 36 (design lengths).
    static double knowButtonWidth(double textWidth);

private:
    kit::Label* m_title;
    kit::Button* m_know;
    QPointer<QObject> m_delegateObject;
    BVFeatureIntroContentViewDelegate* m_delegate = nullptr;
};
