/*
 * Shows the terms of a formula in rows under a title bar and sizes the sheet to fit them. The
 * cells and the layout's item sizes both read m_values, so texts and widths stay in step. Once the
 * list has a width, updateHeight takes the content height from the layout, adds the bar and the
 * bottom space, and has the presentation read the sum through longForm. Views are made in
 * viewDidLoad and get their insets and frames in viewDidLayoutSubviews, which must come before a
 * height can be measured.
 */
#include "base/sheet/BVFormulaSheetViewController.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "kit/Color.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/text/AppFont.h"
#include "base/text/BVPLExplainItemWidth.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/button/BVSheetButton.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/EqualWidthDigits.h"
#include "kit/theme/Theme.h"

#include <cmath>
#include <QDebug>

namespace {

// Design lengths of the formula sheet and its terms, scaled to the screen width where used.
struct FormulaSheetStyle {
    // A term
    double termTitleFontSize = 10;
    double termHeight = 36;
    // The title bar
    double titleFontSize = Design::subtitleFont;
    double barHeight = 56;           // the list starts under it
    double titleTop = 20;
    double titleSideMargins = 36;    // taken off the width, half on each side
    double closeSize = 24;
    double closeTrailing = 16;
    double closeTop = 14;
    // The list
    double termSpacing = 8;          // between rows and between terms in a row
    double listSideInset = 16;
    double contentBottom = 26;       // added under the terms to the sheet's height
};
constexpr FormulaSheetStyle kFormulaSheet{};

// Unscaled: the close button's and the title bar's corner radius.
constexpr double kFormulaCloseCornerRadius = 12;
constexpr double kFormulaTopCornerRadius = 16;
} // namespace

BVFormulaTermCell::BVFormulaTermCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(explainValueFont());
    kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kFormulaSheet.termTitleFontSize)));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextFormulaSheetTitle());
    contentView()->addSubview(m_valueLabel);
    contentView()->addSubview(m_titleLabel);
    // The value hangs from the top and the title stands on the bottom, so the item's height alone
    // sets the gap between them.
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
    });
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview();
        make.centerX().equalToSuperview();
    });
}

void BVFormulaTermCell::configure(const QString& value, const QString& title, std::optional<QColor> resultColor) {
    // As wide as its item was measured: the same face, digits at equal width.
    const QFont font = explainValueFont();
    m_valueLabel->setFont(font);
    m_valueLabel->setAttributedText(kit::equalWidthDigits(value, font));
    m_titleLabel->setText(title);
    if (!resultColor) {
        // Bound again at each call, since a reused cell may last have shown the result, whose
        // binding was removed.
        kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
        return;
    }
    // The binding goes first; left in place, a theme change would put the primary text colour back
    // over the result's.
    kit::Theme::unbind(m_valueLabel, QStringLiteral("textColor"));
    m_valueLabel->setTextColor(*resultColor);
}

// The initial height holds until the first measurement; followsContent decides whether later
// measurements may change the sheet again.
BVFormulaSheetViewController::BVFormulaSheetViewController(double initialHeight, bool followsContent, QObject* parent)
    : kit::ViewController(parent), m_currentPanModalHeight(initialHeight), m_followsContent(followsContent) {}

BVFormulaSheetViewController::~BVFormulaSheetViewController() {
    // Keeps the list from asking a destroyed object for its cells.
    if (m_collectionView) m_collectionView->setDataSource(nullptr);
}

BVPanModalFormHeight BVFormulaSheetViewController::longForm() const { return BVPanModalFormHeight::content(m_currentPanModalHeight); }

void BVFormulaSheetViewController::setValues(const QList<BVPLExplainModel>& values) {
    m_values = values;
    // Before viewDidLoad there is no list yet; the values are kept and read once it exists.
    if (!m_collectionView) return;
    m_collectionView->reloadData();
    updateHeight();
}

int BVFormulaSheetViewController::numberOfItems(kit::CollectionView*, int) { return int(m_values.size()); }

kit::CollectionViewCell* BVFormulaSheetViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    // The cast relies on viewDidLoad registering BVFormulaTermCell under this same identifier.
    auto* cell = static_cast<BVFormulaTermCell*>(view->dequeueReusableCell(QStringLiteral("Cell"), path));
    const int i = path.item();
    if (i < m_values.size()) {
        const BVPLExplainModel& term = m_values.at(i);
        // The last term is the result and the only one with a colour of its own: of three terms,
        // items 0 and 1 keep the theme's colour and item 2 gets resultColor.
        cell->configure(term.value, term.title, i == m_values.size() - 1 ? std::optional(resultColor(term.value)) : std::nullopt);
    }
    return cell;
}

QSizeF BVFormulaSheetViewController::sizeForLimitedOfferItem(kit::IndexPath path) {
    if (path.item() >= m_values.size()) return {0, 0};
    // Rounded up so that the text is not short of a fraction of a point: 41.2 becomes 42.
    return {std::ceil(explainItemWidth(m_values.at(path.item()))), scaledToWidth(kFormulaSheet.termHeight)};
}

