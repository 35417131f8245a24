#include "trade/strategies/ai/BVAIStrategyListViewController.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/collection/BVCollectionViewFactory.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the sheet that lists an instrument's strategies, scaled to the screen width where used.
struct StrategyListSheetStyle {
    double titleFont = Design::bodyFont;
    double titleInset = 16;          // the title from the top and the leading edge
    double titleArea = 48;           // the title's part of the sheet
    double listTop = 12;             // between the title and the list
    double cardHeight = 240;         // a card with its share of the list, as the sheet's height counts it
    double cardGap = 12;
};
constexpr StrategyListSheetStyle kStrategyListSheet{};

// Unscaled: the sheet's top stays at least this far under the status bar.
constexpr double kStrategyListSheetLeastTop = 20;

} // namespace

BVAIStrategyListViewController::BVAIStrategyListViewController(const QList<BVAIStrategyModel>& models) : m_models(models) {}
BVAIStrategyListViewController::~BVAIStrategyListViewController() = default;

double BVAIStrategyListViewController::topOffset(int count) {
    const double content = scaledToWidth(kStrategyListSheet.titleArea) + scaledToWidth(kStrategyListSheet.listTop)
                           + scaledToWidth(kStrategyListSheet.cardHeight) * count
                           + scaledToWidth(kStrategyListSheet.cardGap) * std::max(0, count - 1) + bottomSafeAreaInset();
    return std::max(screenHeight() - content, statusBarHeight() + kStrategyListSheetLeastTop);
}

BVPanModalFormHeight BVAIStrategyListViewController::longForm() const { return BVPanModalFormHeight::belowTop(topOffset(int(m_models.size()))); }

kit::ScrollView* BVAIStrategyListViewController::trackedScrollView() const { return m_collectionView; }

void BVAIStrategyListViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_titleLabel = BVStrategyViews::makePrimaryLabel(kStrategyListSheet.titleFont, kit::FontWeight::Medium);
    m_titleLabel->setText(sys::localized(QStringLiteral("AI策略")) + QStringLiteral("(%1)").arg(m_models.size()));
    m_collectionView = BVCollectionViewFactory::makeListCollectionView();
    m_collectionView->setBackgroundColor(Qt::transparent);
    kit::Insets inset = m_collectionView->contentInset();
    inset.bottom = bottomSafeAreaInset();
    m_collectionView->setContentInset(inset);
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_collectionView);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) { make.top().leading().equalToSuperview().offset(scaledToWidth(kStrategyListSheet.titleInset)); });
    m_collectionView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyListSheet.listTop));
        make.leading().trailing().bottom().equalToSuperview();
    });
    m_presenter = std::make_unique<BVAIStrategyListPresenter>(m_collectionView, BVAIStrategyListPresenter::Card::running);
    m_presenter->onSelect = [this](const BVAIStrategyModel& model) { pick(model); };
    m_presenter->setModels(m_models);
}

// The owner hears of the pick once the sheet has closed, and not at all when the sheet was released
// meanwhile.
void BVAIStrategyListViewController::pick(const BVAIStrategyModel& model) {
    QPointer<BVAIStrategyListViewController> weak(this);
    dismiss(true, [weak, model] {
        if (weak && weak->onSelectStrategy) weak->onSelectStrategy(model);
    });
}

#include "moc_BVAIStrategyListViewController.cpp"
