/*
 * Shows how far a price has moved over five minutes, sixty minutes and today, in three cells on a
 * rounded plate under a title with an info button. A model sent to the observer from
 * changePercentage() reaches apply(), which gives each cell its own percentage. The cell then
 * derives both its text and its colour from that one number. Colours are looked up when a value is
 * set, so a changed rise or fall colour appears with the next value. The layout starts from the
 * middle cell, and the outer two fill what is left beside it.
 */
#include "trade/panels/BVDataPriceChangeView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QTransform>
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the price change block and its three cells, scaled to the screen width where used.
struct DataPriceChangeStyle {
    // A cell
    double cellTitleFontSize = Design::captionFont;
    double cellValueFontSize = Design::subtitleFont;
    double cellPadding = 12;         // the title from the top, the value from the bottom
    double cellSideInset = 20;       // the outer cells' values from the plate's sides
    double cellLineInset = 10;       // the middle cell's separators from the top and bottom
    // The block
    double titleFontSize = Design::bodyFont;
    double sideInset = Design::sideInset; // the title and the plate from the sides, the outer cells in the plate
    double titleTop = 12;
    double infoGap = 4;              // the info button after the title
    double infoSide = 12;
    double plateHeight = 62;
};
constexpr DataPriceChangeStyle kDataPriceChange;

// Unscaled: the plate's corners.
constexpr double kDataPriceChangePlateRadius = 12;

} // namespace

// ---- Price change

QString priceChangeText(double percent) {
    // NaN and both infinities become the placeholder; zero is a real value and is formatted as a
    // number.
    if (!std::isfinite(percent)) return QStringLiteral("--%");
    // The input is already a percentage, so 1.5 means 1.5% and nothing is multiplied by 100. Only
    // a rise gets its sign here: a fall relies on the minus of the formatted number, and zero has
    // no sign.
    return (percent > 0 ? QStringLiteral("+") : QString()) + formattedText(percent, 2, true) + QLatin1Char('%');
}

// Zero is grey, and so is NaN, because it fails both comparisons; that suits the placeholder text
// it is shown with. The rise and fall colours come from the shared colour manager at each call and
// are not kept here.
QColor priceChangeColor(double percent) {
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    if (percent > 0) return colors.selfUpColor();
    if (percent < 0) return colors.selfDownColor();
    return GlobalPicker::unchangedGrey();
}

// Title and value share one vertical axis, but only one of them is fixed to the cell and the other
// follows it. In an outer cell the value is fixed and the title follows; in the middle cell it is
// the other way round. If both followed each other, nothing would set their horizontal position.
BVDataPriceChangeCell::BVDataPriceChangeCell(const QString& titleKey, Place place) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(kDataPriceChange.cellTitleFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextCaption(), sys::localized(titleKey));
    // The same placeholder and grey that a NaN value gives, so a cell waiting for its first number
    // looks like one whose number is missing.
    m_valueLabel = new kit::Label(QStringLiteral("--%"));
    m_valueLabel->setFont(appFont(scaledToWidth(kDataPriceChange.cellValueFontSize)));
    m_valueLabel->setTextColor(GlobalPicker::unchangedGrey());
    addSubview(m_titleLabel);
    addSubview(m_valueLabel);
    const double padding = scaledToWidth(kDataPriceChange.cellPadding), valueInset = scaledToWidth(kDataPriceChange.cellSideInset);
    // Offsets count downwards and towards the trailing side, which is why the insets from the
    // bottom and trailing edges are negative.
    m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-padding);
        // Fixing the outer edge makes a longer text, such as "+12.34%" after "--%", grow towards
        // the middle of the plate. The title then shifts with the value's centre.
        if (place == Place::leading) make.leading().equalToSuperview().offset(valueInset);
        else if (place == Place::trailing) make.trailing().equalToSuperview().offset(-valueInset);
        else make.centerX().equalTo(m_titleLabel);
    });
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(padding);
        if (place == Place::centre) make.centerX().equalToSuperview();
        else make.centerX().equalTo(m_valueLabel);
    });
    // The middle cell's two edges are also the inner edges of its neighbours, so its pair of lines
    // is enough to divide all three cells.
    if (place == Place::centre) setLinesVisible(true);
}

// The lines are created on the first call that turns them on. Later calls stop at the m_line1View
// check, so a second pair is never laid over the first.
void BVDataPriceChangeCell::setLinesVisible(bool on) {
    if (!on || m_line1View) return;
    m_line1View = BVPanelParts::hairline();
    m_line2View = BVPanelParts::hairline();
    addSubview(m_line1View);
    addSubview(m_line2View);
    // The inset scales with the screen width, but the thickness is used just as BVPanelParts gives
    // it.
    const double lineInset = scaledToWidth(kDataPriceChange.cellLineInset), thin = BVPanelParts::hairlineThickness();
    m_line1View->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview().offset(lineInset);
        make.bottom().equalToSuperview().offset(-lineInset);
        make.width().equalTo(thin);
    });
    m_line2View->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalToSuperview().offset(lineInset);
        make.bottom().equalToSuperview().offset(-lineInset);
        make.width().equalTo(thin);
    });
}

