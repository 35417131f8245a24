#include "account/withdraw/BVWithdrawalFormViewController.h"

#include "account/withdraw/BVBankAuthBranchEntryView.h"
#include "account/withdraw/BVBankAuthChannelCell.h"
#include "account/withdraw/BVBankAuthCurrencyCell.h"
#include "account/withdraw/BVBankAuthFieldBaseCell.h"
#include "account/withdraw/BVBankAuthReadonlyCell.h"
#include "account/withdraw/BVBankAuthSelectCell.h"
#include "account/withdraw/BVBankAuthTextCell.h"
#include "account/withdraw/BVWithdrawButtons.h"
#include "account/withdraw/BVWithdrawDeleteViewController.h"
#include "account/withdraw/BVWithdrawalFormViewModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/alert/BVToastService.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/money/BVDepositSSLView.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Lengths of the form, in design points scaled where they are used.
struct WithdrawFormStyle {
    double side = Design::sideInset;
    double tipsTop = 10;
    double tableTop = 16;
    double buttonSide = 22;
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 12;
    double footerHeight = 100;
    double footerRound = 16;
    double lock = 12;
    double noteFont = Design::captionFont;
    double noteTop = 10;         // the footer's note under the card's rounded foot
    double noteGap = 6;          // between the lock and the note
    double estimatedRowHeight = 92;
    double buttonFont = Design::bodyFont;
    double moreTrailing = 14;    // the more button in the bar
    double noteBottomGap = 16;   // the note over the button, and the table over what lies under it
};
constexpr WithdrawFormStyle kFormStyle;

// Unscaled: the corner radii of the card's foot, of a read-only row's top and of the button, the
// more button's side and its touch area beyond its edges.
constexpr double kWithdrawFormFootRadius = 16;
constexpr double kWithdrawFormReadonlyRadius = 16;
constexpr double kWithdrawFormButtonRadius = 12;
constexpr double kWithdrawFormMoreSide = 44;
constexpr kit::Insets kWithdrawFormMoreHitArea{-6, -16, -6, -16};

kit::Label* formNote(const QString& source) {
    auto* label = new kit::Label;
    label->setNumberOfLines(0);
    label->setFont(appFont(scaledToWidth(kFormStyle.noteFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextFaded());
    label->setText(sys::localized(source));
    return label;
}

kit::ImageView* lockImage() {
    auto* lock = new kit::ImageView(kit::Image::named(QStringLiteral("ssl_lock")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(lock, QStringLiteral("formLock"), [lock](int theme) { lock->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
    return lock;
}

} // namespace

BVBankAuthFooterView::BVBankAuthFooterView(QWidget* parent) : kit::View(parent) {
    const WithdrawFormStyle& s = kFormStyle;
    m_round = new kit::View;
    kit::themeBackgroundColor(m_round, GlobalPicker::themeBackgroundElevated());
    m_round->setCornerRadius(kWithdrawFormFootRadius);
    m_round->setMaskedCorners(kit::BottomCorners);
    m_round->setClipsToBounds(true);
    kit::ImageView* lock = m_lock = lockImage();
    m_tips = formNote(QStringLiteral("银行卡出金提示语2"));
    for (kit::View* v : std::initializer_list<kit::View*>{m_round, lock, m_tips}) addSubview(v);
    m_round->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(s.footerRound));
    });
    m_tips->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_round->anchors().bottom()).offset(scaledToWidth(s.noteTop));
        make.leading().equalTo(lock->anchors().trailing()).offset(scaledToWidth(s.noteGap));
        make.trailing().equalToSuperview();
    });
    lock->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalTo(m_tips->anchors().top());
        make.width().height().equalTo(scaledToWidth(s.lock));
    });
}

BVWithdrawalFormViewController::BVWithdrawalFormViewController(QObject* parent) : BVBaseViewController<BVWithdrawalFormViewModel>(parent) {}

BVWithdrawalFormViewController::~BVWithdrawalFormViewController() {
    if (m_table) m_table->setDataSource(nullptr);
}

void BVWithdrawalFormViewController::unbindConfirmed() { m_deleteTrigger.onNext(rx::Unit{}); }

BVWithdrawalFormViewController::Kind BVWithdrawalFormViewController::kind() const {
    const QString type = walletModel ? walletModel->type : managerModel.walletType;
    if (type == QLatin1String("bank")) return Kind::bank;
    return type == QLatin1String("usdt") ? Kind::crypto : Kind::outside;
}

void BVWithdrawalFormViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalFormViewModel>::viewDidLoad();
    const WithdrawFormStyle& s = kFormStyle;
    const Kind formKind = kind();
    setTitle(formKind == Kind::bank     ? sys::localized(QStringLiteral("出金银行账户"))
             : formKind == Kind::crypto ? sys::localized(QStringLiteral("USDT出金地址"))
                                        : localizedFormat(QStringLiteral("某某出金地址"), managerModel.name));
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());

    m_tips = formNote(formKind == Kind::bank     ? QStringLiteral("银行卡出金提示语1")
                      : formKind == Kind::crypto ? QStringLiteral("USDT绑定提示语")
                                                 : QStringLiteral("第三方账户绑定提示语"));
    m_table = new kit::TableView;
    kit::themeBackgroundColor(m_table, GlobalPicker::themeBackgroundPage());
    m_table->setSeparatorsVisible(false);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    m_table->setRowHeight(kit::TableView::automaticDimension);
    m_table->setEstimatedRowHeight(scaledToWidth(s.estimatedRowHeight));
    m_table->registerCell<BVBankAuthReadonlyCell>(QStringLiteral("BVBankAuthReadonlyCell"));
    m_table->registerCell<BVBankAuthCurrencyCell>(QStringLiteral("BVBankAuthCurrencyCell"));
    m_table->registerCell<BVBankAuthChannelCell>(QStringLiteral("BVBankAuthChannelCell"));
    m_table->registerCell<BVBankAuthTextCell>(QStringLiteral("BVBankAuthTextCell"));
    m_table->registerCell<BVBankAuthSelectCell>(QStringLiteral("BVBankAuthSelectCell"));
    m_table->setDataSource(this);
    // The card's rounded foot with the note; an outside wallet's table has no foot, its note stands
    // over the button instead.
    if (formKind != Kind::outside) {
        auto* footer = new BVBankAuthFooterView;
        footer->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(s.footerHeight)));
        m_table->setTableFooterView(footer);
    }
    m_submit = BVWithdrawButtons::accentButton(sys::localized(QStringLiteral("提交")), scaledToWidth(s.buttonFont), kWithdrawFormButtonRadius);
    for (kit::View* v : std::initializer_list<kit::View*>{m_tips, m_table, m_submit}) root->addSubview(v);

    m_delete = new kit::Button;
    m_delete->setImage(kit::Image::named(QStringLiteral("withdraw_more")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_delete, QStringLiteral("formMore"), [button = m_delete](int theme) { button->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
    m_delete->setHitAreaInsets(kWithdrawFormMoreHitArea);
    m_delete->setHidden(!walletModel);
    xNavBar()->contentView()->addSubview(m_delete);
    m_delete->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.moreTrailing));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(kWithdrawFormMoreSide);
    });
    m_tips->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(s.tipsTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
    });
    m_submit->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.buttonSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.buttonSide));
        make.height().equalTo(scaledToWidth(s.buttonHeight));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(s.buttonBottom)));
    });
    // An outside wallet keeps its confidentiality note over the button; a long note pushes the
    // form's bottom up.
    kit::View* tableFloor = m_submit;
    if (formKind == Kind::outside) {
        m_bottomLock = lockImage();
        m_bottomTips = formNote(QStringLiteral("银行卡出金提示语2"));
        root->addSubview(m_bottomLock);
        root->addSubview(m_bottomTips);
        m_bottomTips->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalTo(m_bottomLock->anchors().trailing()).offset(scaledToWidth(s.noteGap));
            make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
            make.bottom().equalTo(m_submit->anchors().top()).offset(-scaledToWidth(s.noteBottomGap));
        });
        m_bottomLock->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(s.side));
            make.top().equalTo(m_bottomTips->anchors().top());
            make.width().height().equalTo(scaledToWidth(s.lock));
        });
        tableFloor = m_bottomLock;
    }
    m_table->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tips->anchors().bottom()).offset(scaledToWidth(s.tableTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
        make.bottom().equalTo(tableFloor->anchors().top()).offset(-scaledToWidth(s.noteBottomGap));
    });

    // The row flags of the kind: a crypto wallet has fields only, an outside wallet no name or currency.
    if (formKind == Kind::crypto) {
        viewModel().showsNameRow = viewModel().showsCurrencyRow = viewModel().showsChannelRow = false;
    } else if (formKind == Kind::outside) {
        viewModel().showsNameRow = viewModel().showsCurrencyRow = false;
    }

    QPointer<BVWithdrawalFormViewController> weak(this);
    // A swipe back does the going back itself, once: past the e-mail code step without animation
    // (with a credential and more than two screens stacked), else one screen.
    setSwipeBackAllowed([weak] {
        if (!weak) return true;
        if (weak->m_handlingPop) return false;
        weak->m_handlingPop = true;
        kit::NavigationController* navigation = weak->navigationController();
        if (!navigation) return false;
        const auto stack = navigation->viewControllers();
        if (!weak->model.credentials.isEmpty() && stack.size() > 2) navigation->popToViewController(stack[stack.size() - 3], false);
        else navigation->popViewController(true);
        return false;
    });
    const auto out = viewModel().transform({managerModel, walletModel, model, m_submit->tap(), m_deleteTrigger.asObservable()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(out.items.drive([weak](const QList<BVBankAuthFormItem>& items) {
        if (!weak) return;
        weak->m_items = items;
        weak->m_table->reloadData();
    }));
    bag.insert(out.buttonEnable.drive([weak](bool enabled) {
        if (weak) weak->m_submit->setEnabled(enabled);
    }));
    bag.insert(out.credentialsExpired.drive([weak](const rx::Unit&) {
        if (!weak) return;
        BVToastService::app()->show(BVToastService::Message, sys::localized(QStringLiteral("凭证已过期，请重新验证")));
        if (weak->navigationController()) weak->navigationController()->popViewController(true);
    }));
    bag.insert(out.updateSuccess.drive([weak](const QList<BVWithdrawalManagerModel>&) {
        if (weak) weak->finishUpdate();
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asDriver().asObservable()));
    bag.insert(m_delete->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        auto* sheet = new BVWithdrawDeleteViewController;
        sheet->delegate = weak.data();
        presentPanModal(weak, sheet);
    }));
}

