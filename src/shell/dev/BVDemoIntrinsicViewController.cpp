#include "shell/dev/BVDemoIntrinsicViewController.h"

#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "foundation/palette/TextColors.h"

#include <QStringList>

void BVDemoIntrinsicViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << text(QStringLiteral("第 ")) + QString::number(i) + text(QStringLiteral(" 行：intrinsic 高度由 Auto Layout 计算"));
    auto* label = new kit::Label(lines.join(QLatin1Char('\n')));
    label->setNumberOfLines(0);
    label->setFont(kit::systemFont(15));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    view()->addSubview(label);
    label->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(32);
        make.leading().equalToSuperview().offset(24);
        make.trailing().equalToSuperview().offset(-24);
        make.bottom().equalToSuperview().offset(-32);
    });
}

#include "moc_BVDemoIntrinsicViewController.cpp"
