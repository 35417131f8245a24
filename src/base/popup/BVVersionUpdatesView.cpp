/*
 * Shows an update card over the whole view and fills it from a view model. Construction builds and
 * styles the subviews, then hands the update button's tap to the view model's transform and
 * subscribes to what comes back. Each new value writes a label or switches the close button; new
 * text also asks for a layout, in which layoutSubviews works out all frames again from the bounds,
 * the fonts and the text. The subscriptions are kept in m_bag, a member, so they are held no
 * longer than the view itself.
 */
#include "base/popup/BVVersionUpdatesView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "foundation/settings/BVVersionUpdatesViewModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Design lengths of the card's frame (scaled to the screen width when used); the tablet has its own.
struct VersionCardMetrics {
    double width;          // 0: the window's width less `sideMargin` on each side
    double sideMargin;
    double height;
    double cornerRadius;
    double imageOverhang;  // how far the header picture reaches above the card
};
// The phone card has no width of its own: at a scale of 1, a view 400 wide gives 400 - 2 x 40 =
// 320. The tablet card is always 360 (scaled), so its side margin of 0 is not read.
constexpr VersionCardMetrics kVersionPhoneCard{0, 40, 320, 16, 33};
constexpr VersionCardMetrics kVersionTabletCard{360, 0, 420, 18, 37};

// Design lengths of the card's content, the same on both, scaled to the screen width when used.
struct VersionUpdatesStyle {
    double centreLift = 20;         // the card above the window's centre
    double inset = 16;              // the texts and the button from the card's edges
    double titleTop = 20;
    double titleFont = Design::titleFont;
    double versionGap = 6;          // the version under the title
    double versionFont = Design::bodyFont;
    double notesGap = 6;            // the notes under the header picture
    double notesFont = Design::captionFont;
    double buttonHeight = 40;
    double buttonExtraWidth = 120;  // added to the button's title width
    double buttonCornerRadius = 20;
    double buttonFont = Design::bodyFont;
    double closeSide = 24;
    double closeGap = 38;           // the close button under the card
};
constexpr VersionUpdatesStyle kVersionUpdates{};

// The header picture's height for its width.
constexpr double kVersionImageAspect = 0.36728395;

const VersionCardMetrics& versionCard() { return isIPad() ? kVersionTabletCard : kVersionPhoneCard; }

} // namespace

BVVersionUpdatesView::BVVersionUpdatesView(std::shared_ptr<BVVersionUpdatesViewModel> viewModel, QWidget* parent)
    : kit::View(parent),
      m_bgCoverView(new kit::View),
      m_topImageView(new kit::ImageView),
      m_topImageOverhang(new kit::View),
      m_topImageOverhangImage(new kit::ImageView),
      m_titleLabel(new kit::Label),
      m_versionNumberLabel(new kit::Label),
      m_updateButton(new kit::Button),
      m_bgScrollView(new kit::ScrollView),
      m_contentLabel(new kit::Label),
      m_closeButton(new kit::Button),
      m_viewModel(viewModel ? std::move(viewModel) : std::make_shared<BVVersionUpdatesViewModel>()) {
    // The initialiser list has already created the subviews, so a value that arrives while
    // bindViewModel subscribes has a label or button to go to.
    setupUI();
    bindViewModel();
}

BVVersionUpdatesView::~BVVersionUpdatesView() = default;

