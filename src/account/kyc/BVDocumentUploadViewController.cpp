#include "account/kyc/BVDocumentUploadViewController.h"

#include "account/kyc/BVDocumentAskView.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "account/kyc/BVDocumentUploadViewModel.h"
#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVKycFlow.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/login/BVLoginForm.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

struct DocumentUploadStyle {
    static constexpr double pageInset = 16;
    static constexpr double rowHeight = 50;
    static constexpr double captionGap = 8;
    static constexpr double rowGap = 16;
    static constexpr double slotGap = 10;    // between the two photo slots of a pair
    static constexpr double buttonRadius = 12;    // not scaled
    static constexpr double serviceSide = 22;     // the service button in the bar
    static constexpr double serviceTrailing = 14;
    static constexpr double buttonSide = 22;
    static constexpr double buttonHeight = Design::buttonHeight;
    static constexpr double buttonBottom = 12;    // above the safe area
    static constexpr double scrollGap = 12;       // between the form's scroll and the button
    static constexpr double firstCaptionGap = 6;  // under the tip
    static constexpr double areaGap = 10;         // under the photos' caption, and above and under the examples
};

kit::Label* documentCaption(const QString& source, double size = 14) {
    auto* label = new kit::Label(sys::localized(source));
    label->setFont(appFont(scaledToWidth(size)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

} // namespace

BVDocumentUploadViewController::BVDocumentUploadViewController(QObject* parent) : BVBaseViewController<BVDocumentUploadViewModel>(parent) {}

BVDocumentUploadViewController::~BVDocumentUploadViewController() = default;

void BVDocumentUploadViewController::viewDidLoad() {
    BVBaseViewController<BVDocumentUploadViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("实名认证")));
    m_service = BVKycFlow::makeServiceButton(this);
    xNavBar()->contentView()->addSubview(m_service);
    m_scroll = new kit::ScrollView;
    m_scroll->setShowsVerticalScrollIndicator(false);
    m_scroll->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    m_tip = documentCaption(QStringLiteral("请确保以下信息与您的身份证件保持一致"), 12);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextTertiary());
    m_tip->setNumberOfLines(0);
    m_type = new BVUserVerifySelectView(BVKycDocumentTypes::localisedNames());
    m_number = new BVUserVerifyEntryView;
    m_date = new BVDocumentValidityDateSelectView;
    for (kit::View* row : std::initializer_list<kit::View*>{m_type, m_number, m_date})
        kit::themeBackgroundColor(row, GlobalPicker::themeBackgroundElevated());
    m_idCard = new BVIdCardView;
    m_passport = new BVPassportView;
    m_drive = new BVDrivingLicenseView;
    m_scroll->addSubview(m_tip);
    for (const QString& source : {QStringLiteral("证件类型"), QStringLiteral("证件号码"), QStringLiteral("证件有效期"), QStringLiteral("请拍摄证件照片"),
                                  QStringLiteral("拍摄要求")}) {
        m_captions.append(documentCaption(source));
        m_scroll->addSubview(m_captions.last());
    }
    for (kit::View* v : std::initializer_list<kit::View*>{m_type, m_number, m_date, m_idCard, m_passport, m_drive}) m_scroll->addSubview(v);
    m_ask = new BVDocumentAskView;
    m_scroll->addSubview(m_ask);
    m_next = BVLoginForm::nextButton(QStringLiteral("下一步"), 14);
    m_next->setCornerRadius(DocumentUploadStyle::buttonRadius);
    // Only the fill fades while the button is off; the title stays white.
    m_next->setTitleColor(GlobalPicker::textOnAccent(), kit::StateDisabled);
    view()->addSubview(m_next);
    view()->addSubview(m_scroll);
    m_passportHeight = BVDocumentPhotoPair::slotHeight();

    QPointer<BVDocumentUploadViewController> weak(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto out = viewModel().transform({
        rx::just(submitModel),
        m_type->selectValue.asObservable().filter([](const QString& text) { return !text.isEmpty(); }),
        m_number->textField()->textValues(),
        m_date->selectValue.asObservable(),
        m_idCard->frontImage().asObservable(),
        m_idCard->versoImage().asObservable(),
        m_passport->frontImage().asObservable(),
        m_passport->versoImage().asObservable(),
        m_drive->image.asObservable(),
        m_next->tap(),
    });
    bag.insert(out.isSameCountry.subscribe([weak](bool same) {
        if (!weak) return;
        weak->m_type->setSelectable(same);
        const double slot = BVDocumentPhotoPair::slotHeight();
        weak->m_passportHeight = same ? slot : 2 * slot + scaledToWidth(DocumentUploadStyle::slotGap);
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.authType.subscribe([weak](const QString& type) { if (weak) weak->showArea(type); }));
    bag.insert(out.authOutputValue.subscribe([weak](const QString& name) { if (weak) weak->m_type->setDisplayValue(name); }));
    bag.insert(out.idNumberDefault.subscribe([weak](const QString& number) { if (weak) weak->m_number->textField()->setText(number); }));
    bag.insert(out.validTimeDefault.subscribe([weak](const QString& validity) { if (weak) weak->m_date->setDefaultValue(validity); }));
    bag.insert(out.askOffsetHeight.subscribe([weak](double offset) {
        if (!weak) return;
        weak->m_askOffset = offset;
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.buttonEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    bag.insert(out.submitCompleted.subscribe([weak](const BVDocumentUploadViewModel::Submission& submission) {
        if (!weak || !weak->navigationController()) return;
        auto* next = new BVLiveDetectViewController;
        next->submitModel = std::get<0>(submission);
        next->authModel = std::get<1>(submission);
        next->idImage = std::get<2>(submission);
        weak->navigationController()->pushViewController(next, true);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().loading.asObservable()));
}

void BVDocumentUploadViewController::showArea(const QString& type) {
    if (type != BVKycDocumentTypes::identityCard && type != BVKycDocumentTypes::passport && type != BVKycDocumentTypes::drivingLicence) {
        BVConsole::print(QStringLiteral("上传类型异常"));
        return;
    }
    m_idCard->setHidden(type != BVKycDocumentTypes::identityCard);
    m_passport->setHidden(type != BVKycDocumentTypes::passport);
    m_drive->setHidden(type != BVKycDocumentTypes::drivingLicence);
}

void BVDocumentUploadViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVDocumentUploadViewModel>::viewDidLayoutSubviews();
    const double width = view()->bounds().width(), height = view()->bounds().height();
    const double s = scaledToWidth(1);
    if (kit::View* bar = m_service->superview()) {
        const double side = DocumentUploadStyle::serviceSide * s;
        const kit::LeadingPlacer place{bar->bounds().width(), view()->isRightToLeft()};
        place.trailing(m_service, DocumentUploadStyle::serviceTrailing * s, (bar->bounds().height() - side) / 2, side, side);
    }
    const double buttonY = height - bottomSafeAreaInset() - DocumentUploadStyle::buttonBottom * s - DocumentUploadStyle::buttonHeight * s;
    m_next->setFrame({DocumentUploadStyle::buttonSide * s, buttonY, width - 2 * DocumentUploadStyle::buttonSide * s, DocumentUploadStyle::buttonHeight * s});
    const double top = navigationBarTotalHeight();
    const double inset = DocumentUploadStyle::pageInset * s;
    m_scroll->setFrame({inset, top, width - 2 * inset, std::max(0.0, buttonY - DocumentUploadStyle::scrollGap * s - top)});
    const double inner = width - 2 * inset;
    const bool rtl = view()->isRightToLeft();
    const auto caption = [&](kit::Label* label, double y) {
        const QSizeF size = label->intrinsicContentSize();
        label->setFrame({rtl ? inner - size.width() : 0, y, size.width(), size.height()});
        return y + size.height();
    };
    double y = m_tip->sizeThatFits({inner, 1000}).height();
    m_tip->setFrame({0, 0, inner, y});
    kit::View* rows[] = {m_type, m_number, m_date};
    for (int i = 0; i < 3; ++i) {
        y = caption(m_captions[i], y + (i == 0 ? DocumentUploadStyle::firstCaptionGap : DocumentUploadStyle::rowGap) * s) + DocumentUploadStyle::captionGap * s;
        rows[i]->setFrame({0, y, inner, DocumentUploadStyle::rowHeight * s});
        y += DocumentUploadStyle::rowHeight * s;
    }
    const double takeBottom = caption(m_captions[3], y + DocumentUploadStyle::rowGap * s);
    const double areaTop = takeBottom + DocumentUploadStyle::areaGap * s;
    const double slot = BVDocumentPhotoPair::slotHeight();
    m_idCard->setFrame({0, areaTop, inner, 2 * slot + DocumentUploadStyle::slotGap * s});
    m_passport->setFrame({0, areaTop, inner, m_passportHeight});
    m_drive->setFrame({0, areaTop, inner, slot});
    const double askBottom = caption(m_captions[4], takeBottom + m_askOffset);
    const double askHeight = BVDocumentAskView::preferredHeight();
    m_ask->setFrame({0, askBottom + DocumentUploadStyle::areaGap * s, inner, askHeight});
    // The examples end the scrolling content.
    m_scroll->setContentSize({inner, askBottom + DocumentUploadStyle::areaGap * s + askHeight});
}

#include "moc_BVDocumentUploadViewController.cpp"
