#include "account/withdraw/BVWithdrawalManagerViewController.h"

#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "base/AppFont.h"
#include "base/BVErrorView.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/popup/BVOperateTipsView.h"
#include "base/widgets/BVDepositSSLView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>
#include <QUrl>

namespace {

// Lengths of the list, in design points scaled where they are used.
struct WithdrawMethodsStyle {
    double side = 16;
    double headerHeight = 40;
    double rowHeight = 78;
    double cardGap = 12;
};
const WithdrawMethodsStyle kMethodsStyle;

} // namespace

BVWithdrawalManagerViewController::BVWithdrawalManagerViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawalManagerViewModel>(parent) {}

BVWithdrawalManagerViewController::~BVWithdrawalManagerViewController() = default;

void BVWithdrawalManagerViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalManagerViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("出金方式管理")));
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_content = new kit::View;
    view()->addSubview(m_content);
    m_content->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(12));
        make.leading().equalToSuperview().offset(scaledToWidth(kMethodsStyle.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kMethodsStyle.side));
        make.bottom().equalToSuperview();
    });
    m_empty = new kit::Label(sys::localized(QStringLiteral("暂无数据")));
    m_empty->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_empty->setTextColor(GlobalPicker::emptyTextGrey());
    m_empty->setHidden(true);
    view()->addSubview(m_empty);
    m_empty->makeConstraints([&](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });

    QPointer<BVWithdrawalManagerViewController> weak(this);
    rx::BehaviorSubject<QList<BVWithdrawalManagerModel>> opening{methodList};
    const auto out = viewModel().transform({opening.asObservable()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(viewModel().user().subscribe([weak](const std::optional<BVUserModel>& user) {
        if (!weak) return;
        weak->m_emailBound = user && !user->email.isEmpty();
        weak->m_phoneBound = user && !user->mobile.isEmpty();
    }));
    bag.insert(out.selectWallet.drive([weak](const BVWithdrawalUserWallets& wallet) {
        if (!weak) return;
        weak->m_selected = wallet;
        weak->showList(weak->m_list);
    }));
    bag.insert(out.list.drive([weak](const QList<BVWithdrawalManagerModel>& list) {
        if (weak) weak->showList(list);
    }));
    bag.insert(viewModel().error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }));
}

