/*
 * Runs the page of one deposit checkout, bank or crypto: a scrolling body with a header, a payment
 * card and tips. Loading the view builds these, feeds the order id, load signal, chosen photo and
 * submit taps to the view model, binds what comes back, and only then asks for the order. An
 * accepted voucher takes the page off the navigation stack and runs the follow-up callback. The
 * body's height is measured from the laid-out tips, so a change of the card's rows comes back
 * through the layout pass.
 */
#include "account/checkout/BVCheckoutViewController.h"

#include "account/checkout/BVCheckoutContentView.h"
#include "account/checkout/BVCheckoutViewModel.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVDepositSSLView.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QBuffer>
#include <QPointer>

namespace {

// Design lengths of the checkout page, scaled where they are used.
struct CheckoutPageStyle {
    double cardInset = 16;          // the header and body cards from the sides
    double cardGap = 12;            // above the header, and between the header and the body
    double bankHeaderHeight = 90;
    double cryptoHeaderHeight = 50;
    double tipsGap = 10;            // the tips under the body
    double tipsInset = 20;
    double tipsLineSpacing = 6;
    double bottomGap = 16;          // under the tips, above the safe area
};
constexpr CheckoutPageStyle kCheckoutPage{};

// The chosen photo as the upload sends it.
std::optional<QByteArray> voucherJpeg(const std::optional<QImage>& photo) {
    // No photo, a null image and a failed encoding all give nullopt, so the view model sees each
    // of them as no voucher.
    if (!photo || photo->isNull()) return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Quality 80 of 100 trades some detail for a smaller upload. The buffer has to be open for
    // writing before this call.
    if (!photo->save(&buffer, "JPEG", 80)) return std::nullopt;
    return jpeg;
}

} // namespace

struct BVCheckoutViewController::Private {
    // A publish subject replays nothing: a signal sent before anyone subscribes is lost.
    rx::PublishSubject<rx::Unit> getData;
};

BVCheckoutViewController::BVCheckoutViewController(BVCheckoutKind kind, QObject* parent)
    : BVBaseViewController<BVCheckoutViewModel>(parent), m_kind(kind), d(std::make_unique<Private>()) {
    // Set at construction so that viewDidLoad can already rely on a view model of the right kind.
    setViewModel(std::make_shared<BVCheckoutViewModel>(kind, BVCheckoutViewModel::Services::live()));
}

BVCheckoutViewController::~BVCheckoutViewController() = default;

double BVCheckoutViewController::headerHeight() const {
    return scaledToWidth(m_kind == BVCheckoutKind::bank ? kCheckoutPage.bankHeaderHeight : kCheckoutPage.cryptoHeaderHeight);
}

