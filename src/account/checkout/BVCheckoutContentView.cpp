/*
 * Holds the shared body of the checkout card: the QR code with its save button, the pay button and
 * the voucher upload, plus helpers for buttons and tips text. The constructor creates the shared
 * views hidden; setShowSubViews() chooses the visible rows and layoutShownRows() positions them
 * through placeRow(), while placeVoucherRow() knows the constraints of the shared rows. Two pieces
 * of state drive the rest: the chosen photo, published by showSelectedPhoto(), and the code
 * picture, guarded by a load counter and a loaded flag.
 */
#include "account/checkout/BVCheckoutContentView.h"

#include "account/checkout/BVCheckoutSheets.h"
#include "account/checkout/BVCryptoCheckoutSaveViewController.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/share/BVQRCodeView.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/media/ImagePickerController.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Design lengths of the checkout card's shared parts: its buttons, the QR code and the voucher area,
// scaled to the screen width where used.
struct CheckoutContentStyle {
    double buttonFont = Design::bodyFont;
    double tipsFont = Design::captionFont;
    double uploadFont = Design::bodyFont; // the voucher tile's caption
    double uploadIconSide = 48;
    double uploadIconRaise = 24 - 8; // the icon's centre above the tile's middle: its bottom 8 under it
    double uploadCaptionGap = 10;    // the caption under the icon
    double sides = 16;               // the voucher tile and the submit button from the card's sides
    double submitGap = 12;           // the submit button under the tile
    double submitHeight = 36;
    double submitBottom = 16;
    double codeSide = 158;
    double saveHeight = 30;
};
constexpr CheckoutContentStyle kCheckoutContent;

// Unscaled: the copy button's touch area beyond its picture (top, leading, bottom, trailing), the copy
// picture in a text, the corners of the card, the tile and the photo, the photo's delete button, and
// what the save button adds to its title's width.
constexpr kit::Insets kCopyHitInsets{-10, -20, -15, -20};
// The same reach as kCopyHitInsets with the sign turned: negative insets and positive outsets both
// enlarge the touch area.
constexpr kit::Insets kCopyTapOutsets{10, 20, 15, 20};
constexpr double kCopyPictureSide = 16;
constexpr double kCheckoutCardCornerRadius = 14;
constexpr double kVoucherCornerRadius = 12;
constexpr double kDeleteSide = 20;
constexpr double kDeleteInset = 4;
constexpr double kSaveTitlePadding = 40;
// The voucher picker's grid.
constexpr int kVoucherPickerColumns = 4;

} // namespace

// Takes the Chinese source text and an unscaled radius; both the translation and the scaling
// happen here, so callers must do neither.
kit::Button* checkoutCardButton(const QString& source, double cornerRadius) {
    auto* button = new kit::Button(sys::localized(source));
    button->titleLabel()->setFont(appFont(scaledToWidth(kCheckoutContent.buttonFont), kit::FontWeight::Medium));
    button->setBackgroundColor(GlobalPicker::themeBlueColor());
    button->setTitleColor(GlobalPicker::textOnAccent());
    button->setCornerRadius(scaledToWidth(cornerRadius));
    button->setClipsToBounds(true);
    return button;
}

kit::Button* checkoutCopyButton() {
    auto* button = new kit::Button;
    button->setImage(kit::Image::named(QStringLiteral("spread_copy_lt")));
    button->setHitAreaInsets(kCopyHitInsets);
    return button;
}

kit::TextAttachment checkoutCopyAttachment(const QFont& font, std::function<void()> copy) {
    kit::TextAttachment attachment;
    attachment.image = kit::Image::named(QStringLiteral("spread_copy_lt"));
    attachment.size = QSizeF(kCopyPictureSide, kCopyPictureSide);
    attachment.alignFont = font;
    attachment.tapOutsets = kCopyTapOutsets;
    attachment.action = std::move(copy);
    return attachment;
}

