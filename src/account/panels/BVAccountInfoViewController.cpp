#include "account/panels/BVAccountInfoViewController.h"

#include "account/panels/BVAccountTable.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

double is(double v) { return scaledToWidth(v); }

// The user's card above the rows; a tap anywhere on it opens the personal data.
class AccountInfoCard : public kit::View {
public:
    explicit AccountInfoCard(const rx::Observable<std::optional<BVUserModel>>& feed) {
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
        card = new kit::View;
        kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
        card->setCornerRadius(14);
        card->setClipsToBounds(true);
        user = new BVAccountUserInfoView(feed);
        addSubview(card);
        card->addSubview(user);
    }
    void layoutSubviews() override {
        kit::View::layoutSubviews();
        card->setFrame({is(14), is(10), bounds().width() - 2 * is(14), bounds().height() - is(20)});
        user->setFrame({0, is(8), card->bounds().width(), card->bounds().height() - is(8)});
    }
    kit::View* card;
    BVAccountUserInfoView* user;
};

} // namespace

BVAccountInfoViewController::BVAccountInfoViewController(QObject* parent)
    : BVAccountInfoViewController(std::make_shared<BVAccountInfoViewModel>(), parent) {}

BVAccountInfoViewController::BVAccountInfoViewController(std::shared_ptr<BVAccountInfoViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

BVAccountInfoViewController::~BVAccountInfoViewController() {
    detachAccountTable(m_table);
}

void BVAccountInfoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("账户信息")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_table = makeAccountTable(this, this);
    m_table->registerCell<BVAccountTableViewCell>(QStringLiteral("Cell"));
    auto* card = new AccountInfoCard(m_viewModel->user());
    card->setFrame({0, 0, screenWidth(), is(96)});
    // The card opens the personal data, not the account information it sits on.
    auto* tap = new kit::TapGestureRecognizer(card);
    QPointer<BVAccountInfoViewController> weak(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->openPersonalData();
    });
    card->addGestureRecognizer(tap);
    card->user->setUserInteractionEnabled(false);
    m_table->setTableHeaderView(card);
    view()->addSubview(m_table);

    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto out = m_viewModel->transform({m_logout.asObservable(), m_selected.asObservable()});
    out.userInfo.subscribe([weak](const std::pair<QString, QString>& info) {
        if (!weak) return;
        weak->m_groupName = info.first;
        weak->m_isRealName = info.second;
        weak->m_table->reloadData();
    }).disposed(bag);
    out.openNavigator.subscribe([weak](const QString& route) {
        if (weak && weak->navigationController()) appNavigator().open(route, weak->navigationController());
    }).disposed(bag);
    out.logoutSuccess.subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController()) weak->navigationController()->popToRootViewController(true);
    }).disposed(bag);
    BVProgressHUD::bindLoading(m_viewModel->hudLoading.asObservable()).disposed(bag);
}

void BVAccountInfoViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    m_table->setFrame({0, top, b.width(), b.height() - top});
}

void BVAccountInfoViewController::openPersonalData() {
    if (navigationController()) appNavigator().open(QStringLiteral("bv://account/user/personal/data"), navigationController());
}

void BVAccountInfoViewController::selectRow(int row) { m_selected.onNext(row); }

kit::TableViewCell* BVAccountInfoViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVAccountTableViewCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    const bool level = path.row == 0;
    cell->setTitle(sys::localized(level ? QStringLiteral("会员等级") : QStringLiteral("身份认证")) + QStringLiteral("  ·  ") +
                   (level ? m_groupName
                          : sys::localized(m_isRealName == QLatin1String("1") ? QStringLiteral("已认证") : QStringLiteral("未认证"))));
    cell->shapeForRow(path.row, 2);
    return cell;
}

std::optional<double> BVAccountInfoViewController::heightForRow(kit::TableView*, kit::IndexPath) { return is(52); }

#include "moc_BVAccountInfoViewController.cpp"
