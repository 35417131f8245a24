#include "trade/strategies/ai/BVAIStrategyCells.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the strategy cards, scaled to the screen width where used.
struct StrategyCellStyle {
    double sideInset = 12;           // the analysis from either side and from the bottom
    double analysisGap = 16;         // above the analysis and above the outcome rows
    double analysisFont = Design::captionFont;
    double runningNameTop = 10;      // a running card's name, at its own height
    double runningLineGap = 10;      // its rule under the name
    double endedNameHeight = 36;     // an ended card's name line
    double pillGap = 12;             // the pills under the rule
};
constexpr StrategyCellStyle kStrategyCell{};

// Unscaled: the cards' corner radius and border.
constexpr double kStrategyCellRadius = 12;
constexpr double kStrategyCellBorder = 0.5;

// The frame both cards share: clipped, rounded, a grey border on the page colour.
void styleStrategyCard(kit::CollectionViewCell* cell) {
    kit::View* content = cell->contentView();
    for (kit::View* v : {static_cast<kit::View*>(cell), content}) {
        v->setClipsToBounds(true);
        v->setCornerRadius(kStrategyCellRadius);
    }
    content->setBorderWidth(kStrategyCellBorder);
    content->setBorderColor(GlobalPicker::inactiveGrey());
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundPage());
}
} // namespace

BVAIStrategyNowCell::BVAIStrategyNowCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    styleStrategyCard(this);
    m_head = std::make_unique<BVAIStrategyCardHead>(contentView(), BVAIStrategyCardHead::Placement{kStrategyCell.runningNameTop, 0, kStrategyCell.runningLineGap, kStrategyCell.pillGap});
    m_body = std::make_unique<BVAIStrategyLevelsBody>(contentView(), m_head->periodBgView);
}

BVAIStrategyNowCell::~BVAIStrategyNowCell() = default;

void BVAIStrategyNowCell::configure(const BVAIStrategyModel& model) {
    m_head->configure(model, BVAIStrategyDisplay::timeText(model.createTime));
    m_body->configure(model);
}

BVAIStrategyOverCell::BVAIStrategyOverCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    styleStrategyCard(this);
    m_head = std::make_unique<BVAIStrategyCardHead>(contentView(), BVAIStrategyCardHead::Placement{0, kStrategyCell.endedNameHeight, 0, kStrategyCell.pillGap});
    m_rows = std::make_unique<BVAIStrategyOutcomeRows>(contentView(), m_head->periodBgView, kStrategyCell.analysisGap);
    m_analysisLabel = BVStrategyViews::makePrimaryLabel(kStrategyCell.analysisFont);
    m_analysisLabel->setNumberOfLines(2);
    // The card's height is fixed: when two lines of analysis do not fit under the outcome rows, the
    // analysis gives up its second line, not the rows their height.
    m_analysisLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Vertical);
    contentView()->addSubview(m_analysisLabel);
    m_analysisLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCell.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCell.sideInset));
        make.top().equalTo(m_rows->exitTitleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyCell.analysisGap));
        make.bottom().lessThanOrEqualToSuperview().offset(-scaledToWidth(kStrategyCell.sideInset));
    });
}

BVAIStrategyOverCell::~BVAIStrategyOverCell() = default;

void BVAIStrategyOverCell::configure(const BVAIStrategyModel& model) {
    m_head->configure(model, BVAIStrategyDisplay::timeText(model.hitTime));
    m_rows->configure(model);
    m_hitAnalysis = model.hitAnalysis;
    m_trend = model.trend;
    // The analysis is drawn in the theme's soft text colour: a theme switch draws it again, else
    // the dark theme's near-white text would stay on the light card.
    kit::Theme::bind(m_analysisLabel, QStringLiteral("analysis"), [this](int) { showAnalysis(); });
}

void BVAIStrategyOverCell::showAnalysis() {
    if (m_hitAnalysis.isEmpty()) {
        m_analysisLabel->setText(QString());
        return;
    }
    const QColor plain = GlobalPicker::themeTextSoft().current();
    const QString& all = m_hitAnalysis;
    kit::AttributedText text(all, {.font = appFont(scaledToWidth(kStrategyCell.analysisFont)), .color = plain});
    if (const auto phrase = BVAIStrategyDisplay::outcomeHighlight(all)) {
        text = kit::AttributedText(all.left(phrase->first), {.font = appFont(scaledToWidth(kStrategyCell.analysisFont)), .color = plain});
        text.append(all.mid(phrase->first, phrase->second),
                    {.font = appFont(scaledToWidth(kStrategyCell.analysisFont), kit::FontWeight::Semibold), .color = BVAIStrategyDisplay::directionColor(m_trend)});
        text.append(all.mid(phrase->first + phrase->second), {.font = appFont(scaledToWidth(kStrategyCell.analysisFont)), .color = plain});
    }
    m_analysisLabel->setAttributedText(text);
}

#include "moc_BVAIStrategyCells.cpp"