kit::AttributedText checkoutTipsText(const QString& text, const QColor& base, double lineSpacing, const QList<QRegularExpression>& patterns,
                                     const QColor& highlight, const QStringList& firstWords) {
    // One flag per UTF-16 unit lets words and patterns overlap freely: a unit hit twice is still
    // marked once, and no run is cut in two.
    std::vector<bool> marked(size_t(text.size()), false);
    for (const QString& word : firstWords) {
        // Only the first occurrence of a word is marked; an empty word is skipped, since indexOf
        // would find it at 0.
        const qsizetype at = word.isEmpty() ? -1 : text.indexOf(word);
        for (qsizetype i = at; at >= 0 && i < at + word.size(); ++i) marked[size_t(i)] = true;
    }
    for (const QRegularExpression& pattern : patterns) {
        // An empty pattern would match at every position without covering a character, so it is
        // skipped along with an invalid one.
        if (!pattern.isValid() || pattern.pattern().isEmpty()) continue;
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i) marked[size_t(i)] = true;
        }
    }
    kit::TextAttributes plain;
    plain.font = appFont(scaledToWidth(kCheckoutContent.tipsFont));
    plain.color = base;
    plain.paragraph = kit::ParagraphStyle{kit::TextAlignment::Natural, lineSpacing, kit::LineBreakMode::WordWrap};
    kit::TextAttributes red = plain;
    red.color = highlight;
    kit::AttributedText out;
    qsizetype start = 0;
    // Cuts the text where the flag changes. In "Pay 50 now" with \d+ units 4 and 5 are marked,
    // giving "Pay ", "50" and " now". The loop runs to i == size() so that the last run is
    // flushed, and an empty text never enters it.
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i < text.size() && marked[size_t(i)] == marked[size_t(start)]) continue;
        out.append(text.mid(start, i - start), marked[size_t(start)] ? red : plain);
        start = i;
    }
    return out;
}

BVCryptoCheckoutContentButton::BVCryptoCheckoutContentButton(QWidget* parent) : kit::Button(parent) {
    setCornerRadius(kVoucherCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("fb_add")));
    // The icon and the caption let touches through, so a tap on either one counts as a tap on the
    // button.
    m_icon->setUserInteractionEnabled(false);
    m_tips = new kit::Label;
    m_tips->setFont(appFont(scaledToWidth(kCheckoutContent.uploadFont)));
    m_tips->setTextColor(GlobalPicker::placeholderGrey());
    m_tips->setText(sys::localized(QStringLiteral("上传凭证")));
    m_tips->setUserInteractionEnabled(false);
    addSubview(m_icon);
    addSubview(m_tips);
    m_icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        // Negative moves up: a 48 icon raised by 16 has its lower edge 24 - 16 = 8 under the
        // middle.
        make.centerY().equalToSuperview().offset(scaledToWidth(-kCheckoutContent.uploadIconRaise));
        make.width().height().equalTo(scaledToWidth(kCheckoutContent.uploadIconSide));
    });
    m_tips->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(m_icon->anchors().bottom()).offset(scaledToWidth(kCheckoutContent.uploadCaptionGap));
    });
}

BVCheckoutContentView::BVCheckoutContentView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(kCheckoutCardCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_code = new BVQRCodeView;
    m_code->setUserInteractionEnabled(true);
    // A radius of 15 is half the save button's height of 30, which makes round ends; the submit
    // button pairs 18 with 36 in the same way.
    m_save = checkoutCardButton(QStringLiteral("保存二维码"), 15);
    m_pay = checkoutCardButton(QStringLiteral("去支付"), 18);
    m_add = new BVCryptoCheckoutContentButton;
    m_showImage = new kit::ImageView;
    m_showImage->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_showImage->setClipsToBounds(true);
    m_showImage->setCornerRadius(kVoucherCornerRadius);
    m_showImage->setUserInteractionEnabled(false);  // a tap on the photo reaches the tile under it
    m_delete = new kit::Button;
    m_delete->setImage(kit::Image::named(QStringLiteral("fb_delete")));
    m_submit = checkoutCardButton(QStringLiteral("提交"), 18);
    m_submit->setBackgroundColor(GlobalPicker::accentDisabled(), kit::StateDisabled);
    m_submit->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    for (kit::View* v : std::initializer_list<kit::View*>{m_code, m_save, m_pay, m_add, m_showImage, m_delete, m_submit}) {
        addSubview(v);
        v->setHidden(true);
    }

    QPointer<BVCheckoutContentView> weak(this);
    auto* press = new kit::LongPressGestureRecognizer(m_code);
    // A long press goes on reporting states after it begins; acting on Began alone opens one sheet
    // per press.
    press->addAction([weak](kit::GestureRecognizer* g) {
        if (weak && g->state() == kit::GestureRecognizer::State::Began) weak->presentSaveSheet();
    });
    m_code->addGestureRecognizer(press);
    m_save->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->saveQRCodeImage();
    });
    m_add->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->addAction();
    });
    m_delete->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->deleteButtonAction();
    });
    // Every return to the app shows the voucher area in the pay button's place.
    m_foreground = QObject::connect(&kit::Application::shared(), &kit::Application::lifecycleEvent, this, [weak](kit::LifecycleEvent event) {
        if (weak && event == kit::LifecycleEvent::WillEnterForeground) weak->revealVoucherArea();
    });
}