void BVFormulaSheetViewController::viewDidLoad() {
    view()->setBackgroundColor(kit::colors::clear());
    m_topView = new kit::View;
    kit::themeBackgroundColor(m_topView, GlobalPicker::themeBackgroundElevatedAlt());
    m_topView->setClipsToBounds(true);
    m_titleLabel = new kit::Label(titleText());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    if (titleWraps()) {
        m_titleLabel->setNumberOfLines(0);
        m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    }
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_closeButton = makeSheetCloseButton();
    m_closeButton->setCornerRadius(kFormulaCloseCornerRadius);
    m_closeButton->setClipsToBounds(true);
    auto layout = std::make_unique<BVLimitedOfferFlowLayout>();
    layout->delegate = this;
    // Taken before the move below, which hands the layout to the collection view and leaves the
    // local pointer null; the spacings and the height are later reached through m_layout.
    m_layout = layout.get();
    m_collectionView = new kit::CollectionView(std::move(layout));
    // The sheet places the list below its own title bar, clear of the window's bars.
    m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeBackgroundElevatedAlt());
    m_collectionView->registerCell<BVFormulaTermCell>(QStringLiteral("Cell"));
    m_collectionView->setDataSource(this);
    view()->addSubview(m_topView);
    view()->addSubview(m_collectionView);
    m_topView->addSubview(m_titleLabel);
    m_topView->addSubview(m_closeButton);
    // The guarded pointer turns null with the controller, so a tap arriving after its end does
    // nothing.
    QPointer<BVFormulaSheetViewController> weak(this);
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

void BVFormulaSheetViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    // Set before the title is measured further down, as its height depends on the font.
    m_titleLabel->setFont(appFont(scaledToWidth(kFormulaSheet.titleFontSize), kit::FontWeight::Medium));
    m_layout->setMinimumLineSpacing(scaledToWidth(kFormulaSheet.termSpacing));
    m_layout->setMinimumInteritemSpacing(scaledToWidth(kFormulaSheet.termSpacing));
    m_layout->setSectionInset({0, scaledToWidth(kFormulaSheet.listSideInset), 0, scaledToWidth(kFormulaSheet.listSideInset)});
    m_topView->setFrame({0, 0, b.width(), scaledToWidth(kFormulaSheet.barHeight)});
    m_topView->setCornerRadius(kFormulaTopCornerRadius);
    m_topView->setMaskedCorners(kit::TopCorners);
    // At a scale of 1 and a width of 375 the title gets 339 points, with 18 free on either side.
    const double titleWidth = std::max(0.0, b.width() - scaledToWidth(kFormulaSheet.titleSideMargins));
    m_titleLabel->setFrame({(b.width() - titleWidth) / 2, scaledToWidth(kFormulaSheet.titleTop), titleWidth, m_titleLabel->sizeThatFits({titleWidth, 1e6}).height()});
    const double close = scaledToWidth(kFormulaSheet.closeSize);
    kit::LeadingPlacer{b.width(), view()->isRightToLeft()}.trailing(m_closeButton, scaledToWidth(kFormulaSheet.closeTrailing), scaledToWidth(kFormulaSheet.closeTop), close, close);
    m_collectionView->setFrame({0, scaledToWidth(kFormulaSheet.barHeight), b.width(), std::max(0.0, b.height() - scaledToWidth(kFormulaSheet.barHeight))});
    // The list is laid out at once rather than at its next pass, so that updateHeight measures
    // rows broken at the new width and insets.
    m_collectionView->collectionViewLayout()->invalidateLayout();
    m_collectionView->layoutSubviews();
    updateHeight();
}

void BVFormulaSheetViewController::updateHeight() {
    // Without a width the rows cannot be broken, so measuring waits for a layout pass that gives
    // the list one.
    if (!m_layout || !m_collectionView || m_collectionView->bounds().width() <= 0) return;
    // A sheet that does not follow its content is measured once; after a height is stored, new
    // values and layouts leave it alone.
    if (!m_followsContent && m_contentHeight >= 0) return;
    if (m_followsContent) m_collectionView->collectionViewLayout()->invalidateLayout();
    m_layout->prepare();
    const double height = m_layout->contentMaxHeight();
    // An unchanged height stops here, so a layout pass set off by the presentation below does not
    // start another round.
    if (height == m_contentHeight) return;
    m_contentHeight = height;
    // At a scale of 1, terms 80 high make a sheet of 80 + 56 + 26 = 162. Set before the
    // presentation is refreshed, because longForm reports this member; without a presentation the
    // height simply waits here.
    m_currentPanModalHeight = height + scaledToWidth(kFormulaSheet.barHeight) + scaledToWidth(kFormulaSheet.contentBottom);
    qDebug().noquote() << QStringLiteral("更新高度");
    if (auto* presentation = panModalPresentationController(this)) {
        presentation->refreshLayout();
        presentation->moveToState(BVPanModalState::longForm, true);
    }
}

#include "moc_BVFormulaSheetViewController.cpp"
