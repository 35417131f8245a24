#include "base/popup/BVOperateTipsView.h"

#include "base/BVAlertView.h"
#include "base/screen/OwningViewController.h"
#include "sys/Localization.h"

BVOperateTipsView::BVOperateTipsView(const QString& tip, std::function<void()> sureBlock, QWidget* parent)
    : BVPromptAlertView(sys::localized(QStringLiteral("温馨提示")), tip,
                        {{sys::localized(QStringLiteral("取消")), Action::Style::Cancel, {}},
                         {sys::localized(QStringLiteral("确定")), Action::Style::Default, std::move(sureBlock)}},
                        parent) {}

BVOperateTipsView::~BVOperateTipsView() = default;

bool BVOperateTipsView::show(const QString& tip, std::function<void()> sureBlock) {
    if (!topViewControllerOfKeyWindow()) return false;
    BVAlertView::showAlert(new BVOperateTipsView(tip, std::move(sureBlock)));
    return true;
}

#include "moc_BVOperateTipsView.cpp"
