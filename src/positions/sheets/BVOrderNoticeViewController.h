#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// A small sheet that tells of an order that changed while it was looked at: a title, an
// explanation, "查看详情" and "知道了". Only the two buttons close it (no tap beside it, drag or
// edge swipe); each closes it first and then calls its closure (`completion` for the details,
// `knowBtnClick` for "got it"), once.
class BVOrderNoticeViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    BVOrderNoticeViewController(const QString& title, const QString& tip, QObject* parent = nullptr);

    std::function<void()> completion;
    std::function<void()> knowBtnClick;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Button* detailButton() const { return m_detailButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void sureButtonAction();
    void cancelButtonAction();

    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }
    bool allowsTapToDismiss() const override { return false; }
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void close(std::function<void()> BVOrderNoticeViewController::* action);
    bool m_closing = false;
    QString m_title;
    QString m_tip;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    kit::Button* m_detailButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};

// The pending order shown was filled meanwhile: it is an open position now.
class BVEntrustDeliveredViewController : public BVOrderNoticeViewController {
    Q_OBJECT
public:
    explicit BVEntrustDeliveredViewController(QObject* parent = nullptr);
};
