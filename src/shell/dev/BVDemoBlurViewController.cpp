#include "shell/dev/BVDemoBlurViewController.h"

void BVDemoBlurViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    addCentredLabel(QStringLiteral("模糊遮罩；点背景不关闭，只能下拉"), 60);
}

#include "moc_BVDemoBlurViewController.cpp"