void BVCheckoutViewController::viewDidLoad() {
    BVBaseViewController<BVCheckoutViewModel>::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    m_scroll = new kit::ScrollView;
    m_scroll->setAlwaysBounceVertical(true);
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundPage());
    m_body = new kit::View;
    m_scroll->addSubview(m_body);
    root->addSubview(m_scroll);
    m_scroll->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    // The card has to exist before the bindings further down, which take its photo relay and
    // submit button.
    m_header = makeHeader();
    m_content = makeContent();
    m_tip = new kit::Label;
    m_tip->setNumberOfLines(0);
    m_tip->setAlpha(Opacity::fadedText);
    // The colours are part of the attributed text itself, so the whole text is built anew for the
    // theme passed in; setting a text colour alone would not do.
    kit::Theme::bind(m_tip, QStringLiteral("checkoutTips"), [this](int theme) {
        m_tip->setAttributedText(checkoutTipsText(sys::localized(tipsSource()), tipsColor(theme), scaledToWidth(kCheckoutPage.tipsLineSpacing), tipsMarks(),
                                                  GlobalPicker::depositCreditedRed()));
    });
    for (kit::View* v : std::initializer_list<kit::View*>{m_header, m_content, m_tip}) m_body->addSubview(v);
    const auto& st = kCheckoutPage;
    const double side = scaledToWidth(st.cardInset);
    m_header->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(st.cardGap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(headerHeight());
    });
    // The card gets no height here: its own rows decide it, and everything below moves with them.
    m_content->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_header->anchors().bottom()).offset(scaledToWidth(st.cardGap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    // Nothing ties the tips to the body's bottom. Their lower edge is what viewDidLayoutSubviews
    // measures to size the body.
    m_tip->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_content->anchors().bottom()).offset(scaledToWidth(st.tipsGap));
        make.leading().equalToSuperview().offset(scaledToWidth(st.tipsInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.tipsInset));
    });

    // Becomes null once the controller is destroyed, so the callbacks, whose subscriptions sit in
    // the view model's bag, test it before each use.
    QPointer<BVCheckoutViewController> weak(this);
    QObject::connect(m_content, &BVCheckoutContentView::rowsChanged, this, [weak] {
        if (weak) weak->viewDidLayoutSubviews();
    });
    rx::DisposeBag& bag = viewModel().disposeBag();
    // The relay hands over its current value on subscription, so the view model starts from "no
    // photo" and gets a fresh JPEG with each change.
    const auto out = viewModel().transform({orderId, d->getData.asObservable(), m_content->selectImage.asObservable().map(&voucherJpeg),
                                            m_content->submitButton()->tap()});
    bindOrder(out);
    bag.insert(out.submitEnabled.drive([weak](bool enabled) {
        if (weak) weak->m_content->submitButton()->setEnabled(enabled);
    }));
    // Accepted: the checkout leaves the stack first, so that the records open over its opener.
    bag.insert(out.submitted.drive([weak](const rx::Unit&) {
        if (!weak) return;
        // Copied out first, because taking the controller off the stack may destroy it; after that
        // step only this copy is used.
        const std::function<void()> next = weak->toDepositDetail;
        if (auto* nav = weak->navigationController()) {
            std::vector<kit::ViewController*> stack = nav->viewControllers();
            // Removes the checkout wherever it stands: opener, checkout becomes just opener. The
            // cast gives std::erase the stack's element type to compare with.
            std::erase(stack, static_cast<kit::ViewController*>(weak.data()));
            nav->setViewControllers(stack, false);
        }
        if (next) next();
    }));
    // The load under the inline cover and the error view with its retry; a submission under the overlay.
    bindLoadingAndErrorViews();
    // Comes last, when the order's outputs and the loading views are bound, so the first load is
    // not missed by any of them.
    d->getData.onNext(rx::Unit{});
}

QColor BVCheckoutViewController::tipsColor(int theme) const { return GlobalPicker::themeTextPrimary().at(theme); }

// The body is as wide as the page and ends under the tips.
void BVCheckoutViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVCheckoutViewModel>::viewDidLayoutSubviews();
    // The scroll view is null until viewDidLoad builds it. The flag stops recursion, as setting
    // frames and forcing layout below can lead back here.
    if (!m_scroll || m_sizing) return;
    m_sizing = true;
    const double width = view()->bounds().width();
    // The width has to be right before measuring, since the tips wrap to it. The height is
    // provisional, at least that of the view.
    if (m_body->frame().width() != width) m_body->setFrame({0, 0, width, std::max(m_body->frame().height(), view()->bounds().height())});
    m_body->layoutIfNeeded();
    // With the tips ending at 700, a scaled gap of 16 and a safe area of 34, the body becomes 750
    // high.
    const double height = m_tip->frame().bottom() + scaledToWidth(kCheckoutPage.bottomGap) + bottomSafeAreaInset();
    // Skipping an unchanged size lets repeated layout passes settle. Frame and content size change
    // together, so the scroll range matches the body.
    if (m_body->frame().size() != QSizeF(width, height)) {
        m_body->setFrame({0, 0, width, height});
        m_scroll->setContentSize({width, height});
    }
    m_sizing = false;
}

#include "moc_BVCheckoutViewController.cpp"
