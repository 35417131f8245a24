/*
 * Lays out the notes at the bottom of a strategy's detail as one vertical column, in which each
 * view hangs from the one before and the last one fixes the footer's height. The constructor sets
 * the texts that depend just on the chosen keys; configure() fills in those that depend on the
 * strategy. There the ended flag in the keys decides between the outcome's fields and the original
 * ones. configure() also keeps the pattern's number in m_typeId, which the guide link reads when
 * tapped, so the link follows the strategy last shown.
 */
#include "trade/strategies/order/BVAIStrategyDetailFooterView.h"

#include "base/button/ButtonLayout.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/graphic/DashedLineView.h"
#include "base/screen/OwningViewController.h"
#include "chart/view/ChartView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/ai/BVAIStrategyChart.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>

namespace {

// Design lengths of the strategy detail's notes, scaled to the screen width where used.
struct StrategyNotesStyle {
    double topInset = 16;            // above the first title
    double titleGap = 12;            // under a section's title, and above the guide
    double textGap = 8;              // between a section's texts
    double sectionGap = 28;          // above each further section's title
    double sideInset = Design::sideInset; // the texts from either side, and under the disclaimer
    double guideHeight = 20;
    double guideIconSide = 16;
    double guideIconGap = 6;
    // The link is 20 high, so with 6 above and 12 below it takes touches over a height of 38
    // before scaling.
    double guideHitTopRight = 6;     // the guide's touch area past its top and right edges
    double guideHitLeftBottom = 12;  // and past its left and bottom ones
    double titleFont = Design::bodyFont; // a section's title
    double bodyFont = 13;            // a section's first text
    double noteFont = Design::captionFont; // the analysis's text and the position note
    double guideFont = Design::captionFont;
    double disclaimerTitleFont = Design::captionFont;
    double disclaimerFont = 10;
};
constexpr StrategyNotesStyle kStrategyNotes{};

// Unscaled: the dashes' distance under the guide's text.
constexpr double kGuideDashGap = 2;

} // namespace

// The texts here are localization keys, looked up once in the constructor. The last value leaves
// ended false, so configure() reads createTime and analysis.
BVAIStrategyDetailFooterView::Keys BVAIStrategyDetailFooterView::runningKeys() {
    return {QStringLiteral("仓位管理sub1"), QStringLiteral("仓位管理sub2"), QStringLiteral("AI免责声明"), false};
}

// The true at the end makes configure() read hitTime and hitAnalysis in place of createTime and
// analysis.
BVAIStrategyDetailFooterView::Keys BVAIStrategyDetailFooterView::endedKeys() {
    return {QStringLiteral("仓位管理1"), QStringLiteral("仓位管理2"), QStringLiteral("AI形态免责声明"), true};
}