void BVVersionUpdatesView::setupUI() {
    // The dimmed backdrop takes the taps that miss the card, so that they reach nothing below.
    setBackgroundColor(GlobalPicker::backdropDim());
    setUserInteractionEnabled(true);
    addSubview(m_bgCoverView);
    m_bgCoverView->setCornerRadius(scaledToWidth(versionCard().cornerRadius));
    m_bgCoverView->setClipsToBounds(false);
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());

    const bool mirrored = isInterfaceRightToLeft();
    // Index 0 takes one picture and any other index the second. Both image views are set in the
    // same callback, so the strip above the card and the part on the card cannot show different
    // pictures. The reading direction is read once, at setup, and kept in the callback.
    kit::Theme::bind(m_topImageView, QStringLiteral("versionImage"), [this, mirrored](int index) {
        const kit::Image image = kit::Image::named(index == 0 ? QStringLiteral("version_updates_lt")
                                                              : QStringLiteral("version_updates"));
        m_topImageView->setImage(mirrored ? image.horizontallyFlipped() : image);
        // Takes the image just set, already flipped where needed, so that the two halves match.
        m_topImageOverhangImage->setImage(m_topImageView->image());
    });
    m_topImageView->setContentMode(kit::ContentMode::ScaleToFill);
    m_bgCoverView->addSubview(m_topImageView);
    m_topImageOverhangImage->setContentMode(kit::ContentMode::ScaleToFill);
    m_topImageOverhang->setBackgroundColor(Qt::transparent);
    m_topImageOverhang->setClipsToBounds(true);
    // The strip only draws; it takes no touches itself.
    m_topImageOverhang->setUserInteractionEnabled(false);
    m_topImageOverhang->addSubview(m_topImageOverhangImage);
    addSubview(m_topImageOverhang);

    m_titleLabel->setText(sys::localized(QStringLiteral("版本更新")));
    m_titleLabel->setFont(appFont(scaledToWidth(kVersionUpdates.titleFont), kit::FontWeight::Medium));
    m_titleLabel->setNumberOfLines(1);
    // The title gets only half the card's width, so a long translation shrinks to fit its single
    // line.
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_versionNumberLabel->setFont(appFont(scaledToWidth(kVersionUpdates.versionFont), kit::FontWeight::Medium));
    m_contentLabel->setFont(appFont(scaledToWidth(kVersionUpdates.notesFont)));
    m_contentLabel->setNumberOfLines(0);
    for (kit::Label* label : {m_titleLabel, m_versionNumberLabel, m_contentLabel}) kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    m_bgCoverView->addSubview(m_titleLabel);
    m_bgCoverView->addSubview(m_versionNumberLabel);

    m_updateButton->setTitle(sys::localized(QStringLiteral("立即升级")));
    m_updateButton->setTitleColor(GlobalPicker::textOnAccent());
    m_updateButton->titleLabel()->setFont(appFont(scaledToWidth(kVersionUpdates.buttonFont), kit::FontWeight::Medium));
    m_updateButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_updateButton->setCornerRadius(scaledToWidth(kVersionUpdates.buttonCornerRadius));
    m_bgCoverView->addSubview(m_updateButton);

    m_bgScrollView->setShowsVerticalScrollIndicator(false);
    m_bgScrollView->setBounces(false);
    // layoutSubviews gives the scroll view its exact place, so no automatic inset may push the
    // notes down.
    m_bgScrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_bgScrollView->addSubview(m_contentLabel);
    m_bgCoverView->addSubview(m_bgScrollView);

    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("advert_close")));
    addSubview(m_closeButton);
    subscribeFor(this, m_closeButton->tap(), [](BVVersionUpdatesView& view) { view.closeButtonAction(); }).disposed(m_bag);
}

void BVVersionUpdatesView::bindViewModel() {
    // The update button has no handler in this class: its taps are the input of transform, and the
    // view model decides what follows.
    const auto output = m_viewModel->transform({m_updateButton->tap()});
    subscribeFor(this, output.version, [](BVVersionUpdatesView& view, const QString& text) {
        view.m_versionNumberLabel->setText(text);
        view.setNeedsLayout();
    }).disposed(m_bag);
    subscribeFor(this, output.updateContent, [](BVVersionUpdatesView& view, const QString& text) {
        view.m_contentLabel->setText(text);
        // The notes' height is measured in layoutSubviews. Without this request the label and the
        // scroll range would keep the size of the previous text.
        view.setNeedsLayout();
    }).disposed(m_bag);
    // Works both ways: a later false brings the close button back.
    subscribeFor(this, output.isCoerce, [](BVVersionUpdatesView& view, bool forced) { view.m_closeButton->setHidden(forced); }).disposed(m_bag);
}

void BVVersionUpdatesView::closeButtonAction() {
    // closeAction is a member read after the removal, so the view has to outlive this call. An
    // empty closeAction is allowed.
    removeFromSuperview();
    if (closeAction) closeAction();
}

