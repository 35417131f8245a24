#include "trade/strategies/BVStrategyView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "base/collection/BVCollectionViewFactory.h"
#include "sys/Localization.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"
#include "trade/strategies/ai/BVAIStrategyListViewController.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the instrument page's strategy section and its card, scaled to the screen width where used.
struct StrategySectionStyle {
    // The card
    double nameHeight = 36;          // the head's name line
    double pillGap = 12;             // the head's pills under its rule
    double badgeHeight = 16;         // the count badge beside the name
    double badgeRadius = 8;
    double badgeFont = Design::captionFont;
    double badgeTrailing = 12;       // from the card's trailing edge
    double badgeInset = 8;           // the count and the arrow from the badge's sides
    double badgeArrowGap = 4;
    double badgeArrowWidth = 5;
    double badgeArrowHeight = 9;
    double dateLeading = 12;
    // The section
    double titleFont = Design::subtitleFont;
    double tipsFont = 10;
    double sideInset = Design::sideInset; // the title, the card, the tips, the warning and the rule
    double titleTop = 12;
    double cardTop = 12;             // under the title
    double cardHeight = 210;
    double tipsTrailing = 30;
    double tipsWidthLess = 62;       // the tips wrap at the screen's width less this
    double tipsBottom = 10;
    double warnGap = 4;              // between the tips and the warning button
    double warnSize = 10;
    double heightBeyondTips = 264;   // the section's height besides the tips
};
constexpr StrategySectionStyle kStrategySection{};

// Unscaled: the card's corners and border.
constexpr double kStrategySectionCardRadius = 12;
constexpr double kStrategySectionCardBorder = 0.5;

kit::View* tapArea(std::function<void()> action) {
    auto* area = new kit::View;
    area->setBackgroundColor(Qt::transparent);
    area->setUserInteractionEnabled(true);
    auto* tap = new kit::TapGestureRecognizer(area);
    tap->addAction([action](kit::GestureRecognizer*) { action(); });
    area->addGestureRecognizer(tap);
    return area;
}
} // namespace

BVTradeAIStrategyView::BVTradeAIStrategyView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    setClipsToBounds(true);
    setCornerRadius(kStrategySectionCardRadius);
    setBorderWidth(kStrategySectionCardBorder);
    setBorderColor(GlobalPicker::inactiveGrey());
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_head = std::make_unique<BVAIStrategyCardHead>(this, BVAIStrategyCardHead::Placement{0, kStrategySection.nameHeight, 0, kStrategySection.pillGap});
    // The head shows the section's name; the time moves beside the badge.
    m_head->nameLabel->setText(sys::localized(QStringLiteral("AI策略")));
    auto* pill = new kit::View;
    pill->setBackgroundColor(GlobalPicker::accentTintFill());
    pill->setCornerRadius(scaledToWidth(kStrategySection.badgeRadius));
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(appFont(scaledToWidth(kStrategySection.badgeFont), kit::FontWeight::Medium));
    m_numberLabel->setTextColor(GlobalPicker::themeBlueColor());
    m_numberLabel->setText(QStringLiteral("0"));
    // The arrow points along the reading direction.
    auto* arrow = m_numberArrowView = new kit::ImageView(
        kit::Image::named(QStringLiteral("home_right")).withRenderingMode(kit::Image::RenderingMode::Template).imageFlippedForRightToLeftLayoutDirection());
    arrow->setTintColor(GlobalPicker::themeBlueColor());
    addSubview(pill);
    pill->addSubview(m_numberLabel);
    pill->addSubview(arrow);
    pill->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategySection.badgeTrailing));
        make.centerY().equalTo(m_head->nameLabel->anchors().centerY());
        make.height().equalTo(scaledToWidth(kStrategySection.badgeHeight));
    });
    m_numberLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategySection.badgeInset));
        make.centerY().equalToSuperview();
    });
    arrow->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_numberLabel->anchors().trailing()).offset(scaledToWidth(kStrategySection.badgeArrowGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategySection.badgeInset));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kStrategySection.badgeArrowWidth));
        make.height().equalTo(scaledToWidth(kStrategySection.badgeArrowHeight));
    });
    m_body = std::make_unique<BVAIStrategyLevelsBody>(this, m_head->periodBgView);
    m_head->dateLabel->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategySection.dateLeading));
        make.centerY().equalTo(m_body->freeBgView->anchors().centerY());
    });
    QPointer<BVTradeAIStrategyView> weak(this);
    kit::View* header = tapArea([weak] {
        if (weak) weak->showAllStrategies();
    });
    kit::View* body = tapArea([weak] {
        if (weak) weak->showDetailStrategies();
    });
    addSubview(header);
    addSubview(body);
    header->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.bottom().equalTo(m_head->lineView->anchors().bottom());
    });
    body->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_head->lineView->anchors().top());
    });
}

