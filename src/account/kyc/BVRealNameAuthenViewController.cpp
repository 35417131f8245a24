#include "account/kyc/BVRealNameAuthenViewController.h"

#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVKycFlow.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVRealNameAuthenViewModel.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVCountryListViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/screen/LoadingBinding.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVSheetButton.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

struct RealNameFormStyle {
    static constexpr double buttonSide = 22;
    static constexpr double buttonHeight = Design::buttonHeight;
    static constexpr double buttonBottom = 12;
    static constexpr double pageInset = 16;
    static constexpr double rowHeight = 50;
    static constexpr double titleGap = 8;
    static constexpr double rowGap = 14;
    static constexpr double cardRadius = 14; // fixed
    static constexpr double buttonRadius = 12; // fixed
    static constexpr double serviceTrailing = 14;  // the service button in the bar
    static constexpr double scrollGap = 10;        // between the form's scroll and the button
    static constexpr double tipTop = 20;
    static constexpr double cardGap = 12;          // between the tip and the card
    static constexpr double cardPadding = 16;      // the titles and controls in the card
};

kit::Label* formCaption(const QString& source, double size = 14, double alpha = 1) {
    auto* label = new kit::Label(sys::localized(source));
    label->setFont(appFont(scaledToWidth(size)));
    label->setAlpha(alpha);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

} // namespace

BVRealNameAuthenViewController::BVRealNameAuthenViewController(QObject* parent) : BVBaseViewController<BVRealNameAuthenViewModel>(parent) {}

BVRealNameAuthenViewController::~BVRealNameAuthenViewController() = default;

void BVRealNameAuthenViewController::viewDidLoad() {
    BVBaseViewController<BVRealNameAuthenViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("实名认证")));
    m_service = BVKycFlow::makeServiceButton(this);
    xNavBar()->contentView()->addSubview(m_service);

    m_scroll = new kit::ScrollView;
    m_scroll->setAlwaysBounceVertical(true);
    m_scroll->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundPage());
    m_tip = formCaption(QStringLiteral("我们根据法律要求收集以下信息"), 12, 0.6);
    m_tip->setNumberOfLines(0);
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(RealNameFormStyle::cardRadius);
    m_card->setClipsToBounds(true);
    m_country = new BVAuthenAreaView;
    m_current = new BVAuthenAreaView;
    m_familyName = new BVUserVerifyEntryView;
    m_realName = new BVUserVerifyEntryView;
    m_sex = new BVUserVerifySelectView({sys::localized(QStringLiteral("男")), sys::localized(QStringLiteral("女"))});
    m_date = new BVUserDateSelectView;
    const QList<QPair<QString, kit::View*>> rows{{QStringLiteral("国家/地区"), m_country}, {QStringLiteral("现居地"), m_current},
                                                 {QStringLiteral("姓"), m_familyName},       {QStringLiteral("名"), m_realName},
                                                 {QStringLiteral("性别"), m_sex},             {QStringLiteral("出生日期"), m_date}};
    for (const auto& [source, control] : rows) {
        auto* title = formCaption(source);
        m_titles.append(title);
        m_controls.append(control);
        m_card->addSubview(title);
        m_card->addSubview(control);
    }
    m_scroll->addSubview(m_tip);
    m_scroll->addSubview(m_card);
    m_next = BVLoginForm::nextButton(QStringLiteral("下一步"), 14);
    m_next->setCornerRadius(RealNameFormStyle::buttonRadius);
    view()->addSubview(m_scroll);
    view()->addSubview(m_next);

    // The view model and its bindings.
    QPointer<BVRealNameAuthenViewController> weak(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto nonEmpty = [](const QString& text) { return !text.isEmpty(); };
    const auto out = viewModel().transform({
        loadsStoredCase() ? getData.asObservable() : rx::never<rx::Unit>(),
        m_country->selectTrigger.asObservable(),
        countrySelectResult.asObservable(),
        m_current->selectTrigger.asObservable(),
        currentSelectResult.asObservable(),
        m_familyName->textField()->textValues(),
        m_realName->textField()->textValues(),
        m_sex->selectValue.asObservable().filter(nonEmpty),
        m_date->selectValue.asObservable().filter(nonEmpty),
        m_next->tap(),
    });
    bag.insert(out.countryValue.subscribe([weak](const QString& name) { if (weak) weak->m_country->setValueText(name); }));
    bag.insert(out.currentValue.subscribe([weak](const QString& name) { if (weak) weak->m_current->setValueText(name); }));
    bag.insert(out.pushCountryVC.subscribe([weak](const std::optional<QString>& code) { if (weak) weak->openCountryList(true, code); }));
    bag.insert(out.pushCurrentVC.subscribe([weak](const std::optional<QString>& code) { if (weak) weak->openCountryList(false, code); }));
    bag.insert(out.familyNameValue.subscribe([weak](const QString& text) { if (weak) weak->m_familyName->textField()->setText(text); }));
    bag.insert(out.realNameValue.subscribe([weak](const QString& text) { if (weak) weak->m_realName->textField()->setText(text); }));
    bag.insert(out.sexOutputValue.subscribe([weak](const QString& text) { if (weak) weak->m_sex->setDisplayValue(text); }));
    bag.insert(out.dateValue.subscribe([weak](const QString& text) { if (weak) weak->m_date->setValueText(text); }));
    bag.insert(out.buttonEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.pushNextVC.subscribe([weak](const BVRealSubmitModel& form) {
        if (!weak || !weak->navigationController()) return;
        auto* next = new BVDocumentUploadViewController;
        next->submitModel = form;
        weak->navigationController()->pushViewController(next, true);
    }));
    if (loadsStoredCase()) {
        // The case loads under the page's cover; a failure puts the error view in front of the rows.
        LoadingBinding caseLoad;
        caseLoad.overlay = false;
        bindLoadingViews(this, viewModel(), caseLoad);
        // A user who submitted before gets the stored case, each time the user record is loaded anew.
        bag.insert(viewModel().user().subscribe([weak](const std::optional<BVUserModel>& user) {
            if (weak && user && user->isRealName != QLatin1String("3")) weak->getData.onNext(rx::Unit{});
        }));
    }
}

