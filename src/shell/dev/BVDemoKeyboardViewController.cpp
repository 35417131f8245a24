#include "shell/dev/BVDemoKeyboardViewController.h"

#include "shell/palette/ShellPalette.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"

void BVDemoKeyboardViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    auto* field = new kit::TextField;
    field->setPlaceholder(text(QStringLiteral("点击弹键盘，弹窗应整体上移")));
    field->setBorderWidth(1);
    field->setBorderColor(GlobalPicker::demoFieldBorder());
    field->setCornerRadius(6);
    view()->addSubview(field);
    field->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(24);
        make.trailing().equalToSuperview().offset(-24);
        make.bottom().equalToSuperview().offset(-60);
        make.height().equalTo(40);
    });
}

#include "moc_BVDemoKeyboardViewController.cpp"
