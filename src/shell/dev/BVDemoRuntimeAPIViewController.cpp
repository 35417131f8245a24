#include "shell/dev/BVDemoRuntimeAPIViewController.h"

#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"

void BVDemoRuntimeAPIViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    struct Row { const char* title; void (BVDemoRuntimeAPIViewController::*action)(); };
    static const Row rows[] = {{"bv_panModalTransition(to: .long)", &BVDemoRuntimeAPIViewController::didTapToLong},
                               {"bv_panModalTransition(to: .short)", &BVDemoRuntimeAPIViewController::didTapToShort},
                               {"bv_panModalSetNeedsLayoutUpdate()", &BVDemoRuntimeAPIViewController::didTapRelayout}};
    kit::View* above = nullptr;
    for (const Row& row : rows) {
        auto* button = makeButton(QString::fromLatin1(row.title));
        view()->addSubview(button);
        button->makeConstraints([&](kit::ConstraintMaker& make) {
            if (above) make.top().equalTo(above->anchors().bottom()).offset(16);
            else make.top().equalToSuperview().offset(40);
            make.centerX().equalToSuperview();
        });
        const auto action = row.action;
        button->tap().subscribe([this, action](rx::Unit) { (this->*action)(); }).disposed(m_bag);
        above = button;
    }
}

void BVDemoRuntimeAPIViewController::didTapToLong() {
    if (auto* pc = panModalPresentationController(this)) pc->moveToState(BVPanModalState::longForm, true);
}

void BVDemoRuntimeAPIViewController::didTapToShort() {
    if (auto* pc = panModalPresentationController(this)) pc->moveToState(BVPanModalState::shortForm, true);
}

void BVDemoRuntimeAPIViewController::didTapRelayout() {
    if (auto* pc = panModalPresentationController(this)) pc->refreshLayout();
}

#include "moc_BVDemoRuntimeAPIViewController.cpp"
