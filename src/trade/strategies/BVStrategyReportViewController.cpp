/*
 * Builds a strategy report page from fixed texts: a collection view with one tall header, three
 * identical cards and a disclaimer footer. The controller registers these views and serves as data
 * source and delegate, while the views fill themselves in their constructors, so nothing is handed
 * to them when they are dequeued. The header's height comes from laying out a spare header and is
 * kept until the list's width changes; a card's height follows from an unbroken chain of
 * constraints. Scrolling turns the offset into one alpha that drives both the bar's tint and its
 * title. Data sources are passed as plain pointers, and the destructors take them back.
 */
#include "trade/strategies/BVStrategyReportViewController.h"

#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/strategies/BVStrategyAnalysisSource.h"
#include "trade/strategies/BVStrategyDetailFooterView.h"
#include "trade/strategies/BVStrategyDetailViewController.h"
#include "trade/strategies/BVStrategyViews.h"

#include <QPointer>
#include <cmath>

// A headed paragraph of a report card: a dot, the title, the paragraph under it.
class BVStrategyReportTitleView : public kit::View {
    Q_OBJECT
public:
    // Both texts are fixed at construction, so a card makes one of these for each paragraph it
    // shows.
    BVStrategyReportTitleView(const QString& title, const QString& paragraph, QWidget* parent = nullptr);
    kit::Label* titleLabel = nullptr;
    kit::View* circleView = nullptr;
    kit::Label* disLabel = nullptr;
};

// One row of the instrument card.
class BVStrategyReportProductListCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVStrategyReportProductListCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel = nullptr;
    kit::Label* valueLabel = nullptr;
    kit::Label* changeLabel = nullptr;
};

// One report card: instrument and period, trend, turning point, three headed paragraphs, the chart
// picture and a trade button.
class BVStrategyReportCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVStrategyReportCollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::GradientView* gradientView = nullptr;
    kit::Label* titleLabel = nullptr;
    kit::Label* stateLabel = nullptr;
    kit::Label* turningPointLabel = nullptr;
    BVStrategyReportTitleView* title1View = nullptr;
    BVStrategyReportTitleView* title2View = nullptr;
    BVStrategyReportTitleView* title3View = nullptr;
    kit::ImageView* imageView = nullptr;
    kit::Button* button = nullptr;
};

// The disclaimer at the report's foot.
class BVStrategyReportFooterView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVStrategyReportFooterView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel = nullptr;
    kit::Label* tipLabel = nullptr;
};

