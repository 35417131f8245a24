#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVSheetCompletion.h"
#include "kit/controller/ViewController.h"

#include <QString>
#include <functional>

class BVGifImageView;
namespace kit {
class Button;
class Label;
class ScrollView;
} // namespace kit

// The tablet confirmation of switching quick close on from the trade settings: title, a scrolling
// description with the animation of the theme at creation, "确认打开" (runs `completion`, then
// closes) and "取消". It closes only through its buttons.
class BVCloseAllAffirmAlertIpadViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(BVSheetCompletion completion READ completionHandler WRITE setCompletionHandler)
public:
    explicit BVCloseAllAffirmAlertIpadViewController(QObject* parent = nullptr);
    ~BVCloseAllAffirmAlertIpadViewController() override;

    std::function<void()> completion;
    BVSheetCompletion completionHandler() const { return completion; }
    void setCompletionHandler(BVSheetCompletion handler) { completion = std::move(handler); }
    QString tipStr;
    void saveButtonAction();
    // The column width: the shorter screen side less 200.
    static double contentWidth();

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool allowsTapToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    kit::ScrollView* m_scrollView = nullptr;
    BVGifImageView* m_gifImageView = nullptr;
};
