#include "positions/tab/BVPSHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/SubscribeFor.h"
#include "base/progress/BVProgressView.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/GradientView.h"
#include "kit/anim/Animate.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/tab/BVPSAdvertView.h"
#include "positions/tab/BVPSHeaderViewModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QFontMetricsF>
#include <QPointer>

namespace {

// Design lengths of the funds card over the positions tab, scaled to the screen width where used.
struct FundsHeaderStyle {
    double height = 196;           // without adverts
    double advertPhoneHeight = 272;
    double advertTabletHeight = 302;
    double cardInset = 14;         // the card and the advert strip from the sides
    double cardTop = 10;
    double cardHeight = 176;
    double advertTop = 6;          // the strip under the card
    double equityFont = Design::bodyFont;
    double equityValueFont = Design::subtitleFont;
    double captionFont = Design::captionFont; // the captions, the values and the margin level's title
    double textLeading = 20;       // the texts from the card's sides
    double textTop = 10;           // the equity and the buttons from the card's top
    double equityValueTop = 6;
    double rowGap = 6;             // above each row under the equity
    double rowHeight = 12;         // the rows of the balance and the available balance
    double iconGap = 4;            // an icon after its text
    double glossarySide = 12;
    double eyeSide = 16;
    double glossaryReachY = 8;     // a glossary button's touch area beyond it, above and below
    double glossaryReachX = 16;    // and beside it
    double rightColumn = 30;       // the margin and profit column after the card's centre
    double gaugeBottom = 10;
    double gaugeHeight = 10;
    double gaugeValueGap = 4;      // between the gauge and its value
    double gaugeTitleGap = 6;      // the margin level's title above the gauge
    double buttonHeight = 24;      // the deposit and reset buttons
};
constexpr FundsHeaderStyle kFundsHeader{};

// Unscaled: the card's and the buttons' corners and border, the buttons' font and padding, the eye's
// touch area beyond it, the card's least width.
constexpr double kFundsCardCorner = 14;
constexpr double kFundsButtonCorner = 6;
constexpr double kFundsButtonBorder = 1;
constexpr double kFundsButtonFont = 12;
constexpr double kFundsButtonPadding = 24;  // added to the title's width
constexpr kit::Insets kFundsEyeReach{-10, -12, -10, -15};  // top, left, bottom, right
constexpr double kFundsCardMinWidth = 200;

kit::Label* captionLabel(const QString& source) {
    auto* label = new kit::Label(sys::localized(source));
    label->setFont(appFont(scaledToWidth(kFundsHeader.captionFont)));
    kit::themeTextColor(label, GlobalPicker::themePositionsHeaderCaption());
    return label;
}

BVSecureLabel* valueLabel(double size, kit::FontWeight weight) {
    auto* label = new BVSecureLabel;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

kit::Button* glossaryButton() {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QStringLiteral("secFloor_dialog")).withRenderingMode(kit::Image::RenderingMode::Template));
    button->setAlpha(Opacity::fadedIcon);
    button->setHitAreaInsets({-scaledToWidth(kFundsHeader.glossaryReachY), -scaledToWidth(kFundsHeader.glossaryReachX), -scaledToWidth(kFundsHeader.glossaryReachY),
                              -scaledToWidth(kFundsHeader.glossaryReachX)});
    QPointer<kit::Button> weak(button);
    kit::Theme::bind(button, QStringLiteral("tint"), [weak](int index) {
        if (weak) weak->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    return button;
}

kit::Button* borderedButton(const QString& source) {
    auto* button = new kit::Button(sys::localized(source));
    button->setClipsToBounds(true);
    button->setCornerRadius(kFundsButtonCorner);
    button->setBorderWidth(kFundsButtonBorder);
    button->titleLabel()->setFont(kit::systemFont(kFundsButtonFont, kit::FontWeight::Medium));
    kit::themeBorderColor(button, GlobalPicker::themeTextPrimary());
    QPointer<kit::Button> weak(button);
    kit::Theme::bind(button, QStringLiteral("title"), [weak](int index) {
        if (weak) weak->setTitleColor(GlobalPicker::themeTextPrimary().at(index));
    });
    return button;
}

} // namespace

struct BVPSHeaderView::Private {
    std::unique_ptr<BVPSHeaderViewModel> viewModel;
    kit::View* bgView = nullptr;
    kit::GradientView* bgLayer = nullptr;
    BVSecureLabel* progressValueLabel = nullptr;
    BVProgressView* progressView = nullptr;
    kit::Label* marginRatioTitleLabel = nullptr;
    kit::Button* marginRatioButton = nullptr;
    kit::Label* equityLabel = nullptr;
    BVSecureLabel* equityValueLabel = nullptr;
    kit::Button* equityButton = nullptr;
    kit::Button* hideButton = nullptr;
    kit::Label* balanceLabel = nullptr;
    BVSecureLabel* balanceValueLabel = nullptr;
    kit::Button* balanceButton = nullptr;
    kit::Label* availableLabel = nullptr;
    BVSecureLabel* availableValueLabel = nullptr;
    kit::Button* availableButton = nullptr;
    BVSecureLabel* PLValueLabel = nullptr;
    kit::Label* PLLabel = nullptr;
    kit::Button* PLButton = nullptr;
    BVSecureLabel* marginValueLabel = nullptr;
    kit::Label* marginLabel = nullptr;
    kit::Button* marginButton = nullptr;
    kit::Button* realAddButton = nullptr;
    kit::Button* demoAddButton = nullptr;
    QPointer<BVPSAdvertView> advertView;
    BVPSAdvertDisplayManager advertCounter;
    rx::PublishSubject<rx::Unit> getData;
};

double BVPSHeaderView::defaultHeight() { return scaledToWidth(kFundsHeader.height); }

BVPSHeaderView::BVPSHeaderView(QWidget* parent) : BVPSHeaderView(BVPositionsServices::live(), parent) {}

BVPSHeaderView::BVPSHeaderView(const BVPositionsServices& services, QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()) {
    d->viewModel = std::make_unique<BVPSHeaderViewModel>(services);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    setupUI();
    bindViewModel();
    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::switchSecretMode),
                 [](BVPSHeaderView& header, const BVSecretModeSwitch& change) { header.applySecretMode(change.on); });
}