namespace {

// Lengths in kReport are design units and pass through here exactly once, at the point of use. The
// two corner radii kept outside kReport skip it.
double rw(double v) { return scaledToWidth(v); }

// Sizes of the page in unscaled design units. Several of them depend on one another, so changing
// one can mean changing its partners; the sums are noted beside them.
struct StrategyReportStyle {
    // A card's title band
    double stripeTop = 14;
    double stripeWidth = 128;
    double stripeHeight = 32;
    double cardInset = 14;             // a card's texts and parts from its sides
    double cardTextInset = 16;         // the summary's paragraph, and the trend, from the card's sides
    // The market summary card
    double summaryTop = 56;
    double summaryBottom = 16;
    // A headed paragraph
    double paragraphIndent = 24;       // the title and the paragraph
    double paragraphTrailing = 22;
    double dotInset = 14;
    double dotSize = 6;
    double paragraphGap = 4;           // the paragraph below its title
    double paragraphBottom = 2;
    // The instrument card
    double changeTrailing = 78;        // a row's change from the row's end
    double subscribeTop = 14;
    double subscribeHeight = 32;
    double subscribeCornerRadius = 16;
    double subscribePadding = 28;      // the subscribe button's title from its sides
    // Two card sides and two card insets: 2 * 15 + 2 * 14 = 58. On a 375 wide screen at scale 1
    // the card is 345 wide and a row 317, which fills the card between its insets. Change cardSide
    // or cardInset and this must follow.
    double rowWidthLess = 58;          // a row is the screen's width less this
    double rowHeight = 22;
    double rowGap = 10;
    double rowsTop = 12;
    // The header over the report
    double pictureTitleFontSize = 34;
    double pictureTitleInset = 24;
    double pictureTitleTop = 112;
    double pictureHeight = 667;
    // The fade starts inside the picture and outlasts it: it runs from 340 to 340 + 396 = 736,
    // while the picture ends at 667, so the picture's lower edge lies under the fade.
    double fadeTop = 340;
    double fadeHeight = 396;
    double cardSide = 15;              // the header's cards and the report's cells from the screen's sides
    double listTop = 360;
    // Room for the band and five rows. The band ends at 14 + 32 = 46, leaving 176; the rows take
    // 12 + 5 * 22 + 4 * 10 = 162.
    double listHeight = 222;
    double summaryCardGap = 12;        // the summary card below the instrument card
    // No constraint in the header refers to its bottom edge, so this value does not enter the
    // measured result.
    double measureHeight = 2000;       // the frame a header is measured in
    // A report card
    double cardTitleTop = 16;
    double cardGap = 10;               // the turning point below the band, each paragraph and the picture below the one above
    double pictureCardHeight = 254;
    double buttonTop = 20;
    double buttonHeight = 44;
    double buttonBottom = 12;
    double buttonFontSize = 14;
    // The disclaimer at the foot
    double footerTop = 10;
    double footerTipGap = 4;
    double footerInset = 16;
    // The footer is not measured. Above the safe area, 98 - 10 - 4 = 84 units remain for the title
    // line and the disclaimer, so a longer disclaimer needs a larger value here.
    double footerHeight = 98;          // above the safe area
    // The report's list
    double estimatedCellHeight = 100;
    double listInset = 12;             // above and below the cells
    double cellGap = 10;
};
constexpr StrategyReportStyle kReport{};

// Unscaled: the cards' and the trade button's corners.
constexpr double kReportCardRadius = 16;
constexpr double kReportButtonRadius = 12;

// Each identifier is used both to register a view class and to dequeue it, and the two uses must
// agree.
const QString kReportCell = QStringLiteral("Cell");
const QString kReportHeader = QStringLiteral("Header");
const QString kReportFooter = QStringLiteral("Footer");
const QString kReportProductCell = QStringLiteral("BVStrategyReportProductListCell");

// The band behind a card's title: solid at the leading end, fading out, in the theme's blues.
kit::GradientView* makeReportStripe(QPointF startPoint) {
    // The end point is fixed at the left edge, so the caller's start point sets the gradient's
    // direction and length. A start x of 1 spans the whole band from its right edge.
    auto* stripe = new kit::GradientView;
    stripe->setLocations({0, 0.98});
    stripe->setStartPoint(startPoint);
    stripe->setEndPoint({0, 0});
    // Colours are set inside the binding, not once here, so that they are chosen by the theme
    // index it passes in. Both colour lists need an entry for each theme index.
    kit::Theme::bind(stripe, QStringLiteral("stripe"), [stripe](int index) {
        stripe->setColors({GlobalPicker::themeReportStripeStart().at(index), GlobalPicker::themeReportStripeEnd().at(index)});
    });
    return stripe;
}

// Call this only after the band has been added to its card, because the constraints refer to the
// superview. Other parts of the cards are placed against the band's centre or bottom, so they move
// with it.
void pinReportStripe(kit::GradientView* stripe) {
    stripe->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview().offset(rw(kReport.stripeTop));
        make.width().equalTo(rw(kReport.stripeWidth));
        make.height().equalTo(rw(kReport.stripeHeight));
    });
}

// The size is in design units and is scaled here; a caller that passed rw(size) would scale it
// twice.
kit::Label* makeReportLabel(double size, AppFontWeight weight, const QColor& color, const QString& text) {
    auto* label = new kit::Label;
    label->setFont(appFont(rw(size), weight));
    label->setTextColor(color);
    label->setText(text);
    return label;
}

