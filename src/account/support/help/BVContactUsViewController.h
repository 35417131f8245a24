#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QString>
#include <functional>

namespace kit {
class Button;
}

// The contact sheet: online customer service, the support e-mail address and cancel. It only
// reports the choice, after it has closed; the presenter decides what each way opens.
class BVContactUsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(QString supportEmail READ supportEmail WRITE setSupportEmail)
public:
    explicit BVContactUsViewController(QObject* parent = nullptr);
    ~BVContactUsViewController() override;

    std::function<void()> onlineCompletion;
    std::function<void()> emailCompletion;
    QString supportEmail() const { return m_supportEmail; }
    // Re-titles the e-mail button at once.
    void setSupportEmail(const QString& address);

    kit::Button* onlineButton() const { return m_onlineButton; }
    kit::Button* emailButton() const { return m_emailButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    BVPanModalFormHeight longForm() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void close(std::function<void()> then);
    QString m_supportEmail;
    kit::Button* m_onlineButton = nullptr;
    kit::Button* m_emailButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
