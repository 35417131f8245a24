/*
 * Builds the screen on which a phone number or an e-mail address is entered and confirmed with a
 * code, together with the two kinds of account row. viewDidLoad asks the subclass for its row,
 * stacks title, row, code and button in a column, and then hands their texts and taps to the view
 * model's transform. What comes back drives the title, the enabled states, the countdown, the
 * keyboard and the way out. The subclass must have set m_accountField by the end of
 * makeAccountRow, and model has to be set before the view loads, because transform gets a copy of
 * it.
 */
#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindContactViewModel.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "account/bindings/BVBindingNavigation.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginAccount.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/route/BVCredentialsExpired.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"
#include "kit/control/KeyboardToolbar.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the bind-phone and bind-e-mail screens, scaled to the screen's width.
struct BindContactStyle {
    // The column: the gap above each row and its height.
    double titleGap = 32;
    double rowGap = 54;         // the number or address under the title
    double rowHeight = 50;      // that row and the code's
    double codeGap = 16;
    double nextGap = 32;
    double nextHeight = 44;
    double nextFont = Design::bodyFont;
    // The number or address row: a rounded field after the country picker.
    double rowRadius = 12;
    double fieldGap = 8;        // after the country picker
    double fieldInset = 12;     // from the row's trailing side (both sides for an address)
    double fieldFont = Design::subtitleFont;
};
constexpr BindContactStyle kBindContact;

// The field gets its look here but no frame: the row's layoutSubviews places it and sets the
// corner radius that the clipping follows. The placeholder is passed as source text and localised
// here.
kit::TextField* makeRowField(kit::View* row, const QString& placeholder, kit::KeyboardType keyboard) {
    kit::themeBackgroundColor(row, GlobalPicker::themeBackgroundMuted());
    row->setClipsToBounds(true);
    auto* field = new kit::TextField;
    field->setFont(appFont(scaledToWidth(kBindContact.fieldFont), kit::FontWeight::Semibold));
    field->setPlaceholder(sys::localized(placeholder));
    field->setPlaceholderColor(GlobalPicker::placeholderGrey());
    field->setPlaceholderFont(appFont(scaledToWidth(kBindContact.fieldFont)));
    kit::themeTextColor(field, GlobalPicker::themeTextPrimary());
    field->setClearButtonMode(kit::ViewMode::WhileEditing);
    field->setKeyboardType(keyboard);
    kit::themeKeyboardAppearance(field);
    row->addSubview(field);
    return field;
}

} // namespace

BVSecurityVerifyPhoneView::BVSecurityVerifyPhoneView(QWidget* parent) : kit::View(parent), m_select(new BVLoginPhoneSelect) {
    addSubview(m_select);
    m_field = makeRowField(this, QStringLiteral("手机号"), kit::KeyboardType::NumberPad);
}

// The selector reports the width it takes for this country, and the number field starts after it,
// so the row has to be laid out again at each change.
void BVSecurityVerifyPhoneView::showCountry(const BVCountryModel& country) {
    m_selectWidth = m_select->showCountry(country);
    setNeedsLayout();
}

void BVSecurityVerifyPhoneView::layoutSubviews() {
    setCornerRadius(scaledToWidth(kBindContact.rowRadius));
    const double h = bounds().height();
    m_select->setFrame({0, 0, m_selectWidth, h});
    const double x = m_selectWidth + scaledToWidth(kBindContact.fieldGap);
    // With a row 300 wide, a selector of 100 and a scale of 1, the field starts at 108 and gets
    // 300 - 108 - 12 = 180. The clamp keeps the width from going negative while the row is
    // narrower than the selector and its gaps.
    m_field->setFrame({x, 0, std::max(0.0, bounds().width() - x - scaledToWidth(kBindContact.fieldInset)), h});
}

BVSecurityVerifyEmailView::BVSecurityVerifyEmailView(QWidget* parent) : kit::View(parent) {
    m_field = makeRowField(this, QStringLiteral("邮箱"), kit::KeyboardType::EmailAddress);
}

void BVSecurityVerifyEmailView::layoutSubviews() {
    setCornerRadius(scaledToWidth(kBindContact.rowRadius));
    const double inset = scaledToWidth(kBindContact.fieldInset);
    // A row 300 wide at a scale of 1 leaves 300 - 24 = 276 for the address.
    m_field->setFrame({inset, 0, std::max(0.0, bounds().width() - 2 * inset), bounds().height()});
}

BVBindContactViewController::BVBindContactViewController(std::shared_ptr<BVBindContactViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

void BVBindContactViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_title = BVLoginForm::title({});
    // The phone row replaces this. For an address the single empty value stays, and the view model
    // does not read it.
    rx::Observable<QString> dialingCode = rx::just(QString());
    kit::View* row = makeAccountRow(dialingCode);
    m_code = new BVSecurityVerifyCodeView;
    m_code->setPlaceholder(sys::localized(QStringLiteral("验证码")));
    // The caption depends on the subclass. The cast works here because the object is fully built
    // by now; in the base constructor it would give null.
    m_next = BVLoginForm::nextButton(dynamic_cast<BVBindMobileViewController*>(this) ? QStringLiteral("确认验证") : QStringLiteral("确认"), kBindContact.nextFont);
    BVLoginForm::column(view(), {{m_title, kBindContact.titleGap}, {row, kBindContact.rowGap, kBindContact.rowHeight}, {m_code, kBindContact.codeGap, kBindContact.rowHeight}, {m_next, kBindContact.nextGap, kBindContact.nextHeight}});
    kit::KeyboardToolbar::setReturnButton(view(), m_next);

    // The callbacks are kept in m_bag, a member of this screen, so they hold the screen weakly and
    // check it before use.
    QPointer<BVBindContactViewController> weak(this);
    // model is copied at this point: a credential set later would still count for going back,
    // which reads the member each time, but not for a confirmation.
    const auto out = m_viewModel->transform({model, m_accountField->textValues(), dialingCode, m_code->textField()->textValues(),
                                             m_code->sendCodeSubject.asObservable(), m_next->tap()});
    // The first value comes at once, before any user record is needed, so the title has a text
    // from the start; it is set again if the record says otherwise.
    m_bag.insert(out.originalIsEmpty.subscribe([weak](bool empty) { if (weak) weak->m_title->setText(weak->titleText(empty)); }));
    m_bag.insert(out.codeButtonEnable.subscribe([weak](bool on) { if (weak) weak->m_code->sendButton()->setEnabled(on); }));
    m_bag.insert(out.submitEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    m_bag.insert(out.startCountdown.subscribe([weak](const rx::Unit&) { if (weak) weak->m_code->startCountdownSubject.onNext(rx::Unit{}); }));
    m_bag.insert(out.credentialsExpires.subscribe([weak](const rx::Unit&) { showCredentialsExpiredAndPop(weak); }));
    m_bag.insert(out.bindSuccess.subscribe([weak](const rx::Unit&) { BVBindingNavigation::returnToOrigin(weak); }));
    // Every confirmation puts the keyboard away, whichever field had it.
    m_bag.insert(out.hideKeyboard.subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->m_accountField->resignFirstResponder();
        weak->m_code->textField()->resignFirstResponder();
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()));
    BVBindingNavigation::installBackRule(this, [weak] { return weak && weak->model.has_value(); });
}

// With a credential, back to the screen below the step that gave it.
void BVBindContactViewController::backAction() { BVBindingNavigation::goBack(this, model.has_value()); }

#include "moc_BVBindContactViewController.cpp"
