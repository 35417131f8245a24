/*
 * Turns the caption and value row into one that shows a signed amount. The constructor sets the
 * caption, and setAmount takes the text and its colour from one BVFundsAmountText, so the sign and
 * the colour agree.
 */
#include "account/funds/BVFundsChangeAmountView.h"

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

BVFundsChangeAmountView::BVFundsChangeAmountView(QWidget* parent) : BVFundsChangeDefaultView(parent) {
    m_titleLabel->setText(titled("账变金额"));
    // The base row lets its caption wrap; this one keeps to a single line.
    m_titleLabel->setNumberOfLines(1);
}

// In an English locale "-12.5" shows as "$-12.50" in the decrease colour and "0" as "$+0.00" in
// the increase colour. The value's width changes with the text, so the columns are worked out
// again.
void BVFundsChangeAmountView::setAmount(const QString& amount) {
    const BVFundsAmountText text = BVFundsAmountText::of(amount);
    m_valueLabel->setText(text.text);
    m_valueLabel->setTextColor(text.color);
    setNeedsLayout();
}

#include "moc_BVFundsChangeAmountView.cpp"
