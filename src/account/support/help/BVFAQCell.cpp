/*
 * Draws one FAQ topic as a card: a header with accent bar, title and arrow above an inner list of
 * its questions. Configuring the card copies the topic's articles, and the inner list's data
 * source, owned by the card, reads them through a pointer back to it. A tap on a row and the
 * commit of its context menu both end in the same opening step, which builds a route and hands it
 * to the app's navigator.
 */
#include "account/support/help/BVFAQCell.h"

#include "account/support/help/BVFAQDetailViewController.h"
#include "account/support/BVSupportLayout.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "account/palette/AccountPalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenu.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of a topic's card and its question rows, scaled to the screen width where used.
struct FAQCardStyle {
    double titleFont = Design::bodyFont; // the topic's title and a question's
    double edge = 16;                // the inset from the card's sides and top
    double arrowSide = 12;           // the arrows at the trailing end
    double barWidth = 4;             // the accent bar before the title
    double barHeight = 16;
    double titleGap = 6;             // between the bar and the title
    double titleArrowGap = 10;       // the least between the title and the arrow
    // At scale 1 a 375-wide screen gives rows 347 wide.
    double rowsInset = 28;           // the question rows narrower than the screen
};
constexpr FAQCardStyle kFAQCard;

// Unscaled: the card's corners and the bar's.
constexpr double kFAQCardCornerRadius = 14;
constexpr double kFAQBarCornerRadius = 2;

const QString kFAQItemCellId = QStringLiteral("itemCell");

// One question row: its title and a trailing arrow (mirrored in a right-to-left language).
class BVFAQItemCell : public kit::CollectionViewCell {
public:
    explicit BVFAQItemCell(const QString& identifier = {}, QWidget* parent = nullptr)
        : kit::CollectionViewCell(identifier, parent), m_icon(new kit::ImageView(kit::Image::named(QStringLiteral("fq_arrow_right")).imageFlippedForRightToLeftLayoutDirection())),
          m_title(new kit::Label) {
        // The card's colour shows through: a row's own square corners would stand out of the
        // card's rounded ones, which clip only the card's own drawing.
        contentView()->setBackgroundColor(Qt::transparent);
        kit::themeTextColor(m_title, GlobalPicker::themeSupportQuestionText());
        m_title->setNumberOfLines(1);
        contentView()->addSubview(m_icon);
        contentView()->addSubview(m_title);
    }
    kit::Label* titleLabel() const { return m_title; }
    // The title leaves three edges free: before itself, between itself and the arrow, and after
    // the arrow. In a row 347 wide at scale 1 the arrow starts at 347 - 16 - 12 = 319 and the
    // title runs from 16 to 303, as its width is 347 - 48 - 12 = 287.
    void layoutSubviews() override {
        kit::CollectionViewCell::layoutSubviews();
        // Set before the height is measured below, since the intrinsic size depends on the font.
        m_title->setFont(appFont(scaledToWidth(kFAQCard.titleFont)));
        const QRectF b = contentView()->bounds();
        const double icon = scaledToWidth(kFAQCard.arrowSide), edge = scaledToWidth(kFAQCard.edge);
        m_icon->setFrame(BVSupportLayout::leading(b.width(), b.width() - edge - icon, (b.height() - icon) / 2, icon, icon));
        const double height = m_title->intrinsicContentSize().height();
        m_title->setFrame(BVSupportLayout::leading(b.width(), edge, (b.height() - height) / 2, std::max(0.0, b.width() - 3 * edge - icon), height));
    }

private:
    kit::ImageView* m_icon;
    kit::Label* m_title;
};

} // namespace

// Keeps no rows of its own but reads the card's articles at each call, so the card must reload the
// inner list whenever they change. The plain pointer holds because the card owns this object.
struct BVFAQCell::Rows : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVFAQCell* card = nullptr;

    int numberOfItems(kit::CollectionView*, int) override { return int(card->m_article.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVFAQItemCell*>(view->dequeueReusableCell(kFAQItemCellId, path));
        if (path.item() < card->m_article.size()) cell->titleLabel()->setText(card->m_article.at(path.item()).title);
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // Taken from the screen's width and not the inner list's bounds, so the size is right even
        // before the card has been laid out.
        return QSizeF(screenWidth() - scaledToWidth(kFAQCard.rowsInset), scaledToWidth(rowHeight));
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return kit::Insets{}; }
    // Needs no range check here, as routeForItem answers "" for an index outside the articles and
    // openItem then does nothing.
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { card->openItem(path.item()); }
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::CollectionView*, kit::IndexPath path) override {
        if (path.item() < 0 || path.item() >= card->m_article.size()) return std::nullopt;
        kit::ContextMenuConfiguration menu;
        menu.identifier = QVariant::fromValue(path);
        // Copied out, so that the preview can be built later without reaching into the card.
        const QString id = card->m_article.at(path.item()).id;
        // Each call makes a new controller and hands it over to the caller with its id already
        // set.
        menu.previewController = [id] {
            auto* preview = new BVFAQDetailViewController;
            preview->id = id;
            return preview;
        };
        // The menu can stay open longer than the card lives, so the commit holds a pointer that
        // turns null with it. The index is checked again because the card may by then hold fewer
        // articles.
        QPointer<BVFAQCell> weak(card);
        const int index = path.item();
        menu.commit = [weak, index] {
            if (weak && index < weak->m_article.size()) weak->openItem(index);
        };
        return menu;
    }
};

