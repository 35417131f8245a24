#pragma once

#include "base/screen/BVBaseViewController.h"
#include "rx/BehaviorRelay.h"

class BVFeedbackViewModel;
namespace kit {
class Button;
class Label;
class TextView;
class View;
} // namespace kit
class BVFeedbackSelectView;

// The feedback form: a text with up to four pictures, sent with the submit button, which needs at
// least one character; the history button opens the sent suggestions. After a success the form is
// empty again and a toast thanks the user.
class BVFeedbackViewController : public BVBaseViewController<BVFeedbackViewModel> {
    Q_OBJECT
public:
    explicit BVFeedbackViewController(QObject* parent = nullptr);
    ~BVFeedbackViewController() override;

    kit::TextView* editView() const { return m_editView; }
    kit::Label* hintLabel() const { return m_hintLabel; }
    BVFeedbackSelectView* showView() const { return m_showView; }
    kit::Button* submitButton() const { return m_submitButton; }
    kit::Button* historyButton() const { return m_historyButton; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    void submitSucceeded();
    // The text as typed, and "" when the form empties it.
    rx::BehaviorRelay<QString> m_content{QString()};
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    kit::View* m_bgView = nullptr;
    kit::TextView* m_editView = nullptr;
    kit::Label* m_hintLabel = nullptr;
    BVFeedbackSelectView* m_showView = nullptr;
    kit::Button* m_submitButton = nullptr;
    kit::Button* m_historyButton = nullptr;
};
