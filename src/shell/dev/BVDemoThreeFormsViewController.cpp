#include "shell/dev/BVDemoThreeFormsViewController.h"

#include "kit/text/Label.h"

namespace {

QString stateName(BVPanModalState s) {
    static const char* const names[] = {"short", "medium", "long"};
    return QString::fromLatin1(names[int(s)]);
}

} // namespace

void BVDemoThreeFormsViewController::viewDidLoad() {
    BVDemoSheetViewController::viewDidLoad();
    m_stateLabel = addCentredLabel(QStringLiteral("上下拖拽在三档之间吸附\n（初始 medium）"), 60);
}

void BVDemoThreeFormsViewController::stateWillChange(BVPanModalState state) {
    if (m_stateLabel) m_stateLabel->setText(QStringLiteral("willTransition → ") + stateName(state));
}

void BVDemoThreeFormsViewController::stateDidChange(BVPanModalState state) {
    if (m_stateLabel) m_stateLabel->setText(QStringLiteral("didChange → ") + stateName(state));
}

#include "moc_BVDemoThreeFormsViewController.cpp"