BVPSHeaderView::~BVPSHeaderView() = default;

BVSecureLabel* BVPSHeaderView::equityValueLabel() const { return d->equityValueLabel; }
BVSecureLabel* BVPSHeaderView::balanceValueLabel() const { return d->balanceValueLabel; }
kit::Label* BVPSHeaderView::balanceLabel() const { return d->balanceLabel; }
kit::Label* BVPSHeaderView::availableLabel() const { return d->availableLabel; }
BVSecureLabel* BVPSHeaderView::availableValueLabel() const { return d->availableValueLabel; }
BVSecureLabel* BVPSHeaderView::marginValueLabel() const { return d->marginValueLabel; }
BVSecureLabel* BVPSHeaderView::PLValueLabel() const { return d->PLValueLabel; }
BVSecureLabel* BVPSHeaderView::progressValueLabel() const { return d->progressValueLabel; }
BVProgressView* BVPSHeaderView::progressView() const { return d->progressView; }
kit::Button* BVPSHeaderView::realAddButton() const { return d->realAddButton; }
kit::Button* BVPSHeaderView::demoAddButton() const { return d->demoAddButton; }
kit::Button* BVPSHeaderView::hideButton() const { return d->hideButton; }
kit::Button* BVPSHeaderView::marginRatioButton() const { return d->marginRatioButton; }

