#include "shell/dev/BVDemoKeyboardViewController.h"

#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalGestureHandler.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/window/Window.h"
#include "rx/Observable.h"

namespace {

// The soft keyboard's height on a phone; the window has no keyboard of its own to ask yet.
constexpr double keyboardHeight = 336;

} // namespace

void BVDemoKeyboardViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    auto* field = new kit::TextField;
    field->setPlaceholder(text(QStringLiteral("点击弹键盘，弹窗应整体上移")));
    field->setBorderWidth(1);
    field->setBorderColor(QColor(128, 128, 128, 128));
    field->setCornerRadius(6);
    view()->addSubview(field);
    field->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(24);
        make.trailing().equalToSuperview().offset(-24);
        make.bottom().equalToSuperview().offset(-60);
        make.height().equalTo(40);
    });
    // Editing stands for the keyboard showing and hiding.
    field->controlEvent(kit::ControlEvent::EditingDidBegin).subscribe([this](rx::Unit) {
        auto* pc = panModalPresentationController(this);
        kit::Window* w = window();
        if (!pc || !w) return;
        const QRectF bounds = w->bounds();
        pc->gestureHandler()->keyboardWillShow(
            QRectF(0, bounds.height() - keyboardHeight, bounds.width(), keyboardHeight));
    }).disposed(bag_);
    field->controlEvent(kit::ControlEvent::EditingDidEnd).subscribe([this](rx::Unit) {
        if (auto* pc = panModalPresentationController(this)) pc->gestureHandler()->keyboardWillHide();
    }).disposed(bag_);
}