void BVRealNameAuthenViewController::openCountryList(bool nationality, const std::optional<QString>& code) {
    auto* picker = new BVCountryListViewController;
    picker->countrySelectResult.asObservable()
        .subscribe([weak = QPointer<BVRealNameAuthenViewController>(this), nationality](const BVCountryModel& country) {
            if (weak) (nationality ? weak->countrySelectResult : weak->currentSelectResult).onNext(country);
        })
        .disposed(viewModel().disposeBag());
    picker->countryCode = code.value_or(QString());
    presentPanModal(this, picker);
}

void BVRealNameAuthenViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVRealNameAuthenViewModel>::viewDidLayoutSubviews();
    const double width = view()->bounds().width(), height = view()->bounds().height();
    const double s = scaledToWidth(1);
    const bool rtl = view()->isRightToLeft();
    const double side = RealNameFormStyle::buttonSide * s;
    if (kit::View* bar = m_service->superview()) {
        const double barWidth = bar->bounds().width();
        const double x = barWidth - RealNameFormStyle::serviceTrailing * s - side;
        m_service->setFrame({rtl ? barWidth - x - side : x, (bar->bounds().height() - side) / 2, side, side});
    }
    const double buttonY = height - bottomSafeAreaInset() - RealNameFormStyle::buttonBottom * s - RealNameFormStyle::buttonHeight * s;
    m_next->setFrame({RealNameFormStyle::buttonSide * s, buttonY, width - 2 * RealNameFormStyle::buttonSide * s, RealNameFormStyle::buttonHeight * s});
    const double top = navigationBarTotalHeight();
    m_scroll->setFrame({0, top, width, std::max(0.0, buttonY - RealNameFormStyle::scrollGap * s - top)});
    const double inner = width - 2 * RealNameFormStyle::pageInset * s;
    const double tipHeight = m_tip->sizeThatFits({inner, 1000}).height();
    m_tip->setFrame({RealNameFormStyle::pageInset * s, RealNameFormStyle::tipTop * s, inner, tipHeight});
    double y = RealNameFormStyle::cardPadding * s;
    const double controlWidth = inner - 2 * RealNameFormStyle::cardPadding * s;
    for (int i = 0; i < m_titles.size(); ++i) {
        kit::Label* title = m_titles[i];
        const QSizeF size = title->intrinsicContentSize();
        const double titleX = RealNameFormStyle::cardPadding * s;
        title->setFrame({rtl ? inner - titleX - size.width() : titleX, y, size.width(), size.height()});
        y += size.height() + RealNameFormStyle::titleGap * s;
        m_controls[i]->setFrame({RealNameFormStyle::cardPadding * s, y, controlWidth, RealNameFormStyle::rowHeight * s});
        y += RealNameFormStyle::rowHeight * s + (i + 1 < m_titles.size() ? RealNameFormStyle::rowGap * s : RealNameFormStyle::cardPadding * s);
    }
    const double cardTop = RealNameFormStyle::tipTop * s + tipHeight + RealNameFormStyle::cardGap * s;
    m_card->setFrame({RealNameFormStyle::pageInset * s, cardTop, inner, y});
    m_scroll->setContentSize({width, cardTop + y});
}

#include "moc_BVRealNameAuthenViewController.cpp"
