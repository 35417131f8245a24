#include "shell/dev/BVDemoNoDragViewController.h"

#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"

void BVDemoNoDragViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    auto* close = makeButton(text(QStringLiteral("下拉不能关闭，点这里关闭")));
    view()->addSubview(close);
    close->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(60);
        make.centerX().equalToSuperview();
    });
    close->tap().subscribe([this](rx::Unit) { didTapClose(); }).disposed(m_bag);
}

void BVDemoNoDragViewController::didTapClose() { dismiss(true); }

#include "moc_BVDemoNoDragViewController.cpp"