// The report's chart picture, the variant of the theme at creation.
void loadReportPicture(kit::ImageView* view) {
    // One reading of the index picks both the picture and its placeholder, so the two belong to
    // the same theme.
    const int theme = kit::Theme::index();
    view->setImageUrl(BVStrategyAnalysisSource::chartPictureUrl(theme),
                      kit::Image::named(theme == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
}

} // namespace

BVStrategyReportProductContentView::BVStrategyReportProductContentView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kReportCardRadius);
    setClipsToBounds(true);
    m_gradientView = makeReportStripe({1, 0});
    m_titleLabel = makeReportLabel(18, kit::FontWeight::Medium, GlobalPicker::themeBlueColor(), QStringLiteral("市场总结"));
    m_contentLabel = BVStrategyViews::makePrimaryLabel(14);
    m_contentLabel->setNumberOfLines(0);
    // Three copies run on without a separator. The card's height, and through it the measured
    // header height, grows with this text.
    m_contentLabel->setText(summaryParagraph().repeated(3));
    addSubview(m_gradientView);
    addSubview(m_titleLabel);
    addSubview(m_contentLabel);
    pinReportStripe(m_gradientView);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardInset));
        // Centred on the band instead of placed from the top: with the band at 14 and 32 high, the
        // title's middle sits at 30.
        make.centerY().equalTo(m_gradientView->anchors().centerY());
    });
    // The text is pinned on all four sides, and that is what gives the card its height, as the
    // header sets none. A text 170 high makes a card of 56 + 170 + 16 = 242 at scale 1. Without
    // the bottom constraint the header could not be measured.
    m_contentLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardTextInset));
        make.trailing().equalToSuperview().offset(-rw(kReport.cardTextInset));
        make.top().equalToSuperview().offset(rw(kReport.summaryTop));
        make.bottom().equalToSuperview().offset(-rw(kReport.summaryBottom));
    });
}

// The card's title and built-in paragraph are shown as written, in every language.
QString BVStrategyReportProductContentView::summaryParagraph() {
    return QStringLiteral("周一，美国主要股指收盘时涨幅有所收窄，道琼斯工业平均指数收跌 49 点(-0.12%)至40,539 点，标准普尔 500 指数收升 4 "
                          "点(+0.08%)至 5,463 点，纳斯达克 100 指数上涨 35 点(+0.19%)至 19,059 "
                          "点。投资者正在等待美国联储局周三的利率决定，以及周五将公布的7月官方就业报告。");
}

// The view's height is the title, a gap of 4, the wrapped paragraph and 2 below it, so the owner
// must set only the sides and the top.
BVStrategyReportTitleView::BVStrategyReportTitleView(const QString& title, const QString& paragraph, QWidget* parent) : kit::View(parent) {
    titleLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Medium);
    titleLabel->setText(title);
    circleView = BVStrategyViews::makeAccentDot();
    disLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    disLabel->setNumberOfLines(0);
    disLabel->setText(paragraph);
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, circleView, disLabel}) addSubview(v);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.paragraphIndent));
        make.top().equalToSuperview();
    });
    circleView->makeConstraints([this](kit::ConstraintMaker& make) {
        // The dot ends at 14 + 6 = 20, which leaves 4 units before the title at 24.
        make.leading().equalToSuperview().offset(rw(kReport.dotInset));
        make.centerY().equalTo(titleLabel->anchors().centerY());
        make.width().height().equalTo(rw(kReport.dotSize));
    });
    disLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.paragraphIndent));
        make.trailing().equalToSuperview().offset(-rw(kReport.paragraphTrailing));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(rw(kReport.paragraphGap));
        // Closes the vertical chain. The next part of the card hangs from this view's bottom, so
        // the visible gap between two paragraphs is 2 + 10 = 12.
        make.bottom().equalToSuperview().offset(-rw(kReport.paragraphBottom));
    });
}

BVStrategyReportProductListCell::BVStrategyReportProductListCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    titleLabel = BVStrategyViews::makePrimaryLabel(13, kit::FontWeight::Medium);
    valueLabel = makeReportLabel(14, kit::FontWeight::Semibold, GlobalPicker::strategySampleRise(), QStringLiteral("+0.23%"));
    changeLabel = makeReportLabel(14, kit::FontWeight::Semibold, GlobalPicker::strategySampleRise(), QStringLiteral("74.532"));
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, valueLabel, changeLabel}) contentView()->addSubview(v);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    // Placed from the row's end and not from its neighbour, so the right-hand edges line up from
    // row to row whatever the text lengths. The label at the end must stay narrower than 78 units
    // to keep clear of this one.
    changeLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-rw(kReport.changeTrailing));
        make.centerY().equalToSuperview();
    });
}

