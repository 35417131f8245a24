/*
 * Shows one deposit order as a card of rows and, while the order can still be paid, a button under
 * it. Every list from the view model passes through rows, which shows or hides the button before
 * handing the list on. A tap either pushes a checkout inside the app or fires m_thirdPay, which
 * the view model answers with a payment page to open. Returning from the checkout fires
 * reloadTrigger, so the order is fetched again and the button follows its new state.
 */
#include "account/records/detail/BVDepositRecordDetailViewController.h"

#include "account/checkout/BVBankCheckoutViewController.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/checkout/BVCryptoCheckoutViewController.h"
#include "account/checkout/BVMainDepositViewController.h"
#include "account/checkout/BVWebCheckoutPolicy.h"
#include "account/deposit/BVDepositRules.h"
#include "account/records/detail/BVDepositRecordDetailCouponCell.h"
#include "account/records/detail/BVDepositRecordDetailStateCell.h"
#include "account/records/detail/BVDepositRecordDetailVoucherCell.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "base/display/DesignValues.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "account/records/detail/BVRecordDetailScreenLoad.h"
#include "kit/text/Label.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the pay button under the rows, scaled to the screen width where used.
struct DepositPayButtonStyle {
    // At a scale of 1 this is twice the unscaled corner radius, which gives the button fully round
    // ends.
    double height = 44;
    double side = 14;      // from the screen's sides, as the card's
    double bottom = 12;    // above the safe area
    double titleFont = Design::subtitleFont;
};
constexpr DepositPayButtonStyle kDepositPayButton{};

// Unscaled: the button's corner radius.
constexpr double kDepositPayButtonRadius = 22;

} // namespace

BVDepositRecordDetailViewController::BVDepositRecordDetailViewController(QObject* parent)
    : BVRecordDetailScreen(parent, "入金详情") {}

BVDepositRecordDetailViewController::~BVDepositRecordDetailViewController() = default;

// The id is required because both ways of paying send it: the checkout as orderId, the payment
// page request as its argument.
bool BVDepositRecordDetailViewController::offersPayment(const BVDepositRecordModel& order) {
    return order.status == QLatin1String("0") && order.orderImg.isEmpty() && !order.id.isEmpty();
}

rx::Observable<QList<BVDepositRecordDetailItemModel>> BVDepositRecordDetailViewController::rows(
    BVDepositRecordDetailViewModel& viewModel, const rx::Observable<QString>& id, const rx::Observable<rx::Unit>& getData) {
    const auto out = viewModel.transform({id, getData, m_thirdPay.asObservable()});
    // The payment page is asked for under the blocking overlay, for the screen's life.
    BVProgressHUD::loadingBinder(viewModel.hudLoading.asDriver().asObservable()).disposed(objectDisposeBag(this));
    QPointer<BVDepositRecordDetailViewController> weak(this);
    // The subscription lives in the view model's bag, so the screen is held weakly and checked
    // before its navigation controller is used.
    viewModel.disposeBag().insert(out.orderSubmitWithThird.subscribe([weak](const BVThirdPayResultModel& page) {
        if (weak) BVMainDepositViewController::openPaymentPage(weak->navigationController(), page);
    }));
    // The button follows each order shown.
    return out.list.map([weak](const QList<BVDepositRecordDetailItemModel>& rows) {
        // The list may arrive before viewDidLoad has made the button. All rows carry the same
        // order, so the first one decides.
        if (weak && weak->m_pay) {
            weak->m_pay->setHidden(rows.isEmpty() || !offersPayment(rows.first().value));
            // Hiding or showing the button changes the list's bottom inset, so the layout is run
            // again at once.
            weak->viewDidLayoutSubviews();
        }
        return rows;
    });
}

void BVDepositRecordDetailViewController::viewDidLoad() {
    // The button is made before the base's viewDidLoad, so a list delivered during that call finds
    // it. It is added to the view afterwards, to lie above what the base has put there.
    m_pay = new kit::Button(sys::localized(QStringLiteral("去支付")));
    m_pay->titleLabel()->setFont(appFont(scaledToWidth(kDepositPayButton.titleFont), kit::FontWeight::Medium));
    m_pay->setTitleColor(GlobalPicker::textOnAccent());
    m_pay->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_pay->setCornerRadius(kDepositPayButtonRadius);
    // Until an order is known there is nothing to pay.
    m_pay->setHidden(true);
    QPointer<BVDepositRecordDetailViewController> weak(this);
    m_pay->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->pay();
    });
    BVRecordDetailScreen::viewDidLoad();
    view()->addSubview(m_pay);
}