BVCheckoutContentView::~BVCheckoutContentView() {
    // Cuts the link to the shared application before the members go, so a lifecycle event can't
    // reach a half-destroyed view.
    QObject::disconnect(m_foreground);
    m_bag.dispose();
}

// These belong together: the photo and the submit button are pinned to the tile and the delete
// button to the photo, so none of the three can be placed without the tile.
QList<kit::View*> BVCheckoutContentView::voucherViews() const { return QList<kit::View*>{m_add, m_showImage, m_delete, m_submit}; }

void BVCheckoutContentView::setShowSubViews(const QList<kit::View*>& rows) {
    m_showSubViews = rows;
    layoutShownRows();
}

void BVCheckoutContentView::layoutShownRows() {
    // Every subview is stripped and hidden first, so a row left out of the new list keeps no
    // constraint that could pull on the ones shown.
    for (kit::View* v : subviews()) {
        v->remakeConstraints([](kit::ConstraintMaker&) {});
        v->setHidden(true);
    }
    kit::View* previous = nullptr;
    for (kit::View* row : m_showSubViews) {
        row->setHidden(false);
        // placeRow() receives the row above, or null for the first one, and must anchor that first
        // row to something else.
        row->remakeConstraints([&](kit::ConstraintMaker& make) { placeRow(row, previous, make); });
        previous = row;
    }
    // Must follow the loop, which unhides every listed row: with no photo chosen this hides the
    // photo view and the delete button again.
    showSelectedPhoto();
    setNeedsLayout();
    emit rowsChanged();
}

// Places a shared row and leaves any other untouched. anchorGap and addHeight are unscaled design
// lengths and matter for the tile alone, as does anchor. The code and its save button get their
// size and centring here but no vertical position, which the caller has to add.
void BVCheckoutContentView::placeVoucherRow(kit::View* row, kit::View* anchor, double anchorGap, double addHeight, kit::ConstraintMaker& make) {
    const auto& st = kCheckoutContent;
    const double sides = scaledToWidth(st.sides);
    if (row == m_add) {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
        make.top().equalTo(anchor->anchors().bottom()).offset(scaledToWidth(anchorGap));
        make.height().equalTo(scaledToWidth(addHeight));
    } else if (row == m_showImage) {
        make.edges().equalTo(m_add);
    } else if (row == m_delete) {
        make.trailing().equalTo(m_showImage->anchors().trailing()).offset(-kDeleteInset);
        make.top().equalTo(m_showImage->anchors().top()).offset(kDeleteInset);
        make.width().height().equalTo(kDeleteSide);
    } else if (row == m_submit) {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
        make.top().equalTo(m_add->anchors().bottom()).offset(scaledToWidth(st.submitGap));
        make.height().equalTo(scaledToWidth(st.submitHeight));
        // Ties the last row to the card's lower edge, so the stack of rows determines the card's
        // height.
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.submitBottom));
    } else if (row == m_code) {
        make.centerX().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(st.codeSide));
    } else if (row == m_save) {
        make.centerX().equalToSuperview();
        make.height().equalTo(scaledToWidth(st.saveHeight));
        // Measures the same string in the same font as checkoutCardButton() sets, so a change of
        // either there has to be made here too.
        make.width().equalTo(QFontMetricsF(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium)).horizontalAdvance(sys::localized(QStringLiteral("保存二维码"))) + kSaveTitlePadding);
    }
}

void BVCheckoutContentView::showCode(const BVQRCode& code) {
    // Outdates any load still running, so its late picture can't replace this code; this happens
    // even when the code is null.
    ++m_codeLoad;
    if (code.isNull()) return;  // the old code stays
    m_code->setCode(code, scaledToWidth(kCheckoutContent.codeSide));
    m_codePicture = m_code->image().toImage(SnapshotKit::screenScale());
    m_codeLoaded = true;
}

