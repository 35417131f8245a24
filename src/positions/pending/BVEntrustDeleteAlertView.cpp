#include "positions/pending/BVEntrustDeleteAlertView.h"

#include "foundation/palette/TextColors.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

QString BVEntrustDeleteAlertView::questionText(const QString& title) {
    QString format = sys::localized(QStringLiteral("撤销订单提示语"));
    return format.replace(QStringLiteral("%@"), title);
}

BVEntrustDeleteAlertView::BVEntrustDeleteAlertView(const QString& title, std::function<void()> sure, QWidget* parent)
    : BVStackedConfirmView(16, parent) {
    sureBlock = std::move(sure);
    m_tipLabel = makeLine(questionText(title), 14);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextFaded());
    layOut({{m_tipLabel, 30, 20}});
}

#include "moc_BVEntrustDeleteAlertView.cpp"