// The instrument card's five rows, each showing its cell's built-in content.
struct BVStrategyReportProductListView::Rows : kit::CollectionViewDataSource {
    const QStringList items{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")};
    // The length of items sets the row count, here five. A sixth row would need 22 + 10 = 32 more
    // units where only 14 are spare, so the list would then have to scroll.
    int numberOfItems(kit::CollectionView*, int) override { return int(items.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // Needs the cell class to be registered under the same identifier, which the card's
        // constructor does before it sets this data source.
        return view->dequeueReusableCell(kReportProductCell, path);
    }
};

// The card owns its data source through m_rows; the inner collection view is only lent a pointer
// to it.
BVStrategyReportProductListView::BVStrategyReportProductListView(QWidget* parent) : kit::View(parent), m_rows(std::make_unique<Rows>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kReportCardRadius);
    setClipsToBounds(true);
    gradientView = makeReportStripe({1, 0});
    timeLabel = makeReportLabel(18, kit::FontWeight::Medium, GlobalPicker::themeBlueColor(), QStringLiteral("2024-07-30"));
    subscrilbeButton = new kit::Button;
    subscrilbeButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    // Half of the button's height of 32, which gives it fully rounded ends.
    subscrilbeButton->setCornerRadius(rw(kReport.subscribeCornerRadius));
    subscrilbeButton->setClipsToBounds(true);
    auto* subscribe = makeReportLabel(14, kit::FontWeight::Medium, GlobalPicker::textOnAccent(), sys::localized(QStringLiteral("订阅")));
    // The label lies on top of the button, so it must not take the touches meant for the button.
    subscribe->setUserInteractionEnabled(false);
    subscrilbeButton->addSubview(subscribe);
    auto layout = std::make_unique<kit::CollectionViewFlowLayout>();
    // Computed from the screen because the card has no width yet during construction.
    layout->setItemSize({screenWidth() - rw(kReport.rowWidthLess), rw(kReport.rowHeight)});
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(rw(kReport.rowGap));
    // Top, left, bottom, right. The side insets are the ones already taken off in the row width.
    layout->setSectionInset({rw(kReport.rowsTop), rw(kReport.cardInset), 0, rw(kReport.cardInset)});
    collectionView = new kit::CollectionView(std::move(layout));
    collectionView->setBackgroundColor(Qt::transparent);
    collectionView->setAlwaysBounceVertical(true);
    collectionView->registerCell<BVStrategyReportProductListCell>(kReportProductCell);
    collectionView->setDataSource(m_rows.get());
    for (kit::View* v : std::initializer_list<kit::View*>{gradientView, timeLabel, subscrilbeButton, collectionView}) addSubview(v);
    pinReportStripe(gradientView);
    // The band is 128 wide from the card's leading edge, so the date is centred at 64, not in the
    // card.
    timeLabel->makeConstraints([this](kit::ConstraintMaker& make) { make.center().equalTo(gradientView); });
    subscrilbeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-rw(kReport.cardInset));
        make.top().equalToSuperview().offset(rw(kReport.subscribeTop));
        // No width is set. The label's paddings provide it, so the button follows the translated
        // text: a label 28 wide gives 28 + 28 + 28 = 84.
        make.height().equalTo(rw(kReport.subscribeHeight));
    });
    subscribe->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.leading().equalToSuperview().offset(rw(kReport.subscribePadding));
        make.trailing().equalToSuperview().offset(-rw(kReport.subscribePadding));
    });
    collectionView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        // Rows start below the band at 46, so they do not slide under the date or the button,
        // which also ends at 14 + 32 = 46.
        make.top().equalTo(gradientView->anchors().bottom());
    });
}

// Members are destroyed before the base class, so m_rows would be gone while the collection view
// could still hold its pointer. The destructor is defined here, after Rows, because a unique_ptr
// needs the complete type to delete it.
BVStrategyReportProductListView::~BVStrategyReportProductListView() { collectionView->setDataSource(nullptr); }