// The placeholder shows until the picture came; only then may it be saved.
void BVCheckoutContentView::loadCode(const QUrl& url) {
    // Each call takes a new number. If load 1 answers after load 2 has started, 1 no longer equals
    // m_codeLoad and the answer is dropped.
    const int load = ++m_codeLoad;
    m_codeLoaded = false;
    m_code->setPicture(kit::Theme::index() == 0 ? kit::Image::named(QStringLiteral("default_circle_lt")) : kit::Image::named(QStringLiteral("default_circle")));
    // Without a usable address the placeholder stays and saving remains blocked, as it does when
    // the load yields a null image.
    if (!url.isValid() || url.scheme().isEmpty()) return;
    QPointer<BVCheckoutContentView> weak(this);
    kit::ImageLoader::shared().load(url, [weak, load](const kit::Image& image) {
        if (!weak || load != weak->m_codeLoad || image.isNull()) return;
        // A payee's code drawn as a code, on whole pixels; any other picture as it is.
        const BVQRCode code = BVQRCode::fromPicture(image.toImage(1));
        if (code.isNull()) weak->m_code->setPicture(image);
        else weak->m_code->setCode(code, scaledToWidth(kCheckoutContent.codeSide));
        // Saving uses the picture as loaded, even where the screen shows the redrawn code.
        weak->m_codePicture = image.toImage(1);
        weak->m_codeLoaded = true;
    });
}

void BVCheckoutContentView::saveQRCodeImage() {
    // Covers both the button and the sheet, as either can be used while the placeholder is
    // showing.
    if (!m_codeLoaded) return;
    BVCheckoutAlbum::saveQRCode(m_codePicture);
}

void BVCheckoutContentView::presentSaveSheet() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVCryptoCheckoutSaveViewController;
    QPointer<BVCheckoutContentView> weak(this);
    sheet->onSave = [weak] {
        if (weak) weak->saveQRCodeImage();
    };
    presentPanModal(owner, sheet);
}

// The one place that publishes the photo, so each change to m_selectedPhoto has to be followed by
// a call. Subscribers of selectImage get an empty value when none is chosen, and layoutShownRows()
// sends the current one again on each layout.
void BVCheckoutContentView::showSelectedPhoto() {
    selectImage.accept(m_selectedPhoto);
    m_showImage->setImage(m_selectedPhoto ? kit::Image::fromImage(*m_selectedPhoto) : kit::Image());
    // A photo chosen earlier stays stored while the voucher area is hidden; it is just not shown.
    const bool none = !m_selectedPhoto || !showsVoucherArea();
    m_showImage->setHidden(none);
    m_delete->setHidden(none);
}

// Without a chosen photo the picker opens for one; with one, its preview, where taking the check
// off and finishing clears the voucher.
void BVCheckoutContentView::addAction() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    QPointer<BVCheckoutContentView> weak(this);
    if (m_selectedPhoto) {
        kit::ImagePickerController::presentPreview(
            owner, *m_selectedPhoto, m_selectedAsset,
            [weak](const std::optional<QImage>& photo, const QString& path) {
                if (!weak) return;
                weak->m_selectedPhoto = photo;
                // The path is kept only together with a photo, so a cleared voucher leaves no
                // stale asset for the next preview.
                weak->m_selectedAsset = photo ? path : QString();
                weak->showSelectedPhoto();
            },
            GlobalPicker::themeBlueColor());
        return;
    }
    kit::ImagePickerController::Dress dress;
    dress.columns = kVoucherPickerColumns;
    dress.tint = GlobalPicker::themeBlueColor();
    dress.barBackground = GlobalPicker::themeCheckoutPickerBar();
    dress.barText = GlobalPicker::themeCheckoutPickerBarText();
    kit::ImagePickerController::presentPicker(
        owner,
        [weak](const QImage& photo, const QString& path) {
            if (!weak || photo.isNull()) return;
            weak->m_selectedPhoto = photo;
            weak->m_selectedAsset = path;
            weak->showSelectedPhoto();
        },
        {}, dress);
}

void BVCheckoutContentView::deleteButtonAction() {
    // Dropping both makes the next tap on the tile open the picker instead of the preview.
    m_selectedPhoto.reset();
    m_selectedAsset.clear();
    showSelectedPhoto();
}

#include "moc_BVCheckoutContentView.cpp"
