#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QString>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The bottom sheet that says the demo account has expired, with the expiry date and time: "立即验证"
// leads, once the sheet is gone, to the identity form (`isRealName` "3") or the verification status
// on the presenter's navigation stack; "知道了" only closes it. Made by class name with the two
// fields set (an instrument page presents it when an order starts on an expired demo account).
class BVDemoExpiredViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(QString expireTime MEMBER expireTime)
    Q_PROPERTY(QString isRealName MEMBER isRealName)
public:
    explicit BVDemoExpiredViewController(QObject* parent = nullptr);
    ~BVDemoExpiredViewController() override;

    QString expireTime;  // Unix seconds as text
    QString isRealName;

    // The description with the expiry filled in; "--" for a missing or unreadable time.
    static QString descriptionText(const QString& expireTime);

    kit::Button* checkButton() const { return m_check; }
    kit::Button* notCheckButton() const { return m_notCheck; }
    kit::Label* subTitleLabel() const { return m_subTitle; }

    BVPanModalFormHeight longForm() const override;
    bool allowsTapToDismiss() const override { return true; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void continueButtonAction();
    double layoutContent(double width, bool apply);
    kit::ImageView* m_card = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::Button* m_check = nullptr;
    kit::Button* m_notCheck = nullptr;
    double m_contentHeight = 0;
};