void BVDepositRecordDetailViewController::viewDidLayoutSubviews() {
    BVRecordDetailScreen::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has made the button.
    if (!m_pay) return;
    const QRectF b = view()->bounds();
    const double height = scaledToWidth(kDepositPayButton.height), side = scaledToWidth(kDepositPayButton.side);
    // In a view 800 high with a safe area of 34 and a scale of 1, the top is 800 - 34 - 12 - 44 =
    // 710, and the list's inset below becomes 90.
    const double top = b.height() - bottomSafeAreaInset() - scaledToWidth(kDepositPayButton.bottom) - height;
    m_pay->setFrame({side, top, std::max(0.0, b.width() - 2 * side), height});
    // The last rows scroll clear of the button.
    if (kit::CollectionView* rowsView = collectionView()) {
        kit::Insets inset = rowsView->contentInset();
        inset.bottom = m_pay->isHidden() ? 0 : b.height() - top;
        // The inset is written only when it differs, so a layout pass that changes nothing leaves
        // the list alone.
        if (inset != rowsView->contentInset()) rowsView->setContentInset(inset);
    }
}

// A transfer goes back to the app's checkout of its method, where the payee stands and the voucher
// is sent; once sent, the checkout leaves and the record shows the order anew. Any other method
// asks the server for its payment page.
void BVDepositRecordDetailViewController::pay() {
    // The order is checked again at the tap, since a reload may have changed it while the button
    // was on screen.
    if (list().isEmpty() || !offersPayment(list().first().value)) return;
    const BVDepositRecordModel& order = list().first().value;
    if (!BVDepositRules::hasInAppCheckout(order.tag)) {
        // The answer comes back through orderSubmitWithThird, subscribed in rows.
        m_thirdPay.onNext(rx::Unit());
        return;
    }
    if (!navigationController()) return;
    // Past the check above, "usdt" means crypto and any other tag gets the bank checkout.
    const bool crypto = order.tag == QLatin1String("usdt");
    auto* checkout = crypto ? static_cast<BVCheckoutViewController*>(new BVCryptoCheckoutViewController)
                            : static_cast<BVCheckoutViewController*>(new BVBankCheckoutViewController);
    // The bank checkout is titled with the order's own payment method; the crypto one gets no
    // title from here.
    if (!crypto) checkout->setTitle(order.paytypeText);
    checkout->orderId = order.id;
    QPointer<BVDepositRecordDetailViewController> weak(this);
    // The checkout may outlive this screen, so the callback holds it weakly.
    checkout->toDepositDetail = [weak] {
        if (weak) weak->viewModel().reloadTrigger.onNext(rx::Unit());
    };
    navigationController()->pushViewController(checkout, true);
}

// Each row carries the whole order; its place says what it shows.
BVRecordDetailRowCell* BVDepositRecordDetailViewController::makeCell(kit::CollectionView* list, int item) const {
    using Card = BVRecordDetailCard;
    // An index outside the current list gets a plain cell with an empty title instead of reading
    // past the end.
    if (item < 0 || item >= this->list().size()) return Card::plainCell(list, item, QString());
    const BVDepositRecordDetailItemModel& row = this->list().at(item);
    const BVDepositRecordModel& order = row.value;
    // The shared builder has first say. What it declines falls to the switch, whose 4, 5 and 7 are
    // the finish time, paid amount and state in the order of makeDetailRows; reordering the rows
    // there breaks these numbers.
    if (BVRecordDetailRowCell* cell = Card::orderCell(list, item, row.title, order)) return cell;
    switch (item) {
    case 4: return Card::plainCell(list, item, row.title, recordDetailTime(order.paytime));
    case 5: return Card::plainCell(list, item, row.title, BVDepositRecordDetailViewModel::paidAmountText(order));
    case 7: return Card::configuredCell<BVDepositRecordDetailStateCell>(list, "StateCell", item, order);
    default:
        // The view model's rows end with "Voucher" and "Coupon" when the order has them.
        if (row.title == QLatin1String("Voucher")) return Card::configuredCell<BVDepositRecordDetailVoucherCell>(list, "VoucherCell", item, order);
        return Card::configuredCell<BVDepositRecordDetailCouponCell>(list, "CouponCell", item, order);
    }
}

// Explicit instantiation emits the base template's member code in this translation unit for this
// pair of types.
template class BVRecordDetailScreen<BVDepositRecordDetailViewModel, BVDepositRecordDetailItemModel>;

#include "moc_BVDepositRecordDetailViewController.cpp"