// Everything is placed from the top downwards: the picture and its title, the fade, then the two
// cards. The last card's bottom marks the end of the content, which fittedHeight relies on.
BVStrategyReportHeaderView::BVStrategyReportHeaderView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    topImageView = new kit::ImageView(kit::Image::named(QStringLiteral("strategy_report_top_bg_cn")));
    topImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    topImageView->setClipsToBounds(true);
    gradientView = new kit::GradientView;
    gradientView->setColors({GlobalPicker::reportFadeStart(), GlobalPicker::reportFadeEnd()});
    gradientView->setLocations({0, 1});
    gradientView->setStartPoint({0.5, 0});
    // The colour change is over a quarter of the way down: 396 * 0.25 = 99 units below the fade's
    // top, at 439 in the header.
    gradientView->setEndPoint({0.5, 0.25});
    // Decided once: the fade into the dark page shows only when made in the dark theme.
    gradientView->setHidden(kit::Theme::index() == 1);
    listView = new BVStrategyReportProductListView;
    contentView = new BVStrategyReportProductContentView;
    pictureTitleLabel = new kit::Label(sys::localized(QStringLiteral("策略报告")));
    pictureTitleLabel->setFont(appFont(rw(kReport.pictureTitleFontSize), kit::FontWeight::Bold));
    pictureTitleLabel->setTextColor(GlobalPicker::reportPictureTitle());
    // Works together with the width limit below: a long translation shrinks from 34 down to 17 at
    // most instead of running off the screen.
    pictureTitleLabel->setAdjustsFontSizeToFitWidth(true);
    pictureTitleLabel->setMinimumScaleFactor(0.5);
    // The order is the stacking order. The fade has to come after the picture to cover it, and
    // before the cards so that it does not tint them.
    for (kit::View* v : std::initializer_list<kit::View*>{topImageView, pictureTitleLabel, gradientView, listView, contentView})
        addSubview(v);
    pictureTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.pictureTitleInset));
        make.width().lessThanOrEqualTo(screenWidth() - 2 * rw(kReport.pictureTitleInset));
        make.top().equalToSuperview().offset(rw(kReport.pictureTitleTop));
    });
    topImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(rw(kReport.pictureHeight));
    });
    gradientView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(rw(kReport.fadeTop));
        make.height().equalTo(rw(kReport.fadeHeight));
    });
    listView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardSide));
        make.trailing().equalToSuperview().offset(-rw(kReport.cardSide));
        make.top().equalToSuperview().offset(rw(kReport.listTop));
        make.height().equalTo(rw(kReport.listHeight));
    });
    // No height is given here, as the card takes it from its text. At scale 1 its top is 360 + 222
    // + 12 = 594.
    contentView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardSide));
        make.trailing().equalToSuperview().offset(-rw(kReport.cardSide));
        make.top().equalTo(listView->anchors().bottom()).offset(rw(kReport.summaryCardGap));
    });
}

// Lays out a temporary header at the given width and reads where its last card ends. With a card
// 242 high at scale 1 that is 594 + 242 = 836. The header's constructor must therefore leave the
// view with its final texts, since nothing is set in between.
double BVStrategyReportHeaderView::fittedHeight(double width) {
    BVStrategyReportHeaderView header;
    header.setFrame({0, 0, width, rw(kReport.measureHeight)});
    // Frames are read right after this, so the layout pass must run now and not wait for the next
    // one.
    header.layoutIfNeeded();
    // Rounded up so that a fractional height does not cut off the card's last edge.
    return std::ceil(header.contentView->frame().bottom());
}

