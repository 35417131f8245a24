/*
 * Builds a report page of three cards whose texts are fixed in their constructors. viewDidLoad()
 * registers the card, header and footer types with one collection view and makes the controller
 * its data source and delegate; from then on the list pulls its counts, views and sizes through
 * the overrides. A card's height follows from a chain of constraints from its band down to its
 * button, whereas the heights of header and footer are handed over as numbers. Scrolling feeds
 * back into the navigation bar, whose tint and title share one alpha. The Q_OBJECT classes
 * declared in this .cpp need the .moc include at its end.
 */
#include "trade/strategies/analyst/BVStrategyReportViewController.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/strategies/analyst/BVStrategyAnalysisSource.h"
#include "trade/strategies/analyst/BVStrategyDetailFooterView.h"
#include "trade/strategies/analyst/BVStrategyDetailViewController.h"
#include "trade/strategies/analyst/BVStrategyReportHeaderView.h"
#include "trade/strategies/analyst/BVStrategyReportParts.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <cmath>

using namespace BVStrategyReportParts;

// A headed paragraph of a report card: a dot, the title, the paragraph under it.
class BVStrategyReportTitleView : public kit::View {
    Q_OBJECT
public:
    // Both texts go straight into the labels and no other copy is kept, so a later change has to
    // be made on titleLabel or disLabel.
    BVStrategyReportTitleView(const QString& title, const QString& paragraph, QWidget* parent = nullptr);
    kit::Label* titleLabel = nullptr;
    kit::View* circleView = nullptr;
    // Wraps over as many lines as it needs and so decides how tall the whole view becomes.
    kit::Label* disLabel = nullptr;
};

// One report card: instrument and period, trend, turning point, three headed paragraphs, the chart
// picture and a trade button.
class BVStrategyReportCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVStrategyReportCollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    // The band across the card's top; the turning point hangs from its lower edge, so the band's
    // height moves everything beneath it.
    kit::GradientView* gradientView = nullptr;
    kit::Label* titleLabel = nullptr;
    kit::Label* stateLabel = nullptr;
    kit::Label* turningPointLabel = nullptr;
    // The three paragraphs are chained in this order, and the picture hangs from the third.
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

// Design lengths of the report's list, its cards and the disclaimer at its foot, scaled to the
// screen width where used.
struct StrategyReportStyle {
    // A headed paragraph
    double paragraphTitleFont = Design::captionFont;
    double paragraphFont = Design::captionFont;
    // Has to clear the dot, which ends at 14 + 6 = 20 and so leaves a gap of 4 before the text.
    double paragraphIndent = 24;       // the title and the paragraph
    double paragraphTrailing = 22;
    double dotInset = 14;
    double dotSize = 6;
    double paragraphGap = 4;           // the paragraph below its title
    double paragraphBottom = 2;
    // A report card
    double cardTitleFont = Design::subtitleFont; // the instrument and period, and the trend
    double turningPointFont = Design::captionFont;
    double cardTitleTop = 16;
    double cardGap = 10;               // the turning point below the band, each paragraph and the picture below the one above
    // Fixed, because the picture is cropped to its frame and does not set the height itself.
    double pictureCardHeight = 254;
    double buttonTop = 20;
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 12;
    double buttonFontSize = Design::bodyFont;
    // The disclaimer at the foot
    double footerTitleFont = Design::captionFont;
    double footerTipFont = 10;
    double footerTop = 10;
    double footerTipGap = 4;
    double footerInset = 16;
    // The footer is not measured: 98 has to hold the top gap of 10, the title, the gap of 4 and
    // the whole wrapped disclaimer. A longer text or a larger font needs a larger value here.
    double footerHeight = 98;          // above the safe area
    // The report's list
    double estimatedCellHeight = 100;
    double listInset = 12;             // above and below the cells
    double cellGap = 10;
};
constexpr StrategyReportStyle kReport{};

// Unscaled: the trade button's corners.
constexpr double kReportButtonRadius = 12;

// Each identifier is used twice, when the type is registered in viewDidLoad() and when a view is
// dequeued, and both places have to agree.
const QString kReportCell = QStringLiteral("Cell");
const QString kReportHeader = QStringLiteral("Header");
const QString kReportFooter = QStringLiteral("Footer");

