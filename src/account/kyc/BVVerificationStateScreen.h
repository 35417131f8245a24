#pragma once

#include "kit/View.h"

#include <QRectF>
#include <QString>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The in-review state of both status screens: the three steps (submitted, in review, verified),
// the review note and "知道了", whose action the host gives.
class BVVerificationingView : public kit::View {
    Q_OBJECT
public:
    explicit BVVerificationingView(QWidget* parent = nullptr);
    ~BVVerificationingView() override;
    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* firstLabel() const { return m_firstLabel; }
    kit::View* firstView() const { return m_firstView; }
    kit::Label* secondLabel() const { return m_secondLabel; }
    kit::View* secondView() const { return m_secondView; }
    kit::View* second1View() const { return m_second1View; }
    kit::Label* tipsLabel() const { return m_tips; }
    kit::Label* thirdLabel() const { return m_thirdLabel; }
    kit::View* thirdView() const { return m_thirdView; }
    kit::Label* tips1Label() const { return m_tips1; }
    kit::Button* nextButton() const { return m_next; }
    kit::Button* mainButton() const { return m_next; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_firstLabel = nullptr;
    kit::View* m_firstView = nullptr;
    kit::Label* m_secondLabel = nullptr;
    kit::View* m_secondView = nullptr;
    kit::View* m_second1View = nullptr;
    kit::Label* m_tips = nullptr;
    kit::Label* m_thirdLabel = nullptr;
    kit::View* m_thirdView = nullptr;
    kit::Label* m_tips1 = nullptr;
    kit::Button* m_next = nullptr;
};

// A decided case on both status screens: verified (its note and the green "马上入金") or rejected
// (the reason the host sets, "重新认证" and the outlined "知道了"). The host gives the actions.
class BVVerificationResultView : public kit::View {
    Q_OBJECT
public:
    enum class Kind { succeeded, failed };
    explicit BVVerificationResultView(Kind kind, QWidget* parent = nullptr);
    ~BVVerificationResultView() override;
    Kind kind() const { return m_kind; }
    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* tipsLabel() const { return m_tips; }
    // "马上入金" (verified) or "重新认证" (rejected).
    kit::Button* mainButton() const { return m_main; }
    // The outlined "知道了" of the rejected view; none for the verified one.
    kit::Button* secondButton() const { return m_second; }
    void layoutSubviews() override;

private:
    Kind m_kind;
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_tips = nullptr;
    kit::Button* m_main = nullptr;
    kit::Button* m_second = nullptr;
};

// The verified view of the status screen: "马上入金" is hidden while the app's UI switch
// (`uiConfigClose`) is on, and opens the deposit route from the navigation stack of the screen
// that shows the view.
class BVVerificationSucceedView : public BVVerificationResultView {
    Q_OBJECT
public:
    explicit BVVerificationSucceedView(QWidget* parent = nullptr);
};

// What both status screens share: the three state views, one shown per known state.
class BVVerificationStateScreen {
public:
    BVVerificationingView* reviewingView = nullptr;
    BVVerificationResultView* failedView = nullptr;
    BVVerificationResultView* succeedView = nullptr;
    // The status screen's verified view leads to deposit on its own; the after-submission screen
    // gives its verified view its action.
    enum class Verified { leadsToDeposit, hostsAction };
    void build(kit::View* into, Verified verified);
    void layout(const QRectF& bounds);
    // Shows the view of a known state ("0", "1", "2"); another state changes nothing and says so
    // on the console. False for an unknown state.
    bool show(const QString& state);
    // The reason of a rejection in the rejected view, which lays itself out again around it.
    void showReason(const QString& reason);
};
