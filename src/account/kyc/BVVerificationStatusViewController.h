#pragma once

#include "account/kyc/BVVerificationStatusViewModel.h"
#include "base/screen/BVBaseViewController.h"
#include "kit/View.h"
#include "rx/PublishSubject.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// One state of a verification case as both status screens show it: in review, verified (with
// "马上入金") or rejected (with its reason, "重新认证" and "知道了").
class BVVerificationStateView : public kit::View {
    Q_OBJECT
public:
    enum class Kind { review, succeeded, failed };
    explicit BVVerificationStateView(Kind kind, QWidget* parent = nullptr);
    ~BVVerificationStateView() override;
    Kind kind() const { return m_kind; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* tipsLabel() const { return m_tips; }
    // "知道了" (review), "马上入金" (succeeded) or "重新认证" (failed).
    kit::Button* mainButton() const { return m_main; }
    // "知道了" of the failed view; none for the others.
    kit::Button* secondButton() const { return m_second; }
    void layoutSubviews() override;

private:
    Kind m_kind;
    kit::Label* m_title = nullptr;
    kit::Label* m_tips = nullptr;
    kit::Button* m_main = nullptr;
    kit::Button* m_second = nullptr;
};

// What both status screens share: the three state views, one shown per known state.
class BVVerificationStateScreen {
public:
    BVVerificationStateView* reviewingView = nullptr;
    BVVerificationStateView* failedView = nullptr;
    BVVerificationStateView* succeedView = nullptr;
    void build(kit::View* into);
    void layout(const QRectF& bounds);
    // Shows the view of a known state ("0", "1", "2"); another state changes nothing and says so
    // on the console. False for an unknown state.
    bool show(const QString& state);
};

// The status screen of a submitted verification ("bv://account/verification/status").
class BVVerificationStatusViewController : public BVBaseViewController<BVVerificationStatusViewModel> {
    Q_OBJECT
public:
    explicit BVVerificationStatusViewController(QObject* parent = nullptr);
    ~BVVerificationStatusViewController() override;
    const BVVerificationStateScreen& states() const { return m_states; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVVerificationStateScreen m_states;
};

// The screen after a submission: follows the user's state until a decision arrives.
class BVUnderReviewViewController : public BVBaseViewController<BVUnderReviewViewModel> {
    Q_OBJECT
public:
    explicit BVUnderReviewViewController(QObject* parent = nullptr);
    ~BVUnderReviewViewController() override;
    const BVVerificationStateScreen& states() const { return m_states; }
    // Leaves the verification steps.
    void backAction() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVVerificationStateScreen m_states;
};
