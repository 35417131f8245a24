#include "account/checkout/BVCheckoutViewController.h"

#include "account/checkout/BVBankCheckoutViews.h"
#include "account/checkout/BVCryptoCheckoutViews.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVDepositSSLView.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QBuffer>
#include <QPointer>

namespace {

// The chosen photo as the upload sends it.
std::optional<QByteArray> voucherJpeg(const std::optional<QImage>& photo) {
    if (!photo || photo->isNull()) return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!photo->save(&buffer, "JPEG", 80)) return std::nullopt;
    return jpeg;
}

} // namespace

struct BVCheckoutViewController::Private {
    rx::PublishSubject<rx::Unit> getData;
};

BVCheckoutViewController::BVCheckoutViewController(BVCheckoutViewModel::Kind kind, QObject* parent)
    : BVBaseViewController<BVCheckoutViewModel>(parent), m_kind(kind), p(std::make_unique<Private>()) {
    setViewModel(std::make_shared<BVCheckoutViewModel>(kind, BVCheckoutViewModel::Services::live()));
}

BVCheckoutViewController::~BVCheckoutViewController() = default;

BVBankCheckoutViewController::BVBankCheckoutViewController(QObject* parent)
    : BVCheckoutViewController(BVCheckoutViewModel::Kind::bank, parent) {}

BVCryptoCheckoutViewController::BVCryptoCheckoutViewController(QObject* parent)
    : BVCheckoutViewController(BVCheckoutViewModel::Kind::crypto, parent) {}

double BVCheckoutViewController::headerHeight() const { return scaledToWidth(m_kind == BVCheckoutViewModel::Kind::bank ? 90 : 50); }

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
    m_header = makeHeader();
    m_content = makeContent();
    m_tip = new kit::Label;
    m_tip->setNumberOfLines(0);
    m_tip->setAlpha(0.5);
    kit::Theme::bind(m_tip, QStringLiteral("checkoutTips"), [this](int theme) {
        m_tip->setAttributedText(checkoutTipsText(sys::localized(tipsSource()), GlobalPicker::themeTextPrimary().at(theme), scaledToWidth(6), tipsMarks(),
                                                  GlobalPicker::depositCreditedRed()));
    });
    for (kit::View* v : std::initializer_list<kit::View*>{m_header, m_content, m_tip}) m_body->addSubview(v);
    const double side = scaledToWidth(16);
    m_header->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(12));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(headerHeight());
    });
    m_content->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_header->anchors().bottom()).offset(scaledToWidth(12));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_tip->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_content->anchors().bottom()).offset(scaledToWidth(10));
        make.leading().equalToSuperview().offset(scaledToWidth(20));
        make.trailing().equalToSuperview().offset(-scaledToWidth(20));
    });

    QPointer<BVCheckoutViewController> weak(this);
    QObject::connect(m_content, &BVCheckoutContentView::rowsChanged, this, [weak] {
        if (weak) weak->viewDidLayoutSubviews();
    });
    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto out = viewModel().transform({orderId, p->getData.asObservable(), m_content->selectImage.asObservable().map(&voucherJpeg),
                                            m_content->submitButton()->tap()});
    bindOrder(out);
    bag.insert(out.submitEnabled.drive([weak](bool enabled) {
        if (weak) weak->m_content->submitButton()->setEnabled(enabled);
    }));
    // Accepted: the checkout leaves the stack first, so that the records open over its opener.
    bag.insert(out.submitted.drive([weak](const rx::Unit&) {
        if (!weak) return;
        const std::function<void()> next = weak->toDepositDetail;
        if (auto* nav = weak->navigationController()) {
            std::vector<kit::ViewController*> stack = nav->viewControllers();
            std::erase(stack, static_cast<kit::ViewController*>(weak.data()));
            nav->setViewControllers(stack, false);
        }
        if (next) next();
    }));
    // The load under the inline cover and the error view with its retry; a submission under the overlay.
    bindLoadingAndErrorViews();
    p->getData.onNext(rx::Unit{});
}

// The body is as wide as the page and ends under the tips.
void BVCheckoutViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVCheckoutViewModel>::viewDidLayoutSubviews();
    if (!m_scroll || m_sizing) return;
    m_sizing = true;
    const double width = view()->bounds().width();
    if (m_body->frame().width() != width) m_body->setFrame({0, 0, width, std::max(m_body->frame().height(), view()->bounds().height())});
    m_body->layoutIfNeeded();
    const double height = m_tip->frame().bottom() + scaledToWidth(16) + bottomSafeAreaInset();
    if (m_body->frame().size() != QSizeF(width, height)) {
        m_body->setFrame({0, 0, width, height});
        m_scroll->setContentSize({width, height});
    }
    m_sizing = false;
}

kit::View* BVBankCheckoutViewController::makeHeader() { return m_top = new BVBankCheckoutTopView; }

BVCheckoutContentView* BVBankCheckoutViewController::makeContent() { return m_bankContent = new BVBankCheckoutContentView; }

void BVBankCheckoutViewController::bindOrder(const BVCheckoutViewModel::CheckoutOutput& out) {
    QPointer<BVBankCheckoutViewController> weak(this);
    viewModel().disposeBag().insert(out.bankModel.drive([weak](const BVBankCheckoutModel& m) {
        if (!weak) return;
        weak->m_top->configure(m.orderInfo);
        weak->m_bankContent->configure(m.orderInfo);
        weak->m_bankContent->configure(m.payInfo);
    }));
}

QString BVBankCheckoutViewController::tipsSource() const { return QStringLiteral("数字货币入金提示语"); }

QList<QRegularExpression> BVBankCheckoutViewController::tipsMarks() const {
    return {QRegularExpression(QStringLiteral("\\d+|USDT|") + sys::localized(QStringLiteral("收款账户")) + QStringLiteral("|") +
                               sys::localized(QStringLiteral("收款银行账户")))};
}

void BVCryptoCheckoutViewController::viewDidLoad() {
    setTitle(sys::localized(QStringLiteral("数字货币入金")));
    BVCheckoutViewController::viewDidLoad();
}

kit::View* BVCryptoCheckoutViewController::makeHeader() { return m_select = new BVCryptoCheckoutWayView; }

BVCheckoutContentView* BVCryptoCheckoutViewController::makeContent() { return m_cryptoContent = new BVCryptoCheckoutContentView; }

void BVCryptoCheckoutViewController::bindOrder(const BVCheckoutViewModel::CheckoutOutput& out) {
    QPointer<BVCryptoCheckoutViewController> weak(this);
    viewModel().disposeBag().insert(out.cryptoModel.drive([weak](const BVCryptoCheckoutModel& m) {
        if (!weak) return;
        // The first receiving address; an answer without one leaves the card as it was.
        if (!m.payInfo.isEmpty()) {
            weak->m_select->configure(m.payInfo.first().networkType);
            weak->m_cryptoContent->configure(m.payInfo.first());
        }
        weak->m_cryptoContent->configure(m.orderInfo);
        weak->m_cryptoContent->configure(m.channels);
    }));
}

QString BVCryptoCheckoutViewController::tipsSource() const { return QStringLiteral("USDT入金提示语"); }

QList<QRegularExpression> BVCryptoCheckoutViewController::tipsMarks() const { return {QRegularExpression(QStringLiteral("\\d+|USDT"))}; }

#include "moc_BVCheckoutViewController.cpp"