BVTradeAIStrategyView::~BVTradeAIStrategyView() = default;

void BVTradeAIStrategyView::configure(const QList<BVAIStrategyModel>& models) {
    if (models.isEmpty()) return;
    m_models = models;
    const BVAIStrategyModel& first = models.first();
    m_detailId = first.id;
    m_numberLabel->setText(QString::number(models.size()));
    m_head->configure(first, BVAIStrategyDisplay::timeText(first.createTime));
    m_head->nameLabel->setText(sys::localized(QStringLiteral("AI策略")));
    m_body->configure(first);
}

void BVTradeAIStrategyView::showAllStrategies() {
    if (m_models.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVAIStrategyListViewController(m_models);
    QPointer<BVTradeAIStrategyView> weak(this);
    sheet->onSelectStrategy = [weak](const BVAIStrategyModel& picked) {
        if (!weak) return;
        kit::ViewController* screen = owningViewController(weak);
        if (screen && screen->navigationController())
            appNavigator().open(BVAIStrategyRoutes::runningDetail(picked.id), screen->navigationController());
    };
    presentPanModal(owner, sheet);
}

void BVTradeAIStrategyView::showDetailStrategies() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner || !owner->navigationController()) return;
    appNavigator().open(BVAIStrategyRoutes::runningDetail(m_detailId), owner->navigationController());
}

BVStrategyView::BVStrategyView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    setBackgroundColor(Qt::transparent);
    const QString note = sys::localized(QStringLiteral("AI策略来源说明"));
    kit::Label* title = makePrimaryLabel(kStrategySection.titleFont, kit::FontWeight::Medium);
    title->setText(sys::localized(QStringLiteral("策略")));
    m_card = new BVTradeAIStrategyView;
    kit::Label* tips = makeTextLabel(kStrategySection.tipsFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    tips->setNumberOfLines(0);
    tips->setText(note);
    m_tipHeight = std::ceil(wrappedTextHeight(note, appFont(scaledToWidth(kStrategySection.tipsFont)), screenWidth() - scaledToWidth(kStrategySection.tipsWidthLess)));
    kit::Button* warn = m_warnButton = BVPanelParts::infoButton(QStringLiteral("trade_warning"), false);
    kit::View* line = BVPanelParts::hairline();
    for (kit::View* v : std::initializer_list<kit::View*>{title, m_card, tips, warn, line}) addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategySection.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kStrategySection.titleTop));
    });
    m_card->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategySection.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategySection.sideInset));
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(kStrategySection.cardTop));
        make.height().equalTo(scaledToWidth(kStrategySection.cardHeight));
    });
    tips->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategySection.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategySection.tipsTrailing));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kStrategySection.tipsBottom));
    });
    warn->makeConstraints([tips](kit::ConstraintMaker& make) {
        make.leading().equalTo(tips->anchors().trailing()).offset(scaledToWidth(kStrategySection.warnGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategySection.sideInset));
        make.centerY().equalTo(tips->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kStrategySection.warnSize));
    });
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategySection.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategySection.sideInset));
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    QPointer<BVStrategyView> weak(this);
    warn->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak)
            BVPanelParts::openGlossary(weak, sys::localized(QStringLiteral("免责声明")), sys::localized(QStringLiteral("AI免责声明")));
    });
}

void BVStrategyView::configure(const QList<BVAIStrategyModel>& models) {
    if (models.isEmpty()) {
        strategyHeight.accept(0);
        setHidden(true);
        return;
    }
    setHidden(false);
    strategyHeight.accept(scaledToWidth(kStrategySection.heightBeyondTips) + m_tipHeight);
    m_card->configure(models);
}

namespace BVStrategySection {

void install() {
    BVTradeDetailSlots::install(BVTradeDetailSlot::strategy, [] {
        auto* section = new BVStrategyView;
        return BVTradeDetailPiece{section, [section](const BVTradeDetailPiece::Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
                                      QPointer<BVTradeDetailsViewController> weakPage(&page);
                                      QPointer<BVStrategyView> weakSection(section);
                                      bag.insert(out.aiStrategyModels.drive([weakSection](const QList<sys::JSON>& list) {
                                          if (weakSection) weakSection->configure(makeAIStrategyModels(list));
                                      }));
                                      bag.insert(section->strategyHeight.asObservable().skip(1).subscribe([weakPage](double height) {
                                          if (weakPage) weakPage->setStrategyHeight(height);
                                      }));
                                  }};
    });
}

} // namespace BVStrategySection

#include "moc_BVStrategyView.cpp"
