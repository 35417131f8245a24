#include "base/popup/BVVersionUpdatesView.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVVersionUpdatesViewModel.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the card (scaled to the screen width when used); the tablet has its own.
struct CardMetrics {
    double width;          // 0: the window's width less `sideMargin` on each side
    double sideMargin;
    double height;
    double cornerRadius;
    double imageOverhang;  // how far the header picture reaches above the card
};
constexpr CardMetrics phoneCard{0, 40, 320, 16, 33};
constexpr CardMetrics tabletCard{360, 0, 420, 18, 37};
constexpr double centreLift = 20;
constexpr double imageAspect = 0.36728395;
constexpr double inset = 16;
constexpr double buttonHeight = 40;
constexpr double buttonExtraWidth = 120;
constexpr double closeSide = 24;
constexpr double closeGap = 38;


const CardMetrics& card() { return isIPad() ? tabletCard : phoneCard; }

} // namespace

BVVersionUpdatesView::BVVersionUpdatesView(std::shared_ptr<BVVersionUpdatesViewModel> viewModel, QWidget* parent)
    : kit::View(parent),
      bgCoverView_(new kit::View),
      topImageView_(new kit::ImageView),
      titleLabel_(new kit::Label),
      versionNumberLabel_(new kit::Label),
      updateButton_(new kit::Button),
      bgScrollView_(new kit::ScrollView),
      contentLabel_(new kit::Label),
      closeButton_(new kit::Button),
      viewModel_(viewModel ? std::move(viewModel) : std::make_shared<BVVersionUpdatesViewModel>()) {
    setupUI();
    bindViewModel();
}

BVVersionUpdatesView::~BVVersionUpdatesView() = default;

void BVVersionUpdatesView::setupUI() {
    // The dimmed backdrop takes the taps that miss the card, so that they reach nothing below.
    setBackgroundColor(QColor(0, 0, 0, 153));
    setUserInteractionEnabled(true);
    addSubview(bgCoverView_);
    bgCoverView_->setCornerRadius(scaledToWidth(card().cornerRadius));
    bgCoverView_->setClipsToBounds(false);
    kit::themeBackgroundColor(bgCoverView_, kit::ColorPicker::hex({"#20222B", "#FFFFFF"}));

    const bool mirrored = isInterfaceRightToLeft();
    kit::Theme::bind(topImageView_, QStringLiteral("versionImage"), [this, mirrored](int index) {
        const kit::Image image = kit::Image::named(index == 0 ? QStringLiteral("version_updates_lt")
                                                              : QStringLiteral("version_updates"));
        topImageView_->setImage(mirrored ? image.horizontallyFlipped() : image);
    });
    topImageView_->setContentMode(kit::ContentMode::ScaleToFill);
    bgCoverView_->addSubview(topImageView_);

    titleLabel_->setText(sys::localized(QStringLiteral("版本更新")));
    titleLabel_->setFont(appFont(scaledToWidth(18), kit::FontWeight::Medium));
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    versionNumberLabel_->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    contentLabel_->setFont(appFont(scaledToWidth(12)));
    contentLabel_->setNumberOfLines(0);
    for (kit::Label* label : {titleLabel_, versionNumberLabel_, contentLabel_}) kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    bgCoverView_->addSubview(titleLabel_);
    bgCoverView_->addSubview(versionNumberLabel_);

    updateButton_->setTitle(sys::localized(QStringLiteral("立即升级")));
    updateButton_->setTitleColor(Qt::white);
    updateButton_->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    updateButton_->setBackgroundColor(rgbColor(87, 113, 249));
    updateButton_->setCornerRadius(scaledToWidth(20));
    bgCoverView_->addSubview(updateButton_);

    bgScrollView_->setShowsVerticalScrollIndicator(false);
    bgScrollView_->setBounces(false);
    bgScrollView_->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    bgScrollView_->addSubview(contentLabel_);
    bgCoverView_->addSubview(bgScrollView_);

    closeButton_->setBackgroundImage(kit::Image::named(QStringLiteral("advert_close")));
    addSubview(closeButton_);
    QPointer<BVVersionUpdatesView> self(this);
    closeButton_->tap().subscribe([self](const rx::Unit&) {
        if (self) self->closeButtonAction();
    }).disposed(bag_);
}

void BVVersionUpdatesView::bindViewModel() {
    const auto output = viewModel_->transform({updateButton_->tap()});
    QPointer<BVVersionUpdatesView> self(this);
    output.version.drive([self](const QString& text) {
        if (!self) return;
        self->versionNumberLabel_->setText(text);
        self->setNeedsLayout();
    }).disposed(bag_);
    output.updateContent.drive([self](const QString& text) {
        if (!self) return;
        self->contentLabel_->setText(text);
        self->setNeedsLayout();
    }).disposed(bag_);
    output.isCoerce.drive([self](bool forced) {
        if (self) self->closeButton_->setHidden(forced);
    }).disposed(bag_);
}

void BVVersionUpdatesView::closeButtonAction() {
    removeFromSuperview();
    if (closeAction) closeAction();
}

void BVVersionUpdatesView::layoutSubviews() {
    const QRectF b = bounds();
    const CardMetrics& m = card();
    const double w = m.width > 0 ? scaledToWidth(m.width) : b.width() - 2 * scaledToWidth(m.sideMargin);
    const double h = scaledToWidth(m.height);
    const QRectF cardRect(b.center().x() - w / 2, b.center().y() - scaledToWidth(centreLift) - h / 2, w, h);
    bgCoverView_->setFrame(cardRect);

    const double pad = scaledToWidth(inset);
    const QRectF image(0, -scaledToWidth(m.imageOverhang), w, w * imageAspect);
    topImageView_->setFrame(image);
    const double titleHeight = QFontMetricsF(titleLabel_->font()).height();
    titleLabel_->setFrame(QRectF(pad, scaledToWidth(20), w / 2, titleHeight));
    const double versionHeight = QFontMetricsF(versionNumberLabel_->font()).height();
    versionNumberLabel_->setFrame(
        QRectF(pad, titleLabel_->frame().bottom() + scaledToWidth(6), w - 2 * pad, versionHeight));

    const double titleWidth = std::ceil(QFontMetricsF(updateButton_->titleLabel()->font())
                                            .horizontalAdvance(updateButton_->currentTitle()));
    const double buttonW = titleWidth + scaledToWidth(buttonExtraWidth), buttonH = scaledToWidth(buttonHeight);
    updateButton_->setFrame(QRectF((w - buttonW) / 2, h - pad - buttonH, buttonW, buttonH));

    const double notesTop = image.bottom() + scaledToWidth(6);
    const QRectF notes(pad, notesTop, w - 2 * pad, std::max(0.0, updateButton_->frame().top() - pad - notesTop));
    bgScrollView_->setFrame(notes);
    const double textHeight = contentLabel_->sizeThatFits(QSizeF(notes.width(), 1e6)).height();
    contentLabel_->setFrame(QRectF(0, 0, notes.width(), textHeight));
    bgScrollView_->setContentSize(QSizeF(notes.width(), textHeight));

    const double side = scaledToWidth(closeSide);
    closeButton_->setFrame(QRectF(b.center().x() - side / 2, cardRect.bottom() + scaledToWidth(closeGap), side, side));
}
