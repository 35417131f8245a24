/*
 * Shows up to four picked pictures in a draggable grid, with an upload button laid over it while
 * there are none. The pictures and their album paths are two parallel lists, and the methods that
 * change one change the other at the same index before the new pictures are emitted. The grid
 * reads its cells from those lists through the nested Grid adapter, which calls back into the area
 * for taps, deletes and moves. Results from the picker and the gallery replace both lists at once.
 * Except for a move, a change ends in reload(), which brings the counter, the upload button and
 * the cells in line.
 */
#include "account/support/feedback/BVFeedbackSelectView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/collection/LxGridViewDataSource.h"
#include "base/collection/LxGridViewFlowLayout.h"
#include "base/screen/OwningViewController.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/image/ContentMode.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/ImagePickerController.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the picture area, its add card and its grid, scaled to the screen width where used.
struct FeedbackSelectStyle {
    double addTitleFont = Design::bodyFont;
    double counterFont = 10;         // the count of pictures, on the add card and under the grid
    double addIconSide = 48;
    double addIconTop = 16;
    double addIconTopTablet = 66;
    double counterGap = 4;           // between the add card's title and its count
    double cellAddInset = 12;        // the add picture in a grid cell
    double deleteSide = 16;
    double deleteInset = 4;          // the delete button from the cell's top trailing corner
    double gridInset = 12;           // the grid from the area's top and sides
    double rowGap = 6;               // between the grid's rows, less one point
    double counterBottom = 12;       // the count under the grid above the area's bottom
};
constexpr FeedbackSelectStyle kFeedbackSelect;

// Unscaled: the corners of the card and of a cell, the card's shadow and what a cell's side leaves of the screen's width.
constexpr double kSelectCardCornerRadius = 12;
constexpr double kSelectCellCornerRadius = 8;
constexpr double kSelectCardShadowRadius = 30;
constexpr double kGridItemWidthInset = 82;

const QString kPickerCellId = QStringLiteral("BVAssetsPickersViewCell");

// The localized sentence carries a "%@" placeholder that takes the count; a translation without it
// would show no number.
QString counterText(int count) {
    return sys::localized(QStringLiteral("意见反馈图片数量限制")).replace(QStringLiteral("%@"), QString::number(count));
}

kit::Label* areaLabel(double alpha) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    label->setTextAlignment(kit::TextAlignment::Center);
    return label;
}

void styleCard(kit::View* view) {
    kit::themeBackgroundColor(view, GlobalPicker::themeBackgroundElevated());
    view->setCornerRadius(kSelectCardCornerRadius);
    view->setShadow({GlobalPicker::supportCardShadow(), QPointF(0, 0), kSelectCardShadowRadius, 1});
}

// One grid cell: a picture with its delete button, or (with no picture) the add cell.
class BVAssetsPickersViewCell : public kit::CollectionViewCell, public LxGridDraggableCell {
public:
    explicit BVAssetsPickersViewCell(const QString& identifier = {}, QWidget* parent = nullptr)
        : kit::CollectionViewCell(identifier, parent), m_addImageView(new kit::ImageView(kit::Image::named(QStringLiteral("fb_add")))),
          m_imageView(new kit::ImageView), m_deleteBtn(new kit::Button) {
        kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundPage());
        // Both layers clip to the same radius, so neither the cell nor its content view shows
        // square corners behind the picture.
        for (kit::View* v : {static_cast<kit::View*>(this), contentView()}) {
            v->setClipsToBounds(true);
            v->setCornerRadius(kSelectCellCornerRadius);
        }
        m_imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
        m_imageView->setClipsToBounds(true);
        m_imageView->setCornerRadius(kSelectCellCornerRadius);
        m_deleteBtn->setBackgroundImage(kit::Image::named(QStringLiteral("fb_delete")));
        contentView()->addSubview(m_addImageView);
        contentView()->addSubview(m_imageView);
        contentView()->addSubview(m_deleteBtn);
        // onDelete is looked up at the tap, not here, so a reused cell runs the handler it was
        // given last, and a cell without one ignores the tap.
        m_deleteBtn->addAction(kit::ControlEvent::TouchUpInside, [this] {
            if (onDelete) onDelete();
        });
    }
    std::function<void()> onDelete;
    kit::ImageView* imageView() const { return m_imageView; }
    kit::Button* deleteBtn() const { return m_deleteBtn; }
    // Sets the image and all three hidden flags on each call, because a reused cell still carries
    // the state of its previous item. An empty optional clears the old picture and leaves just the
    // add icon.
    void show(const std::optional<QImage>& picture) {
        m_imageView->setImage(picture ? kit::Image::fromImage(*picture) : kit::Image());
        m_imageView->setHidden(!picture);
        m_deleteBtn->setHidden(!picture);
        m_addImageView->setHidden(bool(picture));
    }
    // Renders the cell as it looks now into a still picture, so the copy does not follow later
    // changes to the cell. Passing the device pixel ratio keeps the picture at the cell's size in
    // points on dense screens.
    kit::View* snapshotView() override {
        auto* container = new kit::View;
        auto* picture = new kit::ImageView(kit::Image::fromImage(grab().toImage(), devicePixelRatioF()));
        container->addSubview(picture);
        container->setFrame(QRectF(QPointF(), bounds().size()));
        picture->setFrame(QRectF(QPointF(), bounds().size()));
        return container;
    }
    void layoutSubviews() override {
        kit::CollectionViewCell::layoutSubviews();
        const QRectF b = contentView()->bounds();
        const double inset = scaledToWidth(kFeedbackSelect.cellAddInset), side = scaledToWidth(kFeedbackSelect.deleteSide), gap = scaledToWidth(kFeedbackSelect.deleteInset);
        m_addImageView->setFrame(b.adjusted(inset, inset, -inset, -inset));
        m_imageView->setFrame(b);
        // Measured from the right edge: in a cell 73 wide with a gap of 4 and a side of 16, the
        // button starts at 73 - 4 - 16 = 53.
        m_deleteBtn->setFrame(QRectF(b.width() - gap - side, gap, side, side));
    }

