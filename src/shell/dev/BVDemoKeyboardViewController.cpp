#include "shell/dev/BVDemoKeyboardViewController.h"

#include "shell/palette/ShellPalette.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"

namespace {
// The field: its corner radius, its inset from the sides, its gap above the bottom, its height.
constexpr double kDemoFieldCornerRadius = 6;
constexpr double kDemoFieldInset = 24;
constexpr double kDemoFieldBottom = 60;
constexpr double kDemoFieldHeight = 40;
} // namespace

void BVDemoKeyboardViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    auto* field = new kit::TextField;
    field->setPlaceholder(text(QStringLiteral("点击弹键盘，弹窗应整体上移")));
    field->setBorderWidth(1);
    field->setBorderColor(GlobalPicker::demoFieldBorder());
    field->setCornerRadius(kDemoFieldCornerRadius);
    view()->addSubview(field);
    field->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(kDemoFieldInset);
        make.trailing().equalToSuperview().offset(-kDemoFieldInset);
        make.bottom().equalToSuperview().offset(-kDemoFieldBottom);
        make.height().equalTo(kDemoFieldHeight);
    });
}

#include "moc_BVDemoKeyboardViewController.cpp"