void BVWithdrawalManagerViewController::showList(const QList<BVWithdrawalManagerModel>& list) {
    m_list = list;
    for (kit::View* old : m_content->subviews()) old->deleteLater();
    for (kit::View* old : m_content->subviews()) old->removeFromSuperview();
    m_addButtons.clear();
    m_rows.clear();
    m_editButtons.clear();
    m_empty->setHidden(!list.isEmpty());
    const WithdrawMethodsStyle& s = kMethodsStyle;
    QPointer<BVWithdrawalManagerViewController> weak(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    kit::View* above = nullptr;
    for (const BVWithdrawalManagerModel& kind : list) {
        auto* card = new kit::View;
        card->setCornerRadius(16);
        card->setClipsToBounds(true);
        kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
        m_content->addSubview(card);
        auto* title = new kit::Label(kind.name);
        title->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium));
        title->setAlpha(0.6);
        kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
        auto* add = new kit::Button(QStringLiteral("+"));
        add->setTitleColor(GlobalPicker::themeBlueColor());
        add->titleLabel()->setFont(appFont(scaledToWidth(18), kit::FontWeight::Medium));
        add->setHidden(withdrawalKindFull(kind));
        card->addSubview(title);
        card->addSubview(add);
        m_addButtons.append(add);
        bag.insert(add->tap().subscribe([weak, kind](const rx::Unit&) {
            if (weak) weak->addTapped(kind);
        }));
        title->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(16));
            make.centerY().equalTo(card->anchors().top()).offset(scaledToWidth(s.headerHeight / 2));
        });
        add->makeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(16));
            make.centerY().equalTo(title);
            make.size().equalTo(QSizeF(scaledToWidth(32), scaledToWidth(32)));
        });
        QList<kit::Button*> rows;
        QList<kit::Button*> edits;
        for (int i = 0; i < kind.userWallets.size(); ++i) {
            const BVWithdrawalUserWallets wallet = kind.userWallets.at(i);
            auto* row = new kit::Button;
            row->setCornerRadius(12);
            const bool chosen = m_selected && m_selected->id == wallet.id;
            if (chosen) {
                row->setBackgroundColor(GlobalPicker::accentSelectionFill());
                row->setBorderColor(GlobalPicker::themeBlueColor());
                row->setBorderWidth(1);
            } else {
                kit::themeBackgroundColor(row, GlobalPicker::themeBackgroundMuted());
            }
            auto* name = new kit::Label(wallet.name);
            name->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
            kit::themeTextColor(name, GlobalPicker::themeTextPrimary());
            auto* number = new kit::Label(withdrawalNumberText(wallet));
            number->setFont(appFont(scaledToWidth(12)));
            number->setAlpha(0.5);
            kit::themeTextColor(number, GlobalPicker::themeTextPrimary());
            // The account's logo (the placeholder when it has none) and the pencil that edits it.
            auto* logo = new kit::ImageView;
            logo->setCornerRadius(scaledToWidth(16));
            logo->setClipsToBounds(true);
            logo->setUserInteractionEnabled(false);
            const kit::Image placeholder =
                kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
            const QUrl logoUrl(wallet.logoImg);
            if (logoUrl.isValid() && !logoUrl.scheme().isEmpty()) logo->setImageUrl(logoUrl, placeholder);
            else logo->setImage(placeholder);
            auto* edit = new kit::Button;
            edit->setBackgroundImage(kit::Image::named(QStringLiteral("authen_edit")).withRenderingMode(kit::Image::RenderingMode::Template));
            kit::Theme::bind(edit, QStringLiteral("walletEdit"), [edit](int theme) { edit->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
            edit->setHitAreaInsets({-scaledToWidth(15), -scaledToWidth(20), -scaledToWidth(20), -scaledToWidth(12)});
            for (kit::View* v : std::initializer_list<kit::View*>{logo, name, number, edit}) row->addSubview(v);
            card->addSubview(row);
            const double top = s.headerHeight + i * s.rowHeight;
            row->makeConstraints([&](kit::ConstraintMaker& make) {
                make.top().equalToSuperview().offset(scaledToWidth(top));
                make.leading().equalToSuperview().offset(scaledToWidth(16));
                make.trailing().equalToSuperview().offset(-scaledToWidth(16));
                make.height().equalTo(scaledToWidth(s.rowHeight - 10));
            });
            logo->makeConstraints([&](kit::ConstraintMaker& make) {
                make.leading().equalToSuperview().offset(scaledToWidth(6));  // 22 from the card's edge
                make.centerY().equalToSuperview();
                make.width().height().equalTo(scaledToWidth(32));
            });
            name->makeConstraints([&](kit::ConstraintMaker& make) {
                make.leading().equalTo(logo->anchors().trailing()).offset(scaledToWidth(6));
                make.top().equalToSuperview().offset(scaledToWidth(14));
                make.trailing().lessThanOrEqualTo(edit->anchors().leading()).offset(-scaledToWidth(6));
            });
            number->makeConstraints([&](kit::ConstraintMaker& make) {
                make.leading().equalTo(logo->anchors().trailing()).offset(scaledToWidth(6));
                make.bottom().equalToSuperview().offset(-scaledToWidth(14));
                make.trailing().lessThanOrEqualTo(edit->anchors().leading()).offset(-scaledToWidth(6));
            });
            edit->makeConstraints([&](kit::ConstraintMaker& make) {
                make.trailing().equalToSuperview().offset(-scaledToWidth(8));  // 24 from the card's edge
                make.centerY().equalToSuperview();
                make.width().height().equalTo(scaledToWidth(14));
            });
            bag.insert(row->tap().subscribe([weak, wallet](const rx::Unit&) {
                if (!weak) return;
                if (weak->selectCallBack) weak->selectCallBack(wallet);
                if (weak->navigationController()) weak->navigationController()->popViewController(true);
            }));
            bag.insert(edit->tap().subscribe([weak, kind, wallet](const rx::Unit&) {
                if (weak) pushWithdrawalEmailCode(weak, QStringLiteral("edit_wallet"), kind, wallet);
            }));
            rows.append(row);
            edits.append(edit);
        }
        m_rows.append(rows);
        m_editButtons.append(edits);
        const double height = s.headerHeight + kind.userWallets.size() * s.rowHeight + (kind.userWallets.isEmpty() ? 0 : 4);
        card->makeConstraints([&](kit::ConstraintMaker& make) {
            if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(s.cardGap));
            else make.top().equalToSuperview();
            make.leading().equalToSuperview();
            make.trailing().equalToSuperview();
            make.height().equalTo(scaledToWidth(height));
        });
        above = card;
    }
    view()->setNeedsLayout();
}

void BVWithdrawalManagerViewController::addTapped(const BVWithdrawalManagerModel& kind) {
    const bool email = m_emailBound;
    const bool phone = m_phoneBound;
    if (email && phone) {
        pushWithdrawalEmailCode(this, QStringLiteral("add_wallet"), kind, std::nullopt);
        return;
    }
    const QString tip = !email ? QStringLiteral("为了保护您的资金安全，请先绑定邮箱账号，再进行出金方式的绑定")
                               : QStringLiteral("为了保护您的资金安全，请先绑定手机号，再进行出金方式的绑定");
    QPointer<BVWithdrawalManagerViewController> weak(this);
    BVOperateTipsView::show(sys::localized(tip), [weak] {
        BVURLNavigator::shared().open(QStringLiteral("bv://account/security/settings"), weak ? weak->navigationController() : nullptr);
    });
}

#include "moc_BVWithdrawalManagerViewController.cpp"