BVAIStrategyDetailFooterView::BVAIStrategyDetailFooterView(const Keys& keys, QWidget* parent) : kit::View(parent), m_keys(keys) {
    using BVStrategyViews::makePrimaryLabel;
    using BVStrategyViews::makeTextLabel;
    setBackgroundColor(Qt::transparent);
    // Both helpers hand the label back, so they nest around a maker call, and a label is made,
    // titled and wrapped in one expression.
    const auto titled = [](kit::Label* label, const QString& key) {
        label->setText(sys::localized(key));
        return label;
    };
    const auto wrapped = [](kit::Label* label) {
        label->setNumberOfLines(0);
        return label;
    };
    kit::Label* analysisTitle = titled(makePrimaryLabel(kStrategyNotes.titleFont, kit::FontWeight::Medium), QStringLiteral("形态解析"));
    // Left without text until configure(), as are the analysis text and the pattern title; the
    // pattern's introduction gets a default at the end.
    m_analysisSubtitleLabel = wrapped(makePrimaryLabel(kStrategyNotes.bodyFont));
    m_analysisContentLabel = wrapped(makeTextLabel(kStrategyNotes.noteFont, kit::FontWeight::Regular, GlobalPicker::themeTextSoftened()));
    kit::Label* positionTitle = titled(makePrimaryLabel(kStrategyNotes.titleFont, kit::FontWeight::Medium), QStringLiteral("仓位管理"));
    kit::Label* positionContent = wrapped(titled(makePrimaryLabel(kStrategyNotes.bodyFont), keys.positionContent));
    kit::Label* positionNote = wrapped(titled(makeTextLabel(kStrategyNotes.noteFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded()), keys.positionNote));
    m_patternTitleLabel = wrapped(makePrimaryLabel(kStrategyNotes.titleFont, kit::FontWeight::Medium));
    m_patternContentLabel = wrapped(makeTextLabel(kStrategyNotes.bodyFont, kit::FontWeight::Regular, GlobalPicker::themeTextSoftened()));
    m_guideButton = new kit::Button;
    // Grown on the leading side and below; right to left the sides follow the reading direction.
    setHitAreaInsets(m_guideButton, {scaledToWidth(kStrategyNotes.guideHitTopRight), scaledToWidth(kStrategyNotes.guideHitLeftBottom), scaledToWidth(kStrategyNotes.guideHitLeftBottom),
                                     scaledToWidth(kStrategyNotes.guideHitTopRight)});
    // Template rendering makes the image take the tint set below, so the icon matches the blue of
    // the text and the dashes.
    auto* bookIcon = new kit::ImageView(kit::Image::named(QStringLiteral("strategy_guide_book")).withRenderingMode(kit::Image::RenderingMode::Template));
    bookIcon->setTintColor(GlobalPicker::themeBlueColor());
    // The icon, the text and the dashes take no touches themselves, so that a tap on them reaches
    // the button rather than a view on top of it.
    bookIcon->setUserInteractionEnabled(false);
    auto* guideLabel = new kit::Label;
    guideLabel->setFont(appFont(scaledToWidth(kStrategyNotes.guideFont), kit::FontWeight::Medium));
    guideLabel->setTextColor(GlobalPicker::themeBlueColor());
    guideLabel->setText(sys::localized(QStringLiteral("查看详细指南")));
    guideLabel->setUserInteractionEnabled(false);
    auto* dash = new DashedLineView;
    dash->lineColor = GlobalPicker::themeBlueColor();
    dash->setUserInteractionEnabled(false);
    m_guideButton->addSubview(bookIcon);
    m_guideButton->addSubview(guideLabel);
    m_guideButton->addAction(kit::ControlEvent::TouchUpInside, [this] { guideButtonAction(); });
    kit::Label* disclaimerTitle = titled(makeTextLabel(kStrategyNotes.disclaimerTitleFont, kit::FontWeight::Medium, GlobalPicker::themeTextDisclaimer()), QStringLiteral("免责声明"));
    kit::Label* disclaimerContent = wrapped(titled(makeTextLabel(kStrategyNotes.disclaimerFont, kit::FontWeight::Regular, GlobalPicker::themeTextDisclaimer()), keys.disclaimer));

    // Top to bottom, each at its gap under the one before.
    const std::pair<kit::View*, double> column[] = {
        {analysisTitle, kStrategyNotes.topInset},        {m_analysisSubtitleLabel, kStrategyNotes.titleGap},
        {m_analysisContentLabel, kStrategyNotes.textGap}, {positionTitle, kStrategyNotes.sectionGap},
        {positionContent, kStrategyNotes.titleGap},      {positionNote, kStrategyNotes.textGap},
        {m_patternTitleLabel, kStrategyNotes.sectionGap}, {m_patternContentLabel, kStrategyNotes.titleGap},
        {m_guideButton, kStrategyNotes.titleGap},        {disclaimerTitle, kStrategyNotes.sectionGap},
        {disclaimerContent, kStrategyNotes.textGap}};
    // Null for the first view alone, which is therefore measured from the footer's top; each later
    // one is measured from the bottom of its predecessor. A view inserted in the array thus moves
    // what follows without further changes.
    kit::View* previous = nullptr;
    for (const auto& [view, gap] : column) {
        addSubview(view);
        view->makeConstraints([&](kit::ConstraintMaker& make) {
            if (previous) make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(gap));
            else make.top().equalToSuperview().offset(scaledToWidth(gap));
            make.leading().equalToSuperview().offset(scaledToWidth(kStrategyNotes.sideInset));
            // The link gets no trailing edge: its width follows from the icon, the gap and the
            // text, which is 16 + 6 = 22 plus the text's width before scaling. The labels are held
            // at both sides, which gives their text a width to wrap in.
            if (view == m_guideButton) make.height().equalTo(scaledToWidth(kStrategyNotes.guideHeight));
            else make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyNotes.sideInset));
        });
        previous = view;
    }
    // The dashes run 2 under the text, below the link's 20 points: they belong to the footer, as a
    // view shows nothing of its subviews outside its bounds.
    addSubview(dash);
    // This closes the chain from top to bottom, so the footer takes its height from its texts and
    // needs none from outside. The safe-area inset is added unscaled.
    disclaimerContent->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-(scaledToWidth(kStrategyNotes.sideInset) + bottomSafeAreaInset()));
    });
    bookIcon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kStrategyNotes.guideIconSide));
    });
    guideLabel->makeConstraints([bookIcon](kit::ConstraintMaker& make) {
        make.leading().equalTo(bookIcon->anchors().trailing()).offset(scaledToWidth(kStrategyNotes.guideIconGap));
        make.centerY().trailing().equalToSuperview();
    });
    dash->makeConstraints([guideLabel](kit::ConstraintMaker& make) {
        make.top().equalTo(guideLabel->anchors().bottom()).offset(kGuideDashGap);
        make.leading().trailing().equalTo(guideLabel);
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    // Before the first configure() m_typeId holds its default of "1", so the introduction and the
    // guide link already agree on a pattern.
    m_patternContentLabel->setText(BVAIStrategyDisplay::patternIntroduction(m_typeId));
}

// Can be called again for a new strategy, as it replaces each text that depends on the model.
// m_typeId is set first, since the introduction at the end is looked up by it.
void BVAIStrategyDetailFooterView::configure(const BVAIStrategyModel& model) {
    using namespace BVAIStrategyDisplay;
    m_typeId = patternNumber(model.analysisType);
    const QString time = timeText(m_keys.ended ? model.hitTime : model.createTime);
    // A time text of 10:30 and an analysis of Breakout give "10:30 Breakout".
    m_analysisContentLabel->setText(time + QLatin1Char(' ') + (m_keys.ended ? model.hitAnalysis : model.analysis));
    m_analysisSubtitleLabel->setText(model.conclusion);
    m_patternTitleLabel->setText(patternTitle(model.pattern));
    m_patternContentLabel->setText(patternIntroduction(m_typeId));
}

void BVAIStrategyDetailFooterView::guideButtonAction() {
    qDebug().noquote() << m_typeId;
    kit::ViewController* owner = owningViewController(this);
    // A footer that is on no screen, or on one without navigation, ignores the tap, as there is
    // nothing to open the guide on.
    if (!owner || !owner->navigationController()) return;
    appNavigator().open(BVAIStrategyRoutes::introduction(m_typeId), owner->navigationController());
}

#include "moc_BVAIStrategyDetailFooterView.cpp"