void BVPSHeaderView::setupUI() {
    d->bgView = new kit::View;
    d->bgView->setBackgroundColor(Qt::transparent);
    addSubview(d->bgView);
    d->bgLayer = new kit::GradientView;
    d->bgLayer->setStartPoint({0.5, 0});
    d->bgLayer->setEndPoint({1, 1});
    d->bgLayer->setCornerRadius(kFundsCardCorner);
    d->bgLayer->setClipsToBounds(true);
    QPointer<kit::GradientView> layer(d->bgLayer);
    kit::Theme::bind(d->bgLayer, QStringLiteral("gradient"), [layer](int index) {
        if (!layer) return;
        layer->setColors({GlobalPicker::themePositionsHeaderTop().at(index), GlobalPicker::themePositionsHeaderBottom().at(index)});
    });
    d->bgView->addSubview(d->bgLayer);

    d->equityLabel = new kit::Label(sys::localized(QStringLiteral("净值")));
    d->equityLabel->setFont(appFont(scaledToWidth(kFundsHeader.equityFont)));
    kit::themeTextColor(d->equityLabel, GlobalPicker::themeTextPrimary());
    d->equityButton = glossaryButton();
    d->equityValueLabel = valueLabel(kFundsHeader.equityValueFont, kit::FontWeight::Semibold);
    d->hideButton = new kit::Button;
    d->hideButton->setAlpha(Opacity::fadedIcon);
    d->hideButton->setHitAreaInsets(kFundsEyeReach);
    d->hideButton->setSelected(secretModeOn());
    QPointer<kit::Button> eye(d->hideButton);
    kit::Theme::bind(d->hideButton, QStringLiteral("eye"), [eye](int index) {
        if (!eye) return;
        const QColor tint = GlobalPicker::themeTextPrimary().at(index);
        eye->setImage(kit::Image::named(QStringLiteral("account_eyes_show")).withTintColor(tint));
        eye->setImage(kit::Image::named(QStringLiteral("account_eyes_hide")).withTintColor(tint), kit::StateSelected);
    });
    d->balanceLabel = captionLabel(QStringLiteral("余额"));
    d->balanceButton = glossaryButton();
    d->balanceValueLabel = valueLabel(kFundsHeader.captionFont, kit::FontWeight::Medium);
    d->availableLabel = captionLabel(QStringLiteral("可用余额"));
    d->availableButton = glossaryButton();
    d->availableValueLabel = valueLabel(kFundsHeader.captionFont, kit::FontWeight::Medium);
    d->marginLabel = captionLabel(QStringLiteral("保证金"));
    d->marginButton = glossaryButton();
    d->marginValueLabel = valueLabel(kFundsHeader.captionFont, kit::FontWeight::Medium);
    d->PLLabel = captionLabel(QStringLiteral("盈亏"));
    d->PLButton = glossaryButton();
    d->PLValueLabel = valueLabel(kFundsHeader.captionFont, kit::FontWeight::Medium);
    d->marginRatioTitleLabel = new kit::Label(sys::localized(QStringLiteral("保证金水平")));
    d->marginRatioTitleLabel->setFont(appFont(scaledToWidth(kFundsHeader.captionFont)));
    kit::themeTextColor(d->marginRatioTitleLabel, GlobalPicker::themePositionsSoftTitle());
    d->marginRatioButton = new kit::Button;
    d->marginRatioButton->setBackgroundImage(
        kit::Image::named(QStringLiteral("trade_info")).withTintColor(GlobalPicker::badgeRed()));
    d->marginRatioButton->setHitAreaInsets({-scaledToWidth(kFundsHeader.glossaryReachY), -scaledToWidth(kFundsHeader.glossaryReachX),
                                            -scaledToWidth(kFundsHeader.glossaryReachY), -scaledToWidth(kFundsHeader.glossaryReachX)});
    d->progressView = new BVProgressView;
    d->progressValueLabel = valueLabel(kFundsHeader.captionFont, kit::FontWeight::Regular);
    d->realAddButton = borderedButton(QStringLiteral("入金"));
    d->demoAddButton = borderedButton(QStringLiteral("重置"));

    kit::View* card = d->bgView;
    for (kit::View* view : std::initializer_list<kit::View*>{
             d->equityLabel, d->equityButton, d->equityValueLabel, d->hideButton, d->balanceLabel, d->balanceButton,
             d->balanceValueLabel, d->availableLabel, d->availableButton, d->availableValueLabel, d->marginLabel,
             d->marginButton, d->marginValueLabel, d->PLLabel, d->PLButton, d->PLValueLabel, d->marginRatioTitleLabel,
             d->marginRatioButton, d->progressView, d->progressValueLabel, d->realAddButton, d->demoAddButton})
        card->addSubview(view);

    Private* p = d.get();
    const auto after = [](kit::View* view, kit::View* anchor, double size) {
        view->makeConstraints([anchor, size](kit::ConstraintMaker& make) {
            make.leading().equalTo(anchor->anchors().trailing()).offset(scaledToWidth(kFundsHeader.iconGap));
            make.centerY().equalTo(anchor->anchors().centerY());
            make.width().height().equalTo(scaledToWidth(size));
        });
    };
    p->equityLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kFundsHeader.textTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
    });
    after(p->equityButton, p->equityLabel, kFundsHeader.glossarySide);
    p->equityValueLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
        make.top().equalTo(p->equityLabel->anchors().bottom()).offset(scaledToWidth(kFundsHeader.equityValueTop));
    });
    after(p->hideButton, p->equityValueLabel, kFundsHeader.eyeSide);
    // The captions and values under the equity stand in rows of a fixed height with fixed gaps
    // between them; each label, as high as its font needs, is centred on its row.
    const auto leftRow = [](kit::View* view, kit::View* above, double offset) {
        view->makeConstraints([above, offset](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
            make.centerY().equalTo(above->anchors().centerY()).offset(scaledToWidth(offset));
        });
    };
    const double row = kFundsHeader.rowHeight, gap = kFundsHeader.rowGap;
    p->balanceLabel->makeConstraints([p, row, gap](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
        make.centerY().equalTo(p->equityValueLabel->anchors().bottom()).offset(scaledToWidth(gap + row / 2));
    });
    after(p->balanceButton, p->balanceLabel, kFundsHeader.glossarySide);
    leftRow(p->balanceValueLabel, p->balanceLabel, row + gap);
    leftRow(p->availableLabel, p->balanceValueLabel, row + gap);
    after(p->availableButton, p->availableLabel, kFundsHeader.glossarySide);
    p->availableValueLabel->makeConstraints([p, row, gap](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
        make.top().equalTo(p->availableLabel->anchors().centerY()).offset(scaledToWidth(row / 2 + gap));
    });
    p->PLValueLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalTo(p->bgView->anchors().centerX()).offset(scaledToWidth(kFundsHeader.rightColumn));
        make.centerY().equalTo(p->availableValueLabel->anchors().centerY());
    });
    p->marginValueLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalTo(p->PLValueLabel->anchors().leading());
        make.centerY().equalTo(p->balanceValueLabel->anchors().centerY());
    });
    p->marginLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalTo(p->marginValueLabel->anchors().leading());
        make.centerY().equalTo(p->balanceLabel->anchors().centerY());
    });
    after(p->marginButton, p->marginLabel, kFundsHeader.glossarySide);
    p->PLLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalTo(p->PLValueLabel->anchors().leading());
        make.centerY().equalTo(p->availableLabel->anchors().centerY());
    });
    after(p->PLButton, p->PLLabel, kFundsHeader.glossarySide);
    p->progressValueLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFundsHeader.textLeading));
        make.centerY().equalTo(p->progressView->anchors().centerY());
    });
    p->progressView->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFundsHeader.gaugeBottom));
        make.height().equalTo(scaledToWidth(kFundsHeader.gaugeHeight));
        make.trailing().equalTo(p->progressValueLabel->anchors().leading()).offset(-scaledToWidth(kFundsHeader.gaugeValueGap));
    });
    p->marginRatioTitleLabel->makeConstraints([p](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFundsHeader.textLeading));
        make.bottom().equalTo(p->progressView->anchors().top()).offset(-scaledToWidth(kFundsHeader.gaugeTitleGap));
    });
    after(p->marginRatioButton, p->marginRatioTitleLabel, kFundsHeader.glossarySide);
    for (kit::Button* button : {p->realAddButton, p->demoAddButton}) {
        const double width =
            QFontMetricsF(kit::systemFont(kFundsButtonFont, kit::FontWeight::Semibold)).horizontalAdvance(button->title()) + kFundsButtonPadding;
        button->makeConstraints([width](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kFundsHeader.textLeading));
            make.top().equalToSuperview().offset(scaledToWidth(kFundsHeader.textTop));
            make.height().equalTo(scaledToWidth(kFundsHeader.buttonHeight));
            make.width().equalTo(width);
        });
    }
}

