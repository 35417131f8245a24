#include "shell/dev/BVDemoSheetViewController.h"

#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"


QString BVDemoSheetViewController::text(const QString& source) { return sys::localized(source); }

void BVDemoSheetViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
}

kit::Label* BVDemoSheetViewController::addCentredLabel(const QString& source, double top) {
    auto* label = new kit::Label(text(source));
    label->setNumberOfLines(0);
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setFont(kit::systemFont(15));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    view()->addSubview(label);
    label->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(top);
        make.centerX().equalToSuperview();
        make.leading().greaterThanOrEqualToSuperview().offset(16);
    });
    return label;
}

kit::Button* BVDemoSheetViewController::makeButton(const QString& title) {
    auto* button = new kit::Button(title);
    button->setTitleColor(GlobalPicker::themeBlueColor());
    return button;
}

#include "moc_BVDemoSheetViewController.cpp"