// Text and colour are set together from the same number, so a sign cannot end up beside the colour
// of an earlier value. The unformatted number is kept in m_value.
void BVDataPriceChangeCell::setValue(double value) {
    m_value = value;
    m_valueLabel->setText(BVPanelParts::signedNumberText(priceChangeText(value)));
    m_valueLabel->setTextColor(priceChangeColor(value));
}

namespace {

// The three subclasses add only a title key and a place to the base cell. Because they carry
// Q_OBJECT inside a .cpp file, the .moc include at the end of the file must stay, or their
// meta-object code is missing at link time.
class BVDataPriceChangeFiveView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeFiveView();
};

class BVDataPriceChangeSixtyView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeSixtyView();
};

class BVDataPriceChangeTodayView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeTodayView();
};

// The title is a localisation key, looked up once in the base constructor.
BVDataPriceChangeFiveView::BVDataPriceChangeFiveView() : BVDataPriceChangeCell(QStringLiteral("5分钟"), Place::leading) {}
BVDataPriceChangeSixtyView::BVDataPriceChangeSixtyView() : BVDataPriceChangeCell(QStringLiteral("60分钟"), Place::centre) {}
BVDataPriceChangeTodayView::BVDataPriceChangeTodayView() : BVDataPriceChangeCell(QStringLiteral("今天"), Place::trailing) {}

} // namespace

// Every view is added to its parent before any constraints are made, since the constraints refer
// to the superview and to sibling views.
BVDataPriceChangeView::BVDataPriceChangeView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(kDataPriceChange.titleFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary(),
                                       sys::localized(QStringLiteral("价格涨跌幅")));
    m_warnButton = BVPanelParts::infoButton(QStringLiteral("trade_info"), true);
    m_warnButton->setAlpha(Opacity::fadedIcon);
    m_sixtyView = new BVDataPriceChangeSixtyView;
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(kDataPriceChangePlateRadius);
    // Clipping keeps the cells and their lines inside the rounded corners. The cells are
    // transparent, so the plate's colour shows through them.
    m_bgView->setClipsToBounds(true);
    m_fiveView = new BVDataPriceChangeFiveView;
    m_todayView = new BVDataPriceChangeTodayView;
    addSubview(m_titleLabel);
    addSubview(m_warnButton);
    addSubview(m_bgView);
    m_bgView->addSubview(m_sixtyView);
    m_bgView->addSubview(m_fiveView);
    m_bgView->addSubview(m_todayView);

    const DataPriceChangeStyle& st = kDataPriceChange;
    const double inset = scaledToWidth(st.sideInset);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    m_warnButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(st.infoGap));
        make.centerY().equalTo(m_titleLabel);
        make.size().equalTo(QSizeF(scaledToWidth(st.infoSide), scaledToWidth(st.infoSide)));
    });
    // The plate has a fixed height and hangs from the bottom, while the title hangs from the top.
    // The gap between them therefore depends on the height this block is given.
    m_bgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(st.plateHeight));
    });
    // The middle cell takes 36% of the plate and the outer cells get the rest, less the side
    // inset. On a plate 300 wide with an inset of 16, it runs from 96 to 204, leaving 80 for each
    // neighbour: 16 to 96 and 204 to 284.
    m_sixtyView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.36);
    });
    m_fiveView->makeConstraints([&](kit::ConstraintMaker& make) {
        // This inset adds to the one the cell applies to its own value, so the number starts at
        // the sum of the two from the plate's edge.
        make.leading().equalToSuperview().offset(inset);
        // Height comes from the middle cell, which fills the plate, so a new plate height reaches
        // all three cells.
        make.top().bottom().equalTo(m_sixtyView);
        make.trailing().equalTo(m_sixtyView->anchors().leading());
    });
    m_todayView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-inset);
        make.top().bottom().equalTo(m_sixtyView);
        make.leading().equalTo(m_sixtyView->anchors().trailing());
    });

    // The handler captures nothing and receives the view as an argument. The glossary uses the
    // same key as the block's title, and a formatted zero percentage is put into its description.
    subscribeFor(this, m_warnButton->tap(), [](BVDataPriceChangeView& view) {
        BVPanelParts::openGlossary(&view, sys::localized(QStringLiteral("价格涨跌幅")),
                                   BVPanelParts::localizedFormat(QStringLiteral("价格涨跌幅描述"), formatPercent(0, 1)));
    });
}

// Lets an owner bind a stream of models to the block without touching the cells.
rx::Observer<BVTradeDetailChangePercentageModel> BVDataPriceChangeView::changePercentage() {
    return kit::binder<BVTradeDetailChangePercentageModel, BVDataPriceChangeView>(
        this, [](BVDataPriceChangeView* v, const BVTradeDetailChangePercentageModel& m) { v->apply(m); });
}

// All three cells are overwritten on each model and no earlier number is held back. A field that
// is NaN shows the placeholder in its own cell while the other two still show their values.
void BVDataPriceChangeView::apply(const BVTradeDetailChangePercentageModel& model) {
    m_sixtyView->setValue(model.changePercentage60m);
    m_fiveView->setValue(model.changePercentage5m);
    m_todayView->setValue(model.changePercentageToday);
}

#include "moc_BVDataPriceChangeView.cpp"
#include "BVDataPriceChangeView.moc"