private:
    kit::ImageView* m_addImageView;
    kit::ImageView* m_imageView;
    kit::Button* m_deleteBtn;
};

} // namespace

BVFeedbackAddView::BVFeedbackAddView(QWidget* parent)
    : kit::Button(parent), m_topImageView(new kit::ImageView(kit::Image::named(QStringLiteral("fb_add")))), m_topLabel(areaLabel(0.8)), m_tipsLabel(areaLabel(0.4)) {
    styleCard(this);
    m_topImageView->setBackgroundColor(Qt::transparent);
    m_topLabel->setText(sys::localized(QStringLiteral("上传图片(选填)")));
    m_tipsLabel->setText(counterText(0));
    // The icon and labels give up touches so that a tap on them reaches the button itself.
    for (kit::View* v : std::initializer_list<kit::View*>{m_topImageView, m_topLabel, m_tipsLabel}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
}

void BVFeedbackAddView::layoutSubviews() {
    kit::Button::layoutSubviews();
    const auto& st = kFeedbackSelect;
    // Fonts come first, because the intrinsic sizes measured below depend on them.
    m_topLabel->setFont(appFont(scaledToWidth(st.addTitleFont)));
    m_tipsLabel->setFont(appFont(scaledToWidth(st.counterFont)));
    const double width = bounds().width(), icon = scaledToWidth(st.addIconSide);
    const double top = scaledToWidth(isIPad() ? st.addIconTopTablet : st.addIconTop);
    m_topImageView->setFrame(QRectF((width - icon) / 2, top, icon, icon));
    const QSizeF title = m_topLabel->intrinsicContentSize();
    // The title starts right at the icon's bottom edge; just the count below it gets an extra gap.
    m_topLabel->setFrame(QRectF((width - title.width()) / 2, top + icon, title.width(), title.height()));
    const QSizeF tips = m_tipsLabel->intrinsicContentSize();
    m_tipsLabel->setFrame(QRectF((width - tips.width()) / 2, top + icon + title.height() + scaledToWidth(st.counterGap), tips.width(), tips.height()));
}

// Data source and delegate of the grid. It keeps no pictures of its own but reads the area's lists
// on each call, so indexes are valid only for the current contents. The area owns it and sets the
// back pointer before the collection view can call it.
struct BVFeedbackSelectView::Grid : LxGridViewDataSource, LxGridViewDelegateFlowLayout {
    BVFeedbackSelectView* area = nullptr;

    int photoCount() const { return int(area->selectedPhotos.value().size()); }
    int numberOfItems(kit::CollectionView*, int) override { return area->selectCount(); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The cast holds because this identifier is registered with this one cell class.
        auto* cell = static_cast<BVAssetsPickersViewCell*>(view->dequeueReusableCell(kPickerCellId, path));
        const QList<QImage> photos = area->selectedPhotos.value();
        // Items below the picture count are pictures; the one item at the count is the add cell.
        // With two pictures, items 0 and 1 show them and item 2 is the add cell.
        cell->show(path.item() < photos.size() ? std::optional(photos.at(path.item())) : std::nullopt);
        cell->deleteBtn()->setTag(path.item());
        // The handler stays in a cell that may be kept for reuse, so it holds the area weakly.
        QPointer<BVFeedbackSelectView> weak(area);
        kit::Button* button = cell->deleteBtn();
        cell->onDelete = [weak, button] {
            if (weak) weak->deletePhoto(button->tag());
        };
        return cell;
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override {
        // The same split as in cellForItem: a tap past the last picture opens the picker, any
        // other opens the gallery.
        if (path.item() >= photoCount()) area->addButtonAction();
        else area->previewPhoto(path.item());
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        const double side = BVFeedbackSelectView::itemSide(screenWidth());
        return QSizeF(side, side);
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kFeedbackSelect.rowGap) - 1; }
    // The four cells of a full row are spread over the width; fewer keep the same places.
    std::optional<double> minimumInteritemSpacing(kit::CollectionView* view, kit::CollectionViewLayout*, int) override {
        // With a grid 335 wide, insets of 12 and cells of 73.25, 335 - 24 - 293 leaves 18, which
        // is 6 for each of the three gaps. Rounding down to hundredths keeps a full row from
        // adding up to more than the width and wrapping its fourth cell; a grid too narrow for
        // four gives 0, not a negative gap.
        const double free = view->bounds().width() - 2 * scaledToWidth(kFeedbackSelect.gridInset) - maxCount * BVFeedbackSelectView::itemSide(screenWidth());
        return std::max(0.0, std::floor(free / (maxCount - 1) * 100) / 100);
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const double inset = scaledToWidth(kFeedbackSelect.gridInset);
        return kit::Insets{inset, inset, 0, inset};
    }
    // The add cell can neither be dragged nor, by the next check, be a drop target, so it stays
    // last and picture indexes run from 0 without a hole.
    bool canMoveItem(kit::CollectionView*, kit::IndexPath path) override { return path.item() < photoCount(); }
    bool itemAtCanMoveTo(kit::CollectionView*, kit::IndexPath from, kit::IndexPath to) override {
        return from.item() < photoCount() && to.item() < photoCount();
    }
    void moveItem(kit::CollectionView*, kit::IndexPath from, kit::IndexPath to) override { area->movePhoto(from.item(), to.item()); }
    // Nothing to do at the stages of a drag: the new order is taken over in moveItem.
    void dragWillBegin(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) override {}
    void dragDidBegin(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) override {}
    void dragWillEnd(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) override {}
    void dragDidEnd(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath) override {}
};

BVFeedbackSelectView::BVFeedbackSelectView(QWidget* parent)
    : kit::View(parent), m_bottomLabel(areaLabel(0.4)), m_addButton(new BVFeedbackAddView), m_grid(std::make_unique<Grid>()) {
    // The back pointer must be set before the grid is handed to the collection view, as the
    // adapter's methods use it without a check.
    m_grid->area = this;
    styleCard(this);
    m_showCollectionView = new kit::CollectionView(std::make_unique<LxGridViewFlowLayout>());
    m_showCollectionView->setBackgroundColor(Qt::transparent);
    m_showCollectionView->registerCell<BVAssetsPickersViewCell>(kPickerCellId);
    m_showCollectionView->setDataSource(m_grid.get());
    m_showCollectionView->setCollectionDelegate(m_grid.get());
    m_bottomLabel->setNumberOfLines(0);
    m_bottomLabel->setText(counterText(0));
    addSubview(m_showCollectionView);
    addSubview(m_bottomLabel);
    // Added last so that it lies over the grid and the counter, which fill the same area.
    addSubview(m_addButton);
    QPointer<BVFeedbackSelectView> self(this);
    m_addButton->addAction(kit::ControlEvent::TouchUpInside, [self] {
        if (self) self->addButtonAction();
    });
}

BVFeedbackSelectView::~BVFeedbackSelectView() {
    // The adapter is a member and goes when this body ends, while the collection view, a child
    // widget, is destroyed later by the base class. Detaching it here keeps it from calling a dead
    // adapter in between.
    m_showCollectionView->setDataSource(nullptr);
    m_showCollectionView->setCollectionDelegate(nullptr);
    qDebug().noquote() << "释放了";
}

// A quarter of the width left after the unscaled inset: at 375 this is (375 - 82) * 0.25 = 73.25.
// The form uses the same value to size the area's height, so a change here moves both.
double BVFeedbackSelectView::itemSide(double width) { return (width - kGridItemWidthInset) * 0.25; }

int BVFeedbackSelectView::selectCount() const {
    const int photos = int(selectedPhotos.value().size());
    // No pictures give 1 cell, three give 4, and four also give 4, since the add cell drops out
    // when the area is full.
    return photos < maxCount ? photos + 1 : photos;
}

void BVFeedbackSelectView::addPhoto(const QImage& image, const QString& path) {
    QList<QImage> photos = selectedPhotos.value();
    // A null image is refused as well, and before either list is touched, so the two lists stay
    // the same length.
    if (photos.size() >= maxCount || image.isNull()) return;
    photos.append(image);
    // The path goes in before the pictures are emitted, so a subscriber that reads
    // selectedAssets() in response finds both lists matching.
    m_selectedAssets.append(path);
    selectedPhotos.accept(photos);
    reload();
}

void BVFeedbackSelectView::deletePhoto(int index) {
    QList<QImage> photos = selectedPhotos.value();
    // The bounds check also protects the path list, which is cut at the same index.
    if (index < 0 || index >= photos.size()) return;
    photos.removeAt(index);
    m_selectedAssets.removeAt(index);
    selectedPhotos.accept(photos);
    reload();
}

void BVFeedbackSelectView::movePhoto(int from, int to) {
    QList<QImage> photos = selectedPhotos.value();
    if (from < 0 || to < 0 || from >= photos.size() || to >= photos.size() || from == to) return;
    // Moves one entry and shifts those between: A B C D from 0 to 2 becomes B C A D. The paths get
    // the same move, or a later picker would be given them in the wrong order. The count does not
    // change, so the upload button needs no update, and the grid is not reloaded here.
    photos.move(from, to);
    m_selectedAssets.move(from, to);
    selectedPhotos.accept(photos);
    m_bottomLabel->setText(counterText(int(photos.size())));
}

void BVFeedbackSelectView::replacePhotos(const QList<QImage>& images, const QStringList& paths) {
    QList<QImage> photos;
    QStringList assets;
    // The limit counts accepted pictures, not the ones looked at, so a null image does not use up
    // a place. Images A, null, B with paths a, x, b give A, B and a, b.
    for (qsizetype i = 0; i < images.size() && photos.size() < maxCount; ++i) {
        if (images.at(i).isNull()) continue;
        photos.append(images.at(i));
        // value() yields an empty string when there are fewer paths than images, which keeps one
        // path entry for each picture.
        assets.append(paths.value(i));
    }
    m_selectedAssets = assets;
    selectedPhotos.accept(photos);
    reload();
}

void BVFeedbackSelectView::reset() {
    m_selectedAssets.clear();
    selectedPhotos.accept({});
    reload();
}

// Must run after the new pictures are accepted, because the count, the button's visibility and the
// cells are all read back from selectedPhotos.
void BVFeedbackSelectView::reload() {
    const int count = int(selectedPhotos.value().size());
    m_bottomLabel->setText(counterText(count));
    m_addButton->setHidden(count > 0);
    m_showCollectionView->reloadData();
}

void BVFeedbackSelectView::addButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    // Presenting needs a screen; while the area is in none, the tap does nothing.
    if (!owner) return;
    QPointer<BVFeedbackSelectView> self(this);
    kit::ImagePickerController::MultipleChoice choice;
    // The limit is the full four, not the places left: the pictures already picked go in as
    // preselected, and the result replaces the whole selection instead of being appended.
    choice.limit = maxCount;
    choice.columns = maxCount;
    choice.preselected = m_selectedAssets;
    choice.tint = GlobalPicker::themeBlueColor();
    choice.onFinish = [self](const QList<QImage>& pictures, const QStringList& paths, bool originalSize) {
        qDebug().noquote() << (originalSize ? "选择的是原图" : "选择的不是原图");
        // The picker can finish after the area has been destroyed, in which case its result is
        // dropped.
        if (self) self->replacePhotos(pictures, paths);
    };
    choice.onCancel = [] { qDebug().noquote() << "Cancel"; };
    kit::ImagePickerController::presentMultiple(owner, std::move(choice));
}