BVFAQCell::BVFAQCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_lineView(new kit::View), m_iconImageView(new kit::ImageView(kit::Image::named(QStringLiteral("fq_arrow_down")))),
      m_titleLabel(new kit::Label), m_rows(std::make_unique<Rows>()) {
    // Must be set before the data source is attached below, because its methods use this pointer
    // without a null check.
    m_rows->card = this;
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kFAQCardCornerRadius);
    m_lineView->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_lineView->setClipsToBounds(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setNumberOfLines(1);
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->registerCell<BVFAQItemCell>(kFAQItemCellId);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->setDataSource(m_rows.get());
    m_collectionView->setCollectionDelegate(m_rows.get());
    contentView()->addSubview(m_lineView);
    contentView()->addSubview(m_iconImageView);
    contentView()->addSubview(m_collectionView);
    // The title is added to the cell itself, the other parts to the content view; layoutSubviews
    // places them all from the cell's own bounds.
    addSubview(m_titleLabel);
}

// The member m_rows is destroyed before the base class takes down the child views, so the inner
// list must drop both pointers to it while it still exists.
BVFAQCell::~BVFAQCell() {
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

// The selected state changes only the arrow picture here; the card's height is not touched. The
// articles are replaced before the reload, which reads them.
void BVFAQCell::configure(const BVFAQModel& model) {
    m_titleLabel->setText(model.name);
    m_iconImageView->setImage(kit::Image::named(model.isSelect ? QStringLiteral("fq_arrow_up") : QStringLiteral("fq_arrow_down")));
    m_article = model.article;
    m_collectionView->reloadData();
}

// Empties the inner list so that a recycled card does not offer the former topic's questions.
// Title and arrow can wait, as configure sets both each time.
void BVFAQCell::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    m_article.clear();
    m_collectionView->reloadData();
}

QString BVFAQCell::routeForItem(int index) const {
    if (index < 0 || index >= m_article.size()) return {};
    return QStringLiteral("bv://account/faq/detail?a=") + m_article.at(index).id;
}

void BVFAQCell::openItem(int index) {
    const QString route = routeForItem(index);
    if (route.isEmpty()) return;
    // Looked up at the moment of opening, as the card stores no controller. Without an owner the
    // navigator gets a null navigation controller.
    kit::ViewController* owner = owningViewController(m_collectionView);
    appNavigator().open(route, owner ? owner->navigationController() : nullptr);
}

// Bar, title and arrow share one centre line, set by the bar. At scale 1 it lies at 16 + 16 / 2 =
// 24, so the arrow's top is 24 - 6 = 18. The title starts at 16 + 4 + 6 = 26, and in a card 347
// wide it gets 347 - 16 - 12 - 10 - 26 = 283.
void BVFAQCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = bounds();
    const auto& st = kFAQCard;
    const double edge = scaledToWidth(st.edge), bar = scaledToWidth(st.barWidth), barHeight = scaledToWidth(st.barHeight), icon = scaledToWidth(st.arrowSide);
    m_lineView->setCornerRadius(kFAQBarCornerRadius);
    m_lineView->setFrame(BVSupportLayout::leading(b.width(), edge, edge, bar, barHeight));
    const double centre = edge + barHeight / 2;
    m_iconImageView->setFrame(BVSupportLayout::leading(b.width(), b.width() - edge - icon, centre - icon / 2, icon, icon));
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    const double titleX = edge + bar + scaledToWidth(st.titleGap);
    const double titleHeight = m_titleLabel->intrinsicContentSize().height();
    m_titleLabel->setFrame(BVSupportLayout::leading(b.width(), titleX, centre - titleHeight / 2,
                                                    std::max(0.0, b.width() - edge - icon - scaledToWidth(st.titleArrowGap) - titleX), titleHeight));
    const double top = scaledToWidth(headerHeight);
    // The questions take what is left below the header; a card no taller than its header gives the
    // list a height of 0, so no rows show.
    m_collectionView->setFrame(QRectF(0, top, b.width(), std::max(0.0, b.height() - top)));
    // Row sizes follow the screen's width, so the layout has to ask for them again when the card
    // is laid out anew.
    m_collectionView->collectionViewLayout()->invalidateLayout();
}

#include "moc_BVFAQCell.cpp"
