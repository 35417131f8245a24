#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// Covers an activity sheet for a user on the demo account: activities are for the real account,
// with a button that asks to switch (true on demoTrigger) and one that closes (false). The owner
// shows and hides it.
class BVActivityDetailDemoView : public kit::View {
    Q_OBJECT
public:
    explicit BVActivityDetailDemoView(QWidget* parent = nullptr);

    rx::PublishSubject<bool> demoTrigger;
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    kit::View* bgCoverView() const { return m_bgCoverView; }

    void layoutSubviews() override;

private:
    kit::View* m_bgCoverView;
    kit::Label* m_tipLabel;
    kit::Button* m_sureButton;
    kit::Button* m_cancelButton;
};