void BVPSHeaderView::layoutSubviews() {
    const double width = bounds().width();
    const FundsHeaderStyle& st = kFundsHeader;
    const double cardWidth = std::max(kFundsCardMinWidth, width - scaledToWidth(2 * st.cardInset));
    d->bgView->setFrame({(width - cardWidth) / 2, scaledToWidth(st.cardTop), cardWidth, scaledToWidth(st.cardHeight)});
    d->bgLayer->setFrame({0, 0, cardWidth, scaledToWidth(st.cardHeight)});
    if (d->advertView) {
        const double top = scaledToWidth(st.cardTop) + scaledToWidth(st.cardHeight) + scaledToWidth(st.advertTop);
        QRectF frame{scaledToWidth(st.cardInset), top, width - scaledToWidth(2 * st.cardInset), std::max(0.0, bounds().height() - top)};
        if (d->advertView->property("closing").toBool()) frame.moveLeft(d->advertView->frame().left());
        d->advertView->setFrame(frame);
    }
    kit::View::layoutSubviews();
}

void BVPSHeaderView::bindViewModel() {
    Private* p = d.get();
    BVPSHeaderViewModel::HeaderInput input{p->getData.asObservable(), p->realAddButton->tap()};
    const auto output = p->viewModel->transform(input);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPSHeaderView> weak(this);
    if (isLoggedIn()) QMetaObject::invokeMethod(this, [weak] {
        if (weak) weak->d->getData.onNext(rx::Unit());
    }, Qt::QueuedConnection);
    output.demoAccount.subscribe([weak](const QString& account) {
        if (!weak) return;
        const bool real = account == QLatin1String("0");
        weak->d->demoAddButton->setHidden(real);
        weak->d->realAddButton->setHidden(!real || BVUIConfigStore::shared().uiConfigClose().value());
    }).disposed(bag);
    output.textValue.subscribe([weak](const BVPSHeaderTexts& texts) {
        if (!weak) return;
        Private* p = weak->d.get();
        p->equityValueLabel->setValue(texts.equity);
        p->balanceValueLabel->setValue(texts.balance);
        p->availableValueLabel->setValue(texts.usableBalance);
        p->marginValueLabel->setValue(texts.margin);
        p->PLValueLabel->setValue(texts.floatingPnL);
        p->progressValueLabel->setValue(texts.marginLevel);
    }).disposed(bag);
    output.advertsModel.subscribe([weak](const QList<BVAdvertModel>& adverts) {
        if (weak) weak->showAdverts(adverts);
    }).disposed(bag);
    output.PLValueColor.subscribe([weak](const QColor& color) {
        if (weak) weak->d->PLValueLabel->setTextColor(color);
    }).disposed(bag);
    output.progressInfo.subscribe([weak](const BVPSMarginGauge& gauge) {
        if (!weak) return;
        weak->d->progressView->setProgress(gauge.fill, false);
        weak->d->progressValueLabel->setTextColor(gauge.color);
    }).disposed(bag);
    output.pushDeposit.subscribe([weak](const QString& state) {
        if (weak) weak->pushDeposit(state);
    }).disposed(bag);

    p->hideButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->hideButtonAction();
    }).disposed(bag);
    p->marginRatioButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->marginRatioButtonAction();
    }).disposed(bag);
    p->demoAddButton->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        kit::ViewController* owner = owningViewController(weak);
        if (owner && owner->navigationController())
            BVURLNavigator::shared().open(QStringLiteral("bv://account/adjusting/assets"), owner->navigationController());
    }).disposed(bag);
    const std::pair<kit::Button*, const char*> glossary[] = {{p->equityButton, "净值"},
                                                             {p->balanceButton, "余额"},
                                                             {p->availableButton, "可用余额"},
                                                             {p->PLButton, "盈亏"},
                                                             {p->marginButton, "保证金"}};
    for (const auto& [button, key] : glossary) {
        const QString title = QString::fromUtf8(key);
        button->tap().subscribe([weak, title](const rx::Unit&) {
            if (!weak) return;
            const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                                      {{QStringLiteral("a"), sys::localized(title)},
                                                       {QStringLiteral("b"), sys::localized(title + QStringLiteral("描述"))}});
            BVURLNavigator::shared().open(route, owningViewController(weak));
        }).disposed(bag);
    }
}

