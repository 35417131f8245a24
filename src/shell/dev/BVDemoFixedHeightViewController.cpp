#include "shell/dev/BVDemoFixedHeightViewController.h"

void BVDemoFixedHeightViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    addCentredLabel(QStringLiteral("固定高度 300\n圆角 20 / 无指示器 / 点背景或下拉关闭"), 60);
}

#include "moc_BVDemoFixedHeightViewController.cpp"
