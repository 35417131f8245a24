/*
 * Draws a tip as a backdrop with a rounded card in its centre, holding a title, a message and two
 * buttons. The constructor creates the views, hooks up the taps and calls setupUI for the
 * constraints; layoutSubviews later gives the card its real width and the title and buttons their
 * fonts. A tap passes sureBlock or cancelBlock to BVAlertView, which hides the tip and calls the
 * block.
 */
#include "trade/alerts/BVAlertsListTipVie.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// tipSource is localized here, so the caller passes the untranslated source text.
BVAlertsListTipVie::BVAlertsListTipVie(const QString& tipSource, QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropAlertList());
    bgCoverView = new kit::View;
    kit::themeBackgroundColor(bgCoverView, GlobalPicker::themeBackgroundElevated());
    bgCoverView->setCornerRadius(20);
    bgCoverView->setClipsToBounds(true);
    addSubview(bgCoverView);
    titleLabel = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
    tipLabel = new kit::Label(sys::localized(tipSource));
    kit::themeTextColor(tipLabel, GlobalPicker::themeTextHint());
    tipLabel->setTextAlignment(kit::TextAlignment::Center);
    tipLabel->setNumberOfLines(0);
    sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    sureButton->setTitleColor(GlobalPicker::textOnAccent());
    cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    cancelButton->setBackgroundColor(kit::colors::clear());
    cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    for (kit::Button* b : {sureButton, cancelButton}) {
        b->setCornerRadius(12);
        b->setClipsToBounds(true);
    }
    // The element type is spelled out because labels and buttons are different classes, from which
    // a bare braced list could not deduce one type. The views need the card as parent before
    // setupUI refers to it.
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, tipLabel, sureButton, cancelButton}) bgCoverView->addSubview(v);
    // The block is read from the member at the tap, so a caller can set it after construction.
    sureButton->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(sureBlock); }).disposed(objectDisposeBag(this));
    cancelButton->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(cancelBlock); }).disposed(objectDisposeBag(this));
    setupUI();
}

// On an iPad the card is 260 scaled units wide, else the view's width less 60 scaled units: at a
// scale of 1, a view of 390 gives 330. A view without a size yet would give a negative width,
// which is held at 0.
void BVAlertsListTipVie::layoutSubviews() {
    // The card follows the scaling width: a rotation re-scales it while it is shown.
    const double width = isIPad() ? scaledToWidth(260) : std::max(0.0, bounds().width() - scaledToWidth(60));
    // An unchanged width skips the block, so repeated layout passes do not set fonts and
    // constraint again.
    if (width != m_cardWidth) {
        m_cardWidth = width;
        titleLabel->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
        sureButton->titleLabel()->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
        cancelButton->titleLabel()->setFont(appFont(scaledToWidth(16)));
        bgCoverView->updateConstraints([width](kit::ConstraintMaker& make) { make.width().equalTo(width); });
    }
    kit::View::layoutSubviews();
}

void BVAlertsListTipVie::setupUI() {
    tipLabel->setFont(appFont(scaledToWidth(14)));
    bgCoverView->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        // Holds the place for layoutSubviews, which updates this constraint and so needs it to
        // exist.
        make.width().equalTo(0.0);
    });
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(24));
        make.centerX().equalToSuperview();
    });
    tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(30));
        make.trailing().equalToSuperview().offset(-scaledToWidth(30));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(20));
    });
    sureButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.top().equalTo(tipLabel->anchors().bottom()).offset(scaledToWidth(22));
        make.height().equalTo(scaledToWidth(45));
    });
    cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.top().equalTo(sureButton->anchors().bottom());
        make.height().equalTo(scaledToWidth(47));
        // Closes the chain from the card's top to its bottom, so the contents set the height: 24 +
        // 20 + 22 + 45 + 47 = 158 scaled units plus the title and the wrapped message.
        make.bottom().equalToSuperview();
    });
}

#include "moc_BVAlertsListTipVie.cpp"
