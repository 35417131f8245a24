#include "account/funds/BVFundsChangeTypeView.h"

#include "account/funds/BVFundsAmountText.h"
#include "account/funds/BVFundsChangeRowParts.h"
#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "base/screen/OwningViewController.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

using BVFundsChangeRowParts::titled;

BVFundsChangeTypeView::BVFundsChangeTypeView(QWidget* parent) : BVFundsChangeDefaultView(parent) {
    m_titleLabel->setText(titled("类型"));
}

QString BVFundsChangeTypeView::typeValue(const BVFundsDetailModel& model) {
    const QString& mark = model.markType;
    if (mark == QLatin1String("1") || mark == QLatin1String("2") || mark == QLatin1String("3"))
        return model.order ? model.order->futureName : QString();
    if (mark == QLatin1String("4")) return model.order ? model.order->paytypeText : QString();
    if (mark == QLatin1String("5")) return model.coupon ? model.coupon->name : QString();
    if (mark == QLatin1String("6")) return sys::localized(QStringLiteral("佣金划转"));
    if (mark == QLatin1String("7")) {
        if (!model.order) return QStringLiteral("-");
        const BVWithdrawalRecordWalletContent& wallet = model.order->walletContent;
        if (!wallet.bank.isEmpty()) return model.order->walletTypeName + QStringLiteral("-") + wallet.bank;
        if (!wallet.network.isEmpty()) return model.order->walletTypeName + QStringLiteral("-") + wallet.network;
        return model.order->walletTypeName;
    }
    return QString();
}

void BVFundsChangeTypeView::setModel(const BVFundsDetailModel& model) { setValue(typeValue(model)); }

#include "moc_BVFundsChangeTypeView.cpp"