void BVVersionUpdatesView::layoutSubviews() {
    const QRectF b = bounds();
    const VersionCardMetrics& m = versionCard();
    const double w = m.width > 0 ? scaledToWidth(m.width) : b.width() - 2 * scaledToWidth(m.sideMargin);
    const double h = scaledToWidth(m.height);
    // The card is centred and then lifted by 20. At a scale of 1, a phone view of 400 x 800 gives
    // a card at x = 200 - 160 = 40 and y = 400 - 20 - 160 = 220, which ends at 540.
    const QRectF cardRect(b.center().x() - w / 2, b.center().y() - scaledToWidth(kVersionUpdates.centreLift) - h / 2, w, h);
    m_bgCoverView->setFrame(cardRect);

    const double pad = scaledToWidth(kVersionUpdates.inset);
    // In the card's coordinates, so the negative y reaches above its top edge. With w = 320 the
    // picture runs from -33 to about 84.5.
    const QRectF image(0, -scaledToWidth(m.imageOverhang), w, w * kVersionImageAspect);
    m_topImageView->setFrame(image);
    // In this view's coordinates, since the strip is the card's sibling: with the card at 220 it
    // covers 187 to 220 and ends exactly at the card's top.
    m_topImageOverhang->setFrame(QRectF(cardRect.x(), cardRect.y() + image.y(), w, -image.y()));
    // The strip holds the picture at its full size and clips it to the top 33. Both copies have
    // the same size and start at the same height in the window, so they join without a step.
    m_topImageOverhangImage->setFrame(QRectF(0, 0, w, image.height()));
    const double titleHeight = QFontMetricsF(m_titleLabel->font()).height();
    // Half the card wide from its leading edge: the right one in a right-to-left language.
    kit::LeadingPlacer{w, m_bgCoverView->isRightToLeft()}(m_titleLabel, pad, scaledToWidth(kVersionUpdates.titleTop), w / 2, titleHeight);
    // The height comes from the font and not from the text, so the row keeps its size while the
    // version is still empty.
    const double versionHeight = QFontMetricsF(m_versionNumberLabel->font()).height();
    m_versionNumberLabel->setFrame(
        QRectF(pad, m_titleLabel->frame().bottom() + scaledToWidth(kVersionUpdates.versionGap), w - 2 * pad, versionHeight));

    // Rounded up so that a fraction of a unit cannot cut the title. A title 60.3 wide counts as
    // 61, and the button becomes 61 + 120 = 181 wide at a scale of 1.
    const double titleWidth = std::ceil(QFontMetricsF(m_updateButton->titleLabel()->font())
                                            .horizontalAdvance(m_updateButton->currentTitle()));
    const double buttonW = titleWidth + scaledToWidth(kVersionUpdates.buttonExtraWidth), buttonH = scaledToWidth(kVersionUpdates.buttonHeight);
    m_updateButton->setFrame(QRectF((w - buttonW) / 2, h - pad - buttonH, buttonW, buttonH));

    const double notesTop = image.bottom() + scaledToWidth(kVersionUpdates.notesGap);
    // The notes fill what is left between picture and button, so the button's frame must be set
    // first. On the 320 card the button starts at 320 - 16 - 40 = 264, and the notes run from
    // about 90.5 to 248. The lower bound of 0 prevents a negative height.
    const QRectF notes(pad, notesTop, w - 2 * pad, std::max(0.0, m_updateButton->frame().top() - pad - notesTop));
    m_bgScrollView->setFrame(notes);
    // The huge height stands for no limit, so this is the full height of the text wrapped at the
    // notes' width. Text 300 high in a frame of about 157 scrolls; text shorter than the frame
    // does not.
    const double textHeight = m_contentLabel->sizeThatFits(QSizeF(notes.width(), 1e6)).height();
    m_contentLabel->setFrame(QRectF(0, 0, notes.width(), textHeight));
    // The content is exactly as wide as the frame, so the notes scroll only vertically.
    m_bgScrollView->setContentSize(QSizeF(notes.width(), textHeight));

    const double side = scaledToWidth(kVersionUpdates.closeSide);
    // The close button belongs to this view and not to the card, so it is placed from cardRect: a
    // card that ends at 540 puts it at 578.
    m_closeButton->setFrame(QRectF(b.center().x() - side / 2, cardRect.bottom() + scaledToWidth(kVersionUpdates.closeGap), side, side));
}

#include "moc_BVVersionUpdatesView.cpp"