// The parts form one vertical chain from the band to the button, and the estimated item size lets
// the list take the card's height from it. A new part must be linked into the chain, or the card
// will not make room for it.
BVStrategyReportCollectionViewCell::BVStrategyReportCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kReportCardRadius);
    kit::View* content = contentView();
    gradientView = makeReportStripe({-1, 0});
    titleLabel = makeReportLabel(16, kit::FontWeight::Semibold, GlobalPicker::themeBlueColor(), sys::localized(QStringLiteral("美国原油(WTI)期货(U4)当日内：")));
    stateLabel = makeReportLabel(16, kit::FontWeight::Semibold, GlobalPicker::safeGreen(), sys::localized(QStringLiteral("下跌趋势")));
    turningPointLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Medium, 0.9);
    turningPointLabel->setText(sys::localized(QStringLiteral("转折点：1.4567")));
    title1View = new BVStrategyReportTitleView(sys::localized(QStringLiteral("交易策略")), sys::localized(QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45。")));
    title2View = new BVStrategyReportTitleView(sys::localized(QStringLiteral("备选策略")), sys::localized(QStringLiteral("在 77.50 上，看涨，目标价位定在 78.10 ，然后为 78.60。")));
    title3View = new BVStrategyReportTitleView(sys::localized(QStringLiteral("技术点评")), sys::localized(QStringLiteral("RSI技术指标在50%中性区域之下。")));
    imageView = new kit::ImageView;
    imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    loadReportPicture(imageView);
    button = new kit::Button;
    button->setTitle(sys::localized(QStringLiteral("立即交易")));
    button->setTitleColor(GlobalPicker::textOnAccent());
    button->titleLabel()->setFont(appFont(rw(kReport.buttonFontSize), kit::FontWeight::Medium));
    button->setBackgroundColor(GlobalPicker::themeBlueColor());
    button->setCornerRadius(kReportButtonRadius);
    button->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{gradientView, titleLabel, stateLabel, turningPointLabel, title1View, title2View,
                                                          title3View, imageView, button})
        content->addSubview(v);
    pinReportStripe(gradientView);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardInset));
        make.top().equalToSuperview().offset(rw(kReport.cardTitleTop));
    });
    stateLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-rw(kReport.cardTextInset));
        make.centerY().equalTo(titleLabel->anchors().centerY());
    });
    turningPointLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardInset));
        // Starts at 46 + 10 = 56 at scale 1, clear of the band behind the title.
        make.top().equalTo(gradientView->anchors().bottom()).offset(rw(kReport.cardGap));
    });
    // Each pass hangs a paragraph from the view before it: the first from the turning point, the
    // second from the first, the third from the second. The lambda copies the pointer, so a later
    // change of the variable does not affect constraints already described.
    kit::View* above = turningPointLabel;
    for (BVStrategyReportTitleView* paragraph : {title1View, title2View, title3View}) {
        paragraph->makeConstraints([above](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(above->anchors().bottom()).offset(rw(kReport.cardGap));
        });
        above = paragraph;
    }
    imageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardInset));
        make.trailing().equalToSuperview().offset(-rw(kReport.cardInset));
        make.top().equalTo(title3View->anchors().bottom()).offset(rw(kReport.cardGap));
        // The height is fixed, so the card does not change size when the picture arrives, and the
        // fill mode with clipping hides whatever overflows.
        make.height().equalTo(rw(kReport.pictureCardHeight));
    });
    button->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rw(kReport.cardInset));
        make.trailing().equalToSuperview().offset(-rw(kReport.cardInset));
        make.height().equalTo(rw(kReport.buttonHeight));
        make.top().equalTo(imageView->anchors().bottom()).offset(rw(kReport.buttonTop));
        // This last link ties the chain to the card's bottom. From the picture's top down it adds
        // 254 + 20 + 44 + 12 = 330 units at scale 1; the rest depends on how the texts wrap.
        make.bottom().equalToSuperview().offset(-rw(kReport.buttonBottom));
    });
}

BVStrategyReportFooterView::BVStrategyReportFooterView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    titleLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.9);
    titleLabel->setText(sys::localized(QStringLiteral("免责声明")));
    tipLabel = BVStrategyViews::makePrimaryLabel(10, kit::FontWeight::Regular, 0.5);
    tipLabel->setNumberOfLines(0);
    // Shares its wording with the detail page's footer, so a change there shows here too and may
    // call for a new footerHeight.
    tipLabel->setText(BVStrategyDetailFooterView::disclaimer());
    addSubview(titleLabel);
    addSubview(tipLabel);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(rw(kReport.footerTop));
        make.centerX().equalToSuperview();
    });
    tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(titleLabel->anchors().bottom()).offset(rw(kReport.footerTipGap));
        make.leading().equalToSuperview().offset(rw(kReport.footerInset));
        // An explicit width makes the text wrap: 375 - 2 * 16 = 343 on a 375 wide screen at scale
        // 1.
        make.width().equalTo(screenWidth() - 2 * rw(kReport.footerInset));
    });
}

BVStrategyReportViewController::BVStrategyReportViewController(QObject* parent) : BaseViewController(parent) {}