// The report's chart picture, the variant of the theme at creation.
void loadReportPicture(kit::ImageView* view) {
    // Read once and used for both the address and the bundled image, so that the two match. Index
    // 0 takes the "_lt" image, every other index the plain one.
    const int theme = kit::Theme::index();
    view->setImageUrl(BVStrategyAnalysisSource::chartPictureUrl(theme),
                      kit::Image::named(theme == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
}

} // namespace

// The title is pinned to the top, the paragraph to the title and the bottom edge to the paragraph.
// This unbroken chain gives the view its height, so the card can stack such views without knowing
// how long their texts are.
BVStrategyReportTitleView::BVStrategyReportTitleView(const QString& title, const QString& paragraph, QWidget* parent) : kit::View(parent) {
    titleLabel = BVStrategyViews::makePrimaryLabel(kReport.paragraphTitleFont, kit::FontWeight::Medium);
    titleLabel->setText(title);
    circleView = BVStrategyViews::makeAccentDot();
    disLabel = BVStrategyViews::makeTextLabel(kReport.paragraphFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    disLabel->setNumberOfLines(0);
    disLabel->setText(paragraph);
    // The subviews are added before any constraint is made, since the constraints refer to the
    // superview and to sibling views.
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, circleView, disLabel}) addSubview(v);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReport.paragraphIndent));
        make.top().equalToSuperview();
    });
    // Centred on the title rather than on the view, so the dot stays beside the heading however
    // many lines the paragraph takes.
    circleView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReport.dotInset));
        make.centerY().equalTo(titleLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kReport.dotSize));
    });
    disLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReport.paragraphIndent));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReport.paragraphTrailing));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kReport.paragraphGap));
        // Closes the vertical chain; without it the paragraph's height would not reach the view's
        // own height.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReport.paragraphBottom));
    });
}

// Sets every text and picture once, which is why cellForItem() can return a dequeued card without
// filling it. Content that differs between cards would have to be set there on each dequeue,
// because a reused card keeps what it last showed.
BVStrategyReportCollectionViewCell::BVStrategyReportCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kReportCardRadius);
    kit::View* content = contentView();
    gradientView = makeReportStripe({-1, 0});
    titleLabel = makeReportLabel(kReport.cardTitleFont, kit::FontWeight::Semibold, GlobalPicker::themeBlueColor(), QStringLiteral("美国原油(WTI)期货(U4)当日内："));
    stateLabel = makeReportLabel(kReport.cardTitleFont, kit::FontWeight::Semibold, GlobalPicker::safeGreen(), QStringLiteral("下跌趋势"));
    turningPointLabel = BVStrategyViews::makeTextLabel(kReport.turningPointFont, kit::FontWeight::Medium, GlobalPicker::themeTextProminent());
    turningPointLabel->setText(QStringLiteral("转折点：1.4567"));
    title1View = new BVStrategyReportTitleView(QStringLiteral("交易策略"), QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45。"));
    title2View = new BVStrategyReportTitleView(QStringLiteral("备选策略"), QStringLiteral("在 77.50 上，看涨，目标价位定在 78.10 ，然后为 78.60。"));
    title3View = new BVStrategyReportTitleView(QStringLiteral("技术点评"), QStringLiteral("RSI技术指标在50%中性区域之下。"));
    imageView = new kit::ImageView;
    // Fills the whole frame and keeps the proportions, so parts of the picture can lie outside the
    // frame; the clipping below cuts them off.
    imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    loadReportPicture(imageView);
    button = new kit::Button;
    button->setTitle(QStringLiteral("立即交易"));
    button->setTitleColor(GlobalPicker::textOnAccent());
    button->titleLabel()->setFont(appFont(scaledToWidth(kReport.buttonFontSize), kit::FontWeight::Medium));
    button->setBackgroundColor(GlobalPicker::themeBlueColor());
    button->setCornerRadius(kReportButtonRadius);
    button->setClipsToBounds(true);
    // The band is added first so that the labels added after it lie on top of it.
    for (kit::View* v : std::initializer_list<kit::View*>{gradientView, titleLabel, stateLabel, turningPointLabel, title1View, title2View,
                                                          title3View, imageView, button})
        content->addSubview(v);
    pinReportStripe(gradientView);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardInset));
        make.top().equalToSuperview().offset(scaledToWidth(kReport.cardTitleTop));
    });
    // Takes its height on the card from the title, so moving the title moves the trend with it and
    // the two stay on one line.
    stateLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardTextInset));
        make.centerY().equalTo(titleLabel->anchors().centerY());
    });
    turningPointLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardInset));
        make.top().equalTo(gradientView->anchors().bottom()).offset(scaledToWidth(kReport.cardGap));
    });
    // Holds the view that the next paragraph hangs from: first the turning point, then title1View,
    // then title2View.
    kit::View* above = turningPointLabel;
    for (BVStrategyReportTitleView* paragraph : {title1View, title2View, title3View}) {
        // The lambda copies the pointer, so reassigning it after this call cannot change which
        // view this paragraph is tied to.
        paragraph->makeConstraints([above](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kReport.cardGap));
        });
        above = paragraph;
    }
    // Tied to title3View by name, not to the last value of the loop's pointer. A paragraph added
    // to or moved within the loop needs this anchor changed too.
    imageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardInset));
        make.top().equalTo(title3View->anchors().bottom()).offset(scaledToWidth(kReport.cardGap));
        make.height().equalTo(scaledToWidth(kReport.pictureCardHeight));
    });
    button->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReportCard.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardInset));
        make.height().equalTo(scaledToWidth(kReport.buttonHeight));
        make.top().equalTo(imageView->anchors().bottom()).offset(scaledToWidth(kReport.buttonTop));
        // The last link of the chain from the band to the card's lower edge. It lets the card's
        // height grow with its paragraphs; a view added below the button would have to take over
        // this pin.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReport.buttonBottom));
    });
}