void BVPSHeaderView::applySecretMode(bool secure) {
    d->hideButton->setSelected(secure);
    for (BVSecureLabel* label : {d->equityValueLabel, d->balanceValueLabel, d->availableValueLabel, d->marginValueLabel,
                                 d->PLValueLabel, d->progressValueLabel})
        label->setSecureMode(secure);
}

void BVPSHeaderView::hideButtonAction() { toggleSecretMode(); }

void BVPSHeaderView::pushDeposit(const QString& isRealName) {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    kit::NavigationController* navigation = owner->navigationController();
    if (isRealName == QLatin1String("1")) {
        if (navigation) BVURLNavigator::shared().open(QStringLiteral("bv://account/deposit"), navigation);
        return;
    }
    // Continuing in the sheet leads to the identity form ("3") or to the verification status.
    const QString route = BVVerificationRoutes::routeForStatus(isRealName);
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = sys::localized(QStringLiteral("请先完成身份验证，才能入金交易"));
    QPointer<kit::NavigationController> weakNavigation(navigation);
    sheet->completion = [weakNavigation, route] {
        if (weakNavigation) BVURLNavigator::shared().open(route, weakNavigation.data());
    };
    presentPanModal(owner, sheet);
}

void BVPSHeaderView::marginRatioButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVMarginLevelViewController;
    QPointer<BVPSHeaderView> weak(this);
    sheet->demoCompletion = [weak] {
        if (!weak) return;
        kit::ViewController* owner = owningViewController(weak);
        if (owner && owner->navigationController())
            BVURLNavigator::shared().open(QStringLiteral("bv://account/adjusting/assets"), owner->navigationController());
    };
    sheet->completion = [weak](const QString& isRealName) {
        if (weak) weak->pushDeposit(isRealName);
    };
    presentPanModal(owner, sheet);
}