// The list was given this controller twice, as data source and as delegate, and both are withdrawn
// before the controller goes. The check covers a controller whose view was never loaded and so has
// no list.
BVStrategyReportViewController::~BVStrategyReportViewController() {
    if (!m_collectionView) return;
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

kit::CollectionView* BVStrategyReportViewController::collectionView() const { return m_collectionView; }

// Maps the scroll offset to 0..1 over one bar height: with a bar of 88, an offset of 44 gives 0.5,
// and 88 or more gives 1.
double BVStrategyReportViewController::barAlpha(double offsetY) {
    const double alpha = offsetY / navigationBarTotalHeight();
    // Zero divided by zero gives NaN, which clamp would hand back unchanged, so it is caught
    // first. A positive offset over a zero height is infinite and clamps to 1.
    if (std::isnan(alpha)) return 0;
    return std::clamp(alpha, 0.0, 1.0);
}

void BVStrategyReportViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("策略报告")));
    BaseNavigationBar* bar = xNavBar();
    // Title and tint start in the state that belongs to offset 0, because scrollViewDidScroll sets
    // them only once the list moves.
    bar->titleLabel()->setAlpha(0);
    bar->setBackgroundColor(GlobalPicker::reportBarTintClear());

    auto layout = std::make_unique<kit::CollectionViewFlowLayout>();
    layout->setMinimumInteritemSpacing(0);
    // The width is the screen less the two section insets, so one card fills a line: 375 - 30 =
    // 345 at scale 1. An estimated size, unlike a fixed one, leaves the height to the card.
    layout->setEstimatedItemSize({screenWidth() - 2 * rw(kReport.cardSide), rw(kReport.estimatedCellHeight)});
    m_collectionView = new kit::CollectionView(std::move(layout));
    // All three classes are registered before the data source is set, since the list may ask for
    // views from then on.
    m_collectionView->registerCell<BVStrategyReportCollectionViewCell>(kReportCell);
    m_collectionView->registerSupplementaryView<BVStrategyReportHeaderView>(kit::CollectionView::elementKindSectionHeader, kReportHeader);
    m_collectionView->registerSupplementaryView<BVStrategyReportFooterView>(kit::CollectionView::elementKindSectionFooter, kReportFooter);
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeBackgroundStrategyReport());
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    view()->addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnLight()});
    // The list was added last and fills the whole view, so without this it would cover the bar.
    view()->bringSubviewToFront(bar);
}

int BVStrategyReportViewController::numberOfItems(kit::CollectionView*, int) { return 3; }

// No set-up by index is needed: a card has its full content from its constructor, and a reused one
// still shows it.
kit::CollectionViewCell* BVStrategyReportViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    return view->dequeueReusableCell(kReportCell, path);
}

kit::CollectionReusableView* BVStrategyReportViewController::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                         kit::IndexPath path) {
    if (kind == kit::CollectionView::elementKindSectionHeader) return view->dequeueReusableSupplementaryView(kind, kReportHeader, path);
    // Any kind other than the header gets the footer, so a new kind of supplementary view needs
    // its own branch above.
    return view->dequeueReusableSupplementaryView(kind, kReportFooter, path);
}

std::optional<kit::Insets> BVStrategyReportViewController::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return kit::Insets{rw(kReport.listInset), rw(kReport.cardSide), rw(kReport.listInset), rw(kReport.cardSide)};
}

// The layout object is given no line spacing of its own in viewDidLoad, so the distance between
// cards is decided here.
std::optional<double> BVStrategyReportViewController::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) { return rw(kReport.cellGap); }

// One card takes the full line between the side insets, so this gap has no second card to
// separate.
std::optional<double> BVStrategyReportViewController::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return rw(kReport.cellGap);
}

std::optional<QSizeF> BVStrategyReportViewController::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    // Measured on a header of its own whenever the width changes.
    const double width = view->bounds().width();
    // The width is the only key to the kept height, which holds because the header's texts are
    // fixed. If they could change, the height would have to be measured again for that too.
    // Measuring builds a whole header with its inner list, so it should not happen on each query.
    if (width != m_headerWidth) {
        m_headerWidth = width;
        m_headerHeight = BVStrategyReportHeaderView::fittedHeight(width);
    }
    return QSizeF(width, m_headerHeight);
}

std::optional<QSizeF> BVStrategyReportViewController::referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    // The safe area is added unscaled, as it is already a real screen length and not a design
    // unit.
    return QSizeF(screenWidth(), rw(kReport.footerHeight) + bottomSafeAreaInset());
}

void BVStrategyReportViewController::scrollViewDidScroll(kit::ScrollView* scrollView) {
    // The page does not pull down past its top.
    if (scrollView->contentOffset().y() <= 0 && scrollView->contentOffset() != QPointF(0, 0)) {
        scrollView->setContentOffset({0, 0});
        return;
    }
    const double alpha = barAlpha(scrollView->contentOffset().y());
    QColor color = GlobalPicker::reportBarTint();
    // Replaces the tint's own alpha, so at the full bar height the bar is opaque. The title uses
    // the same value and fades in step with it.
    color.setAlphaF(float(alpha));
    xNavBar()->setBackgroundColor(color);
    xNavBar()->titleLabel()->setAlpha(alpha);
}

#include "moc_BVStrategyReportViewController.cpp"
#include "BVStrategyReportViewController.moc"