void BVFeedbackSelectView::previewPhoto(int index) {
    const QList<QImage> photos = selectedPhotos.value();
    // Checked before the gallery is given the index as its starting picture.
    if (index < 0 || index >= photos.size()) return;
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    QPointer<BVFeedbackSelectView> self(this);
    kit::ImagePickerController::presentGallery(
        owner, photos, m_selectedAssets, index,
        [self](const QList<QImage>& pictures, const QStringList& paths) {
            if (self) self->replacePhotos(pictures, paths);
        },
        GlobalPicker::themeBlueColor());
}

void BVFeedbackSelectView::layoutSubviews() {
    kit::View::layoutSubviews();
    m_bottomLabel->setFont(appFont(scaledToWidth(kFeedbackSelect.counterFont)));
    const QRectF b = bounds();
    m_showCollectionView->setFrame(b);
    // Grid and upload button share the full area; reload() hides the button as soon as there is a
    // picture.
    m_addButton->setFrame(b);
    const double height = m_bottomLabel->intrinsicContentSize().height();
    m_bottomLabel->setFrame(QRectF(0, b.height() - scaledToWidth(kFeedbackSelect.counterBottom) - height, b.width(), height));
    // Cell sizes and gaps are computed from the screen width and the grid's bounds, so the layout
    // has to be asked for them again after a resize.
    m_showCollectionView->collectionViewLayout()->invalidateLayout();
}

#include "moc_BVFeedbackSelectView.cpp"
