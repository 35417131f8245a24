#include "account/support/feedback/BVFeedbackHistoryCell.h"

#include "account/support/BVSupportLayout.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/photo/BVPhotoBrowser.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ContentMode.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of a past feedback's card and its thumbnails, scaled to the screen width where used.
struct FeedbackCardStyle {
    double textFont = Design::captionFont; // every text of the card
    double edge = 16;                // the inset from the card's sides and top; above and under the thumbnails
    double replyGap = 6;             // above the reply's caption and above the reply
    double lineBottom = 37;          // the hairline above the card's bottom
    double stateBottom = 10;         // the state above the card's bottom
    double arrowWidth = 11;
    double arrowHeight = 7;
    double arrowGap = 4;             // between the state and its arrow
    double tapStripHeight = 36;      // the strip at the bottom that folds the card
    double thumbnailSide = 70;
    double thumbnailGap = 6;
    double thumbnailStripHeight = 74;
};
constexpr FeedbackCardStyle kFeedbackCard;

// Unscaled: the thumbnails' and the card's corners.
constexpr double kThumbnailCornerRadius = 6;
constexpr double kHistoryCardCornerRadius = 14;

const QString kFeedbackImageCellId = QStringLiteral("ImageCell");

// A picture's address as the server wrote it, loaded only from the web: a file, resource or other
// address of this device is no picture of the feedback and stays unread (an empty address).
QUrl webPictureAddress(const QString& text) {
    const QUrl address(text, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    const bool web = address.isValid() && !address.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
    return web ? address : QUrl();
}

kit::Label* cardLabel(const kit::ColorPicker& colour, double alpha = 1) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, colour);
    label->setAlpha(alpha);
    return label;
}

// One thumbnail.
class BVFeedbackHistoryImageCell : public kit::CollectionViewCell {
public:
    explicit BVFeedbackHistoryImageCell(const QString& identifier = {}, QWidget* parent = nullptr)
        : kit::CollectionViewCell(identifier, parent), m_imageView(new kit::ImageView) {
        kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
        setClipsToBounds(true);
        setCornerRadius(kThumbnailCornerRadius);
        m_imageView->setCornerRadius(kThumbnailCornerRadius);
        m_imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
        m_imageView->setClipsToBounds(true);
        addSubview(m_imageView);
    }
    void configure(const QString& url) {
        const kit::Image placeholder = kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
        // No address also ends the load a reused thumbnail had under way.
        m_imageView->setImageUrl(webPictureAddress(url), placeholder);
    }
    void layoutSubviews() override {
        kit::CollectionViewCell::layoutSubviews();
        m_imageView->setFrame(bounds());
    }

private:
    kit::ImageView* m_imageView;
};

} // namespace

BVFeedbackHistoryCell::BVFeedbackHistoryCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_contentLabel(cardLabel(GlobalPicker::themeTextSoft())),
      m_deLabel(new kit::Label), m_revertLabel(new kit::Label), m_lineView(new kit::View),
      m_stateLabel(cardLabel(GlobalPicker::themeTextPrimary(), 0.6)), m_stateImageView(new kit::ImageView),
      m_timeLabel(cardLabel(GlobalPicker::themeTextPrimary(), 0.8)), m_tapView(new kit::View) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kHistoryCardCornerRadius);
    // The card's colour is the content view's: it draws the rounded corners itself, as a
    // view's rounded clip holds only its own drawing.
    contentView()->setCornerRadius(kHistoryCardCornerRadius);
    contentView()->setClipsToBounds(true);
    m_contentLabel->setNumberOfLines(0);
    m_deLabel->setTextColor(GlobalPicker::themeBlueColor());
    m_deLabel->setText(sys::localized(QStringLiteral("系统回复")) + QStringLiteral(": "));
    m_revertLabel->setNumberOfLines(0);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    m_tapView->setBackgroundColor(Qt::transparent);
    for (kit::View* v : std::initializer_list<kit::View*>{m_contentLabel, m_deLabel, m_revertLabel, m_lineView, m_stateLabel, m_stateImageView,
                                                          m_timeLabel, m_tapView})
        contentView()->addSubview(v);
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<BVFeedbackHistoryCell> self(this);
    tap->addAction([self](kit::GestureRecognizer* recognizer) {
        if (self && recognizer->state() == kit::GestureRecognizer::State::Ended) self->tapGestAction();
    });
    m_tapView->addGestureRecognizer(tap);
}

BVFeedbackHistoryCell::~BVFeedbackHistoryCell() = default;

void BVFeedbackHistoryCell::configure(const BVFeedbackHistoryModel& model) {
    m_contentLabel->setText(model.content);
    if (!model.reply.isEmpty()) {
        m_revertLabel->setText(model.reply);
        kit::themeTextColor(m_revertLabel, GlobalPicker::themeTextSoft());
    } else {
        m_revertLabel->setText(sys::localized(QStringLiteral("待处理")));
        kit::themeTextColor(m_revertLabel, {GlobalPicker::supportPendingRed(), GlobalPicker::supportPendingRed()});
    }
    m_timeLabel->setText(timestampDateTimeText(model.addtime));
    m_deLabel->setHidden(!model.isOn);
    m_revertLabel->setHidden(!model.isOn);
    m_stateLabel->setText(sys::localized(model.isOn ? QStringLiteral("收起") : QStringLiteral("展开")));
    m_stateImageView->setImage(kit::Image::named(model.isOn ? QStringLiteral("fb_arrow_up") : QStringLiteral("fb_arrow_down")));
    setNeedsLayout();
}

void BVFeedbackHistoryCell::tapGestAction() {
    if (delegate) delegate->didTapToggle(tag);
}

double BVFeedbackHistoryCell::replyTop(double contentBottom) const { return contentBottom + scaledToWidth(kFeedbackCard.replyGap); }

void BVFeedbackHistoryCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const auto& st = kFeedbackCard;
    m_contentLabel->setFont(appFont(scaledToWidth(st.textFont), kit::FontWeight::Medium));
    m_deLabel->setFont(appFont(scaledToWidth(st.textFont)));
    m_revertLabel->setFont(appFont(scaledToWidth(st.textFont), kit::FontWeight::Medium));
    m_stateLabel->setFont(appFont(scaledToWidth(st.textFont)));
    m_timeLabel->setFont(appFont(scaledToWidth(st.textFont)));
    const QRectF b = contentView()->bounds();
    const double w = b.width(), edge = scaledToWidth(st.edge), textWidth = std::max(0.0, w - 2 * edge);
    const double contentHeight = wrappedTextHeight(m_contentLabel->text(), m_contentLabel->font(), textWidth);
    m_contentLabel->setFrame(BVSupportLayout::leading(w, edge, edge, textWidth, contentHeight));
    const double deTop = replyTop(edge + contentHeight);
    const QSizeF de = m_deLabel->intrinsicContentSize();
    m_deLabel->setFrame(BVSupportLayout::leading(w, edge, deTop, std::min(de.width(), textWidth), de.height()));
    const double replyHeight = wrappedTextHeight(m_revertLabel->text(), m_revertLabel->font(), textWidth);
    m_revertLabel->setFrame(BVSupportLayout::leading(w, edge, deTop + de.height() + scaledToWidth(st.replyGap), textWidth, replyHeight));
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    m_lineView->setFrame(BVSupportLayout::leading(w, edge, b.height() - scaledToWidth(st.lineBottom) - hairline, textWidth, hairline));
    const QSizeF state = m_stateLabel->intrinsicContentSize();
    const double stateTop = b.height() - scaledToWidth(st.stateBottom) - state.height();
    m_stateLabel->setFrame(BVSupportLayout::leading(w, edge, stateTop, state.width(), state.height()));
    const double arrowWidth = scaledToWidth(st.arrowWidth), arrowHeight = scaledToWidth(st.arrowHeight);
    m_stateImageView->setFrame(BVSupportLayout::leading(w, edge + state.width() + scaledToWidth(st.arrowGap), stateTop + (state.height() - arrowHeight) / 2, arrowWidth, arrowHeight));
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    m_timeLabel->setFrame(BVSupportLayout::leading(w, w - edge - time.width(), stateTop + (state.height() - time.height()) / 2, time.width(), time.height()));
    const double strip = scaledToWidth(st.tapStripHeight);
    m_tapView->setFrame(QRectF(0, b.height() - strip, w, strip));
    m_tapView->raise();
}

struct BVFeedbackHistoryInImageCell::Strip : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVFeedbackHistoryInImageCell* card = nullptr;
    int numberOfItems(kit::CollectionView*, int) override { return int(card->m_urls.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVFeedbackHistoryImageCell*>(view->dequeueReusableCell(kFeedbackImageCellId, path));
        cell->configure(card->m_urls.value(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        return QSizeF(scaledToWidth(kFeedbackCard.thumbnailSide), scaledToWidth(kFeedbackCard.thumbnailSide));
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kFeedbackCard.thumbnailGap); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kFeedbackCard.thumbnailGap); }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return kit::Insets{}; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { card->openPicture(path.item()); }
};

BVFeedbackHistoryInImageCell::BVFeedbackHistoryInImageCell(const QString& reuseIdentifier, QWidget* parent)
    : BVFeedbackHistoryCell(reuseIdentifier, parent), m_strip(std::make_unique<Strip>()) {
    m_strip->card = this;
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setScrollDirection(kit::CollectionScrollDirection::Horizontal);
    m_showCollectionView = new kit::CollectionView(std::move(layout));
    m_showCollectionView->setBackgroundColor(Qt::transparent);
    m_showCollectionView->registerCell<BVFeedbackHistoryImageCell>(kFeedbackImageCellId);
    m_showCollectionView->setDataSource(m_strip.get());
    m_showCollectionView->setCollectionDelegate(m_strip.get());
    contentView()->addSubview(m_showCollectionView);
}

BVFeedbackHistoryInImageCell::~BVFeedbackHistoryInImageCell() {
    m_showCollectionView->setDataSource(nullptr);
    m_showCollectionView->setCollectionDelegate(nullptr);
}

void BVFeedbackHistoryInImageCell::configure(const BVFeedbackHistoryModel& model) {
    BVFeedbackHistoryCell::configure(model);
    m_showCollectionView->setHidden(!model.isOn);
    m_urls = model.images;
    m_showCollectionView->reloadData();
}

void BVFeedbackHistoryInImageCell::openPicture(int index) {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    QList<QUrl> photos;
    for (const QString& url : m_urls) photos.append(webPictureAddress(url));
    BVPhotoBrowser::present(owner, photos, index);
}

double BVFeedbackHistoryInImageCell::replyTop(double contentBottom) const {
    return contentBottom + scaledToWidth(kFeedbackCard.edge) + scaledToWidth(kFeedbackCard.thumbnailStripHeight) + scaledToWidth(kFeedbackCard.edge);
}

void BVFeedbackHistoryInImageCell::layoutSubviews() {
    BVFeedbackHistoryCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const double edge = scaledToWidth(kFeedbackCard.edge);
    const double top = contentLabel()->frame().bottom() + edge;
    m_showCollectionView->setFrame(QRectF(edge, top, std::max(0.0, b.width() - 2 * edge), scaledToWidth(kFeedbackCard.thumbnailStripHeight)));
    m_showCollectionView->collectionViewLayout()->invalidateLayout();
}

#include "moc_BVFeedbackHistoryCell.cpp"