int BVWithdrawalFormViewController::numberOfRows(kit::TableView*, int) { return int(m_items.size()); }

kit::TableViewCell* BVWithdrawalFormViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    BVBankAuthFieldBaseCell* cell = configureCell(table, m_items.at(path.row), path.row);
    // Every read-only row (the name row heads the bank form) rounds its top as the card's.
    const bool roundsTop = m_items.at(path.row).kind == BVBankAuthFormItem::Kind::readonly;
    cell->setCornerRadius(roundsTop ? kWithdrawFormReadonlyRadius : 0);
    cell->setMaskedCorners(roundsTop ? unsigned(kit::TopCorners) : unsigned(kit::AllCorners));
    cell->setClipsToBounds(true);
    return cell;
}

BVBankAuthFieldBaseCell* BVWithdrawalFormViewController::configureCell(kit::TableView* table, const BVBankAuthFormItem& item, int row) {
    const kit::IndexPath path = kit::IndexPath{0, row};
    QPointer<BVWithdrawalFormViewController> weak(this);
    const auto fieldChanged = [weak](const QString& key, const QString& value) {
        if (weak) weak->viewModel().fieldValueChanged(key, value);
    };
    switch (item.kind) {
    case BVBankAuthFormItem::Kind::readonly: {
        auto* readonly = static_cast<BVBankAuthReadonlyCell*>(table->dequeueReusableCell(QStringLiteral("BVBankAuthReadonlyCell"), path));
        readonly->titleLabel()->setText(item.field.label);
        readonly->entryView()->textField()->setText(item.field.value);
        return readonly;
    }
    case BVBankAuthFormItem::Kind::text: {
        auto* text = static_cast<BVBankAuthTextCell*>(table->dequeueReusableCell(QStringLiteral("BVBankAuthTextCell"), path));
        text->configure(item.field, fieldChanged);
        return text;
    }
    case BVBankAuthFormItem::Kind::select: {
        auto* select = static_cast<BVBankAuthSelectCell*>(table->dequeueReusableCell(QStringLiteral("BVBankAuthSelectCell"), path));
        select->configure(item.field, fieldChanged);
        return select;
    }
    case BVBankAuthFormItem::Kind::currency: {
        auto* currency = static_cast<BVBankAuthCurrencyCell*>(table->dequeueReusableCell(QStringLiteral("BVBankAuthCurrencyCell"), path));
        currency->configure(item.currencies, item.selectedCode, [weak](const QString& code) {
            if (weak) weak->viewModel().currencyChanged(code);
        });
        return currency;
    }
    case BVBankAuthFormItem::Kind::channel:
        break;
    }
    auto* channel = static_cast<BVBankAuthChannelCell*>(table->dequeueReusableCell(QStringLiteral("BVBankAuthChannelCell"), path));
    channel->configure(item.channels, item.selectedName, [weak](const QString& id) {
        if (weak) weak->viewModel().channelChanged(id);
    });
    return channel;
}

QList<BVBankAuthFieldBaseCell*> BVWithdrawalFormViewController::cells() const {
    QList<BVBankAuthFieldBaseCell*> shown;
    for (int row = 0; m_table && row < m_items.size(); ++row)
        if (auto* cell = qobject_cast<BVBankAuthFieldBaseCell*>(m_table->cellForRow(kit::IndexPath{0, row}))) shown.append(cell);
    return shown;
}

QList<kit::View*> BVWithdrawalFormViewController::rowViews() const {
    QList<kit::View*> views;
    for (BVBankAuthFieldBaseCell* cell : cells()) views.append(cell->valueView());
    return views;
}

void BVWithdrawalFormViewController::backAction() {
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    if (stack.size() > 2) navigation->popToViewController(stack[stack.size() - 3], true);
}

void BVWithdrawalFormViewController::finishUpdate() {
    // The view model has announced the new list: back past the e-mail code step to the methods
    // screen under it, or stay when the form was not opened over one.
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    if (stack.size() > 2) navigation->popToViewController(stack[stack.size() - 3], true);
}

void pushWithdrawalForm(kit::ViewController* from, const BVWithdrawalManagerModel& kind,
                        const std::optional<BVWithdrawalUserWallets>& wallet, const BVCodeCredentials& credential) {
    if (!from || !from->navigationController()) return;
    auto* form = new BVWithdrawalFormViewController;
    form->managerModel = kind;
    form->walletModel = wallet;
    form->model = credential;
    from->navigationController()->pushViewController(form, true);
}

#include "moc_BVWithdrawalFormViewController.cpp"