void BVPSHeaderView::showAdverts(const QList<BVAdvertModel>& adverts) {
    if (!d->advertCounter.hasAdvertToShow(adverts)) return;
    if (heightUpdate) heightUpdate(scaledToWidth(isIPad() ? kFundsHeader.advertTabletHeight : kFundsHeader.advertPhoneHeight));
    if (!d->advertView) {
        d->advertView = new BVPSAdvertView;
        addSubview(d->advertView);
        QPointer<BVPSHeaderView> weak(this);
        d->advertView->closeAdvert = [weak] {
            if (weak) weak->closeAdvert();
        };
    }
    d->advertView->setAdverts(adverts);
    setNeedsLayout();
}

BVPSAdvertView* BVPSHeaderView::advertView() const { return d->advertView; }

// The strip slides out to the trailing side, then the header returns to its own height.
void BVPSHeaderView::closeAdvert() {
    QPointer<BVPSAdvertView> strip(d->advertView);
    if (!strip) return;
    strip->setProperty("closing", true);
    const double shift = bounds().width();
    QPointer<BVPSHeaderView> weak(this);
    kit::animate(0.5, [strip, shift] {
        if (strip) strip->setFrame(strip->frame().translated(shift, 0));
    }, [weak, strip](bool) {
        if (!weak) return;
        if (weak->heightUpdate) weak->heightUpdate(defaultHeight());
        if (strip) strip->deleteLater();
        weak->d->advertView = nullptr;
        kit::animate(0.3, [weak] {
            if (weak) weak->layoutIfNeeded();
        });
    });
}

#include "moc_BVPSHeaderView.cpp"