// Stacks the title and the wrapped disclaimer from the top down. Nothing is pinned to the bottom,
// as the height comes from referenceSizeForFooter() and not from the contents.
BVStrategyReportFooterView::BVStrategyReportFooterView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    titleLabel = BVStrategyViews::makeTextLabel(kReport.footerTitleFont, kit::FontWeight::Regular, GlobalPicker::themeTextProminent());
    titleLabel->setText(QStringLiteral("免责声明"));
    tipLabel = BVStrategyViews::makeTextLabel(kReport.footerTipFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    tipLabel->setNumberOfLines(0);
    tipLabel->setText(BVStrategyDetailFooterView::disclaimer(BVStrategyDetailFooterView::Text::AsWritten));
    addSubview(titleLabel);
    addSubview(tipLabel);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kReport.footerTop));
        make.centerX().equalToSuperview();
    });
    tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kReport.footerTipGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kReport.footerInset));
        // A stated width gives the text a definite line length to wrap at. At a scale of 1 on a
        // screen 375 wide it is 375 - 2 * 16 = 343.
        make.width().equalTo(screenWidth() - 2 * scaledToWidth(kReport.footerInset));
    });
}

BVStrategyReportViewController::BVStrategyReportViewController(QObject* parent) : BaseViewController(parent) {}

// Detaches the controller from the list, so that a list still alive after this point does not call
// into a destroyed data source or delegate. The pointer is null if the view was never loaded or
// the list has already been deleted.
BVStrategyReportViewController::~BVStrategyReportViewController() {
    if (!m_collectionView) return;
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

kit::CollectionView* BVStrategyReportViewController::collectionView() const { return m_collectionView; }

// With a bar 80 high, an offset of 20 gives 0.25, and 80 or more gives 1; a negative offset gives
// 0.
double BVStrategyReportViewController::barAlpha(double offsetY) {
    const double alpha = offsetY / navigationBarTotalHeight();
    // An offset of 0 over a height of 0 is NaN, which std::clamp would pass on unchanged, as its
    // comparisons with NaN are false. A positive offset over 0 is infinite and clamps to 1.
    if (std::isnan(alpha)) return 0;
    return std::clamp(alpha, 0.0, 1.0);
}

// Sets up the bar first and the list after it. The types are registered before the data source is
// set, so no view can be asked for under an unknown identifier.
void BVStrategyReportViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("策略报告"));
    BaseNavigationBar* bar = xNavBar();
    // The title starts hidden to agree with barAlpha(0), so the first scroll event continues from
    // this state without a jump.
    bar->titleLabel()->setAlpha(0);
    bar->setBackgroundColor(GlobalPicker::reportBarTintClear());

    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setMinimumInteritemSpacing(0);
    // The width is the screen less the side insets of insetForSection(), so the two have to change
    // together. The height is only a first estimate; the constraints of the card give the real
    // one.
    layout->setEstimatedItemSize({screenWidth() - 2 * scaledToWidth(kReportCard.cardSide), scaledToWidth(kReport.estimatedCellHeight)});
    // The list takes ownership of the layout, so the layout has to be configured before this line;
    // the local pointer is null afterwards.
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->registerCell<BVStrategyReportCollectionViewCell>(kReportCell);
    m_collectionView->registerSupplementaryView<BVStrategyReportHeaderView>(kit::CollectionView::elementKindSectionHeader, kReportHeader);
    m_collectionView->registerSupplementaryView<BVStrategyReportFooterView>(kit::CollectionView::elementKindSectionFooter, kReportFooter);
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeBackgroundStrategyReport());
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    view()->addSubview(m_collectionView);
    // The list fills the whole view and passes under the bar, which is what the bar's changing
    // tint is laid over.
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnLight()});
    // The list was added after the bar and covers the full area, so without this it would hide the
    // bar.
    view()->bringSubviewToFront(bar);
}

