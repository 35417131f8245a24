#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/DisposeBag.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The help sheet of a code that did not arrive, by SMS or by e-mail: what to check, with a link
// to online customer service inside the text. A tap on the link closes the sheet and tells the
// presenter (`didTapOnlineService`) right after the closing started.
class BVCodeNotFoundViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    enum class Channel { sms, email };
    explicit BVCodeNotFoundViewController(Channel channel, QObject* parent = nullptr);

    std::function<void()> didTapOnlineService;
    // The same as a tap on the link.
    void tapOnlineService();
    kit::Label* tipsLabel() const { return m_tips; }
    kit::Button* dismissButton() const { return m_dismiss; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;

private:
    // The check steps' height at the sheet's text width, with their line spacing.
    double tipsHeight() const;
    Channel m_channel;
    QString m_titleText, m_topText, m_tipsText;
    kit::Label* m_title = nullptr;
    kit::Label* m_top = nullptr;
    kit::Label* m_tips = nullptr;
    kit::Button* m_dismiss = nullptr;
    rx::DisposeBag m_bag;
};

// The two sheets by their names: the SMS one and the e-mail one.
class BVPhoneCodeNotFoundViewController : public BVCodeNotFoundViewController {
    Q_OBJECT
public:
    explicit BVPhoneCodeNotFoundViewController(QObject* parent = nullptr) : BVCodeNotFoundViewController(Channel::sms, parent) {}
};
class BVEmailCodeNotFoundViewController : public BVCodeNotFoundViewController {
    Q_OBJECT
public:
    explicit BVEmailCodeNotFoundViewController(QObject* parent = nullptr) : BVCodeNotFoundViewController(Channel::email, parent) {}
};