// The section is ignored: any section reports three cards.
int BVStrategyReportViewController::numberOfItems(kit::CollectionView*, int) { return 3; }

kit::CollectionViewCell* BVStrategyReportViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    return view->dequeueReusableCell(kReportCell, path);
}

// Every kind other than the section header is answered with the footer. A further kind would need
// its own registration and its own branch here.
kit::CollectionReusableView* BVStrategyReportViewController::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                         kit::IndexPath path) {
    if (kind == kit::CollectionView::elementKindSectionHeader) return view->dequeueReusableSupplementaryView(kind, kReportHeader, path);
    return view->dequeueReusableSupplementaryView(kind, kReportFooter, path);
}

std::optional<kit::Insets> BVStrategyReportViewController::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    // Top and bottom take the list inset, the sides take the card's side distance.
    return kit::Insets{scaledToWidth(kReport.listInset), scaledToWidth(kReportCard.cardSide), scaledToWidth(kReport.listInset), scaledToWidth(kReportCard.cardSide)};
}

std::optional<double> BVStrategyReportViewController::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) { return scaledToWidth(kReport.cellGap); }

std::optional<double> BVStrategyReportViewController::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return scaledToWidth(kReport.cellGap);
}

std::optional<QSizeF> BVStrategyReportViewController::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    // Measured on a header of its own whenever the width changes.
    const double width = view->bounds().width();
    if (width != m_headerWidth) {
        // The width starts at -1, which no real width equals, so the first call measures. Later
        // calls with the same width reuse the height; a header whose contents change at an
        // unchanged width would need m_headerWidth reset.
        m_headerWidth = width;
        m_headerHeight = BVStrategyReportHeaderView::fittedHeight(width);
    }
    return QSizeF(width, m_headerHeight);
}

std::optional<QSizeF> BVStrategyReportViewController::referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    // The safe area is added unscaled, as it is a real screen length and not a design length. At a
    // scale of 1 with a safe area of 34 the footer is 98 + 34 = 132 high.
    return QSizeF(screenWidth(), scaledToWidth(kReport.footerHeight) + bottomSafeAreaInset());
}

// Runs on scrolling and keeps the bar in step with the offset; the tint and the title get the same
// alpha, so they appear together.
void BVStrategyReportViewController::scrollViewDidScroll(kit::ScrollView* scrollView) {
    // The page does not pull down past its top.
    if (scrollView->contentOffset().y() <= 0 && scrollView->contentOffset() != QPointF(0, 0)) {
        // An offset of exactly (0, 0) does not enter this branch. That lets the resting position
        // reach the bar update below with alpha 0, and it stops a repeat if setting the offset
        // reports another scroll.
        scrollView->setContentOffset({0, 0});
        return;
    }
    const double alpha = barAlpha(scrollView->contentOffset().y());
    QColor color = GlobalPicker::reportBarTint();
    color.setAlphaF(float(alpha));
    xNavBar()->setBackgroundColor(color);
    xNavBar()->titleLabel()->setAlpha(alpha);
}

#include "moc_BVStrategyReportViewController.cpp"
#include "BVStrategyReportViewController.moc"
