/*
 * Runs a full-screen picture picker that works in several modes: one picture from the album,
 * several with a limit, a camera still, one given picture to confirm, or a gallery of given
 * pictures. The static present functions store the mode's state before presenting, because
 * viewDidLoad reads it to decide what to show and whether the album is read at all. Tiles lead to
 * toggleChoice or openPreview, and the ways out meet in finish, which lets just the first one
 * through and then deletes the picker. m_paths and m_tiles share their indices, as do m_badges and
 * m_veils when several may be chosen; reload rebuilds them together.
 */
#include "kit/media/ImagePickerController.h"
#include "kit/Color.h"

#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/alert/AlertController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/Camera.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/PhotoLibrary.h"

#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {

struct PickerStyle {
    static constexpr double barHeight = 44;
    static constexpr double spacing = 2;
    // The longest side a thumbnail is decoded to. reload shows it at scale 2, so 240 pixels cover
    // 120 points.
    static constexpr double thumbnailPixels = 240;
    static constexpr double previewBarHeight = 56;
    static constexpr double badgeSide = 22;       // the number of a checked tile
    static constexpr double badgeInset = 4;       // from the tile's top trailing corner
    static constexpr double choiceBarHeight = 44; // the original-size switch under the grid
    static constexpr double veilAlpha = 0.8;      // over what can no longer be checked
};

ColorPicker pickerBackground() { return {QColor(0x12, 0x14, 0x18), QColor(0xF5, 0xF5, 0xF5)}; }
ColorPicker pickerTileBackground() { return {QColor(0x28, 0x2E, 0x35), QColor(0xE6, 0xE6, 0xE6)}; }
ColorPicker pickerText() { return {QColor(0xFF, 0xFF, 0xFF), QColor(0x33, 0x33, 0x33)}; }

// Reads a picture turned as its orientation tag says; the result is null when it cannot be read.
// With a `longestSide` the reader scales while decoding, so 4000x3000 at 240 comes out as 240x180,
// while a smaller picture keeps its size. The limit is a square box, so it holds whichever way the
// tag turns the picture. When the reader cannot tell the size beforehand, the picture is read at
// full size.
QImage readPicture(const QString& path, int longestSide = 0) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (longestSide > 0) {
        const QSize size = reader.size();
        if (size.isValid() && std::max(size.width(), size.height()) > longestSide)
            reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    }
    return reader.read();
}

// The round check of a previewed picture: a filled circle with a tick (or the picture's number in
// the choice) when on, a ring when off.
Image checkPicture(bool on, const QColor& tint, int number = 0) {
    constexpr int side = 24, scale = 2;
    QImage picture(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colors::clear());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in points of the 24 point square, though the image is 48 pixels
    // wide.
    p.scale(scale, scale);
    // The margin of 2 leaves room for the ring's pen, half of whose 1.5 width falls outside the
    // circle.
    const QRectF circle(2, 2, side - 4, side - 4);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawEllipse(circle);
        if (number > 0) {
            p.setPen(colors::onPicture());
            p.setFont(systemFont(13, FontWeight::Semibold));
            p.drawText(circle, Qt::AlignCenter, QString::number(number));
        } else {
            p.setPen(QPen(colors::onPicture(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{{7.5, 12.5}, {10.5, 15.5}, {16.5, 9}});
        }
    } else {
        p.setPen(QPen(colors::onPicture(), 1.5));
        p.setBrush(colors::shade(60 / 255.0));
        p.drawEllipse(circle);
    }
    // The painter must let go of the image before the image is handed on.
    p.end();
    return Image::fromImage(picture, scale);
}

// `source` is the Chinese text and serves as the key for the translation. The title colour is
// bound under "titleColor", the same name viewDidLoad uses when it gives some of these buttons
// another colour.
Button* pickerTextButton(const QString& source) {
    auto* button = new Button(sys::localized(source));
    button->titleLabel()->setFont(systemFont(16));
    Theme::bind(button, QStringLiteral("titleColor"), [button](int theme) { button->setTitleColor(pickerText().at(theme)); });
    return button;
}

} // namespace

ImagePickerController::ImagePickerController(QObject* parent) : ViewController(parent) {
    setModalPresentationStyle(ModalPresentationStyle::FullScreen);
}

ImagePickerController::~ImagePickerController() = default;

// The picker is created without a parent and deletes itself after finish, so the returned pointer
// is good until then. Handlers and dress are set ahead of present, since viewDidLoad uses the
// dress.
ImagePickerController* ImagePickerController::presentPicker(ViewController* from, std::function<void(const QImage&, const QString&)> onPick,
                                                      std::function<void()> onCancel, const Dress& dress) {
    auto* picker = new ImagePickerController;
    picker->onPick = std::move(onPick);
    picker->onCancel = std::move(onCancel);
    picker->dress = dress;
    from->present(picker, true);
    return picker;
}

// The camera source type makes viewDidLoad take a still straight after filling the grid, and makes
// cancelling the preview leave the picker instead of going back to that grid.
ImagePickerController* ImagePickerController::presentCamera(ViewController* from, std::function<void(const QImage&, const QString&)> onPick,
                                                            std::function<void()> onCancel) {
    auto* picker = new ImagePickerController;
    picker->sourceType = SourceType::camera;
    picker->onPick = std::move(onPick);
    picker->onCancel = std::move(onCancel);
    from->present(picker, true);
    return picker;
}

// Shows one picture the caller already has. Finishing with the check off still calls `onFinish`,
// with no picture and an empty path; cancelling goes to onCancel instead, which is not set here.
ImagePickerController* ImagePickerController::presentPreview(ViewController* from, const QImage& picture, const QString& path,
                                                             PreviewFinish onFinish, const QColor& tint) {
    auto* picker = new ImagePickerController;
    picker->m_previewOnly = true;
    picker->m_onPreviewFinish = std::move(onFinish);
    picker->m_tint = tint;
    picker->m_previewPicture = picture;
    picker->m_previewPath = path;
    from->present(picker, true);
    return picker;
}

ImagePickerController* ImagePickerController::presentMultiple(ViewController* from, MultipleChoice choice) {
    auto* picker = new ImagePickerController;
    choice.limit = std::max(1, choice.limit);
    // The layout divides by the number of columns, so zero must not get through.
    choice.columns = std::max(1, choice.columns);
    picker->m_tint = choice.tint;
    picker->onCancel = choice.onCancel;
    // Only what the album still holds stays checked, at most the limit.
    for (const QString& path : std::as_const(choice.preselected))
        if (picker->m_chosen.size() < choice.limit && !picker->m_chosen.contains(path) && sys::PhotoLibrary::imagePaths().contains(path))
            picker->m_chosen.append(path);
    // Moved last, because the lines above still read from `choice`. The order of the preselected
    // paths becomes the numbering: with a limit of 2, the paths a, a, b, c give a as 1 and b as 2.
    picker->m_multiple = std::move(choice);
    from->present(picker, true);
    return picker;
}

// An empty list presents nothing and returns null, without calling `onFinish`. Otherwise all
// pictures start checked.
ImagePickerController* ImagePickerController::presentGallery(ViewController* from, const QList<QImage>& pictures, const QStringList& paths,
                                                             int index, GalleryFinish onFinish, const QColor& tint) {
    if (pictures.isEmpty()) return nullptr;
    auto* picker = new ImagePickerController;
    picker->m_previewOnly = true;
    picker->m_onGalleryFinish = std::move(onFinish);
    picker->m_tint = tint;
    picker->m_galleryPictures = pictures;
    // A missing path becomes an empty string, so the path list is as long as the picture list;
    // finishGallery indexes both with the same number.
    for (qsizetype i = 0; i < pictures.size(); ++i) picker->m_galleryPaths.append(paths.value(i));
    picker->m_galleryChecked = QList<bool>(pictures.size(), true);
    // An index of 0 or more is also what marks the gallery mode in the rest of the class. A start
    // of 9 among 4 pictures becomes 3.
    picker->m_galleryIndex = std::clamp(index, 0, int(pictures.size()) - 1);
    from->present(picker, true);
    return picker;
}

// The place of a tile's picture in the choice, counted from 1. An unchecked picture is not found,
// and -1 + 1 gives 0, the same answer as for an index out of range.
int ImagePickerController::choiceNumber(int index) const {
    if (index < 0 || index >= m_paths.size()) return 0;
    return int(m_chosen.indexOf(m_paths.at(index))) + 1;
}

// False throughout when a single picture is chosen, since no veils are made then.
bool ImagePickerController::isTileVeiled(int index) const { return index >= 0 && index < m_veils.size() && !m_veils.at(index)->isHidden(); }

bool ImagePickerController::isSourceTypeAvailable(SourceType source) {
    // Just the back camera counts, because takePhoto takes its still from that one.
    return source == SourceType::photoLibrary || Camera::isAvailable(Camera::Position::back);
}

// The index is that of the picture in m_paths; the camera tile is not counted, though it comes
// first in the grid.
Button* ImagePickerController::photoTile(int index) const { return index >= 0 && index < m_tiles.size() ? m_tiles.at(index) : nullptr; }

// Builds the views for all modes, hiding what the current one does not use, and then branches. The
// gallery and the single preview return before reload, so neither touches the album. The order
// matters at the end: m_tint has to be settled before reload colours the badges with it.
void ImagePickerController::viewDidLoad() {
    themeBackgroundColor(view(), pickerBackground());
    m_bar = new View;
    m_cancelButton = pickerTextButton(QStringLiteral("取消"));
    m_cancelButton->addAction(ControlEvent::TouchUpInside, [this] {
        finish(onCancel);
    });
    m_titleLabel = new Label(sys::localized(QStringLiteral("从手机相册选择")));
    m_titleLabel->setFont(systemFont(17, FontWeight::Semibold));
    m_titleLabel->setTextAlignment(TextAlignment::Center);
    themeTextColor(m_titleLabel, dress.barText.value_or(pickerText()));
    if (dress.barBackground) themeBackgroundColor(m_bar, *dress.barBackground);
    if (dress.barText)
        Theme::bind(m_cancelButton, QStringLiteral("titleColor"), [cancel = m_cancelButton, text = *dress.barText](int theme) {
            cancel->setTitleColor(text.at(theme));
        });
    m_bar->addSubview(m_titleLabel);
    m_bar->addSubview(m_cancelButton);
    m_grid = new ScrollView;
    m_grid->setAlwaysBounceVertical(true);
    m_deniedLabel = new Label(sys::localized(QStringLiteral("请在设置中开启相册访问权限")));
    m_deniedLabel->setNumberOfLines(0);
    m_deniedLabel->setTextAlignment(TextAlignment::Center);
    m_deniedLabel->setFont(systemFont(14));
    themeTextColor(m_deniedLabel, pickerText().withAlpha(0.6));
    m_deniedLabel->setHidden(true);
    m_preview = new View;
    m_preview->setHidden(true);
    themeBackgroundColor(m_preview, pickerBackground());
    m_previewImage = new ImageView;
    m_previewImage->setContentMode(ContentMode::ScaleAspectFit);
    m_previewCancel = pickerTextButton(QStringLiteral("取消"));
    m_previewDone = pickerTextButton(QStringLiteral("完成"));
    m_previewCancel->addAction(ControlEvent::TouchUpInside, [this] { closePreview(); });
    m_previewDone->addAction(ControlEvent::TouchUpInside, [this] {
        // The gallery is tested first, because it has m_previewOnly set as well and would
        // otherwise end as a single preview.
        if (m_galleryIndex >= 0) finishGallery();
        else m_previewOnly ? finishPreview() : pick();
    });
    m_previewCheck = new Button;
    m_previewCheck->setHitAreaInsets({-10, -10, -10, -10});
    m_previewCheck->setHidden(!m_previewOnly);
    m_previewCheck->addAction(ControlEvent::TouchUpInside, [this] {
        if (m_galleryIndex < 0) {
            setPreviewChecked(!m_previewChecked);
            return;
        }
        // The gallery keeps one flag for each picture. Showing the picture again works out its
        // number anew, as the number depends on the flags before it.
        m_galleryChecked[m_galleryIndex] = !m_galleryChecked.at(m_galleryIndex);
        showGalleryPicture(m_galleryIndex);
    });
    m_galleryPage = new Label;
    m_galleryPage->setFont(systemFont(15, FontWeight::Medium));
    m_galleryPage->setTextAlignment(TextAlignment::Center);
    themeTextColor(m_galleryPage, pickerText());
    m_galleryPage->setHidden(m_galleryIndex < 0);
    for (View* v : {static_cast<View*>(m_previewImage), static_cast<View*>(m_previewCancel), static_cast<View*>(m_previewDone),
                    static_cast<View*>(m_previewCheck), static_cast<View*>(m_galleryPage)})
        m_preview->addSubview(v);
    // Several pictures: "完成" in the bar, the original-size switch under the grid.
    m_doneButton = pickerTextButton(QStringLiteral("完成"));
    m_doneButton->setHidden(!m_multiple);
    m_doneButton->addAction(ControlEvent::TouchUpInside, [this] { finishChoice(); });
    m_bar->addSubview(m_doneButton);
    m_originalButton = pickerTextButton(QStringLiteral("原图"));
    m_originalButton->setHidden(!m_multiple);
    m_originalButton->setImage(Image::named(QStringLiteral("mg_nol")));
    m_originalButton->setTitleEdgeInsets({0, 6, 0, 0});
    m_originalButton->addAction(ControlEvent::TouchUpInside, [this] {
        m_originalSize = !m_originalSize;
        m_originalButton->setImage(Image::named(m_originalSize ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
    });
    // Later views lie over earlier ones: the bar covers the grid's top edge, and the preview,
    // added last, covers everything when it is shown.
    for (View* v : {static_cast<View*>(m_grid), static_cast<View*>(m_deniedLabel), m_bar, static_cast<View*>(m_originalButton), m_preview})
        view()->addSubview(v);
    // A gallery or single preview already got its tint from the function that presented it, so the
    // dress does not replace that one.
    if (!m_previewOnly && m_galleryIndex < 0 && dress.tint) m_tint = *dress.tint;
    if (m_galleryIndex >= 0) {
        // The pictures were chosen before; a swipe goes to the next or the previous one.
        m_previewDone->setTitleColor(m_tint);
        Theme::bind(m_previewDone, QStringLiteral("titleColor"), [done = m_previewDone, tint = m_tint](int) { done->setTitleColor(tint); });
        for (const unsigned direction : {unsigned(SwipeGestureRecognizer::Left), unsigned(SwipeGestureRecognizer::Right)}) {
            auto* swipe = new SwipeGestureRecognizer;
            swipe->direction = direction;
            swipe->addAction([this, direction](GestureRecognizer*) {
                // The next picture lies along the reading direction.
                const bool forward = (direction == SwipeGestureRecognizer::Left) != view()->isRightToLeft();
                // The index is clamped there, so a swipe beyond the first or last picture shows
                // the same one again.
                showGalleryPicture(m_galleryIndex + (forward ? 1 : -1));
            });
            m_previewImage->addGestureRecognizer(swipe);
        }
        m_previewImage->setUserInteractionEnabled(true);
        m_previewCheck->setHidden(false);
        showGalleryPicture(m_galleryIndex);
        m_preview->setHidden(false);
        return;
    }
    if (m_previewOnly || dress.tint) {
        m_previewDone->setTitleColor(m_tint);
        Theme::bind(m_previewDone, QStringLiteral("titleColor"), [done = m_previewDone, tint = m_tint](int) { done->setTitleColor(tint); });
    }
    if (m_previewOnly) {
        // No album is read: the picture was chosen before.
        setPreviewChecked(true);
        showPreview(m_previewPicture, m_previewPath);
        return;
    }
    reload();
    // Returns before the question about album access, so in this mode the user is asked for the
    // camera alone.
    if (sourceType == SourceType::camera) {
        takePhoto();
        return;
    }
    if (sys::PhotoLibrary::authorizationStatus() == sys::PhotoLibrary::Status::notDetermined) {
        // The answer may come after the picker is gone, hence the guarded pointer. Whatever the
        // answer is, the grid and the label about denied access are brought up to date.
        QPointer<ImagePickerController> weak(this);
        sys::PhotoLibrary::requestAuthorization([weak](sys::PhotoLibrary::Status) {
            if (weak) weak->reload();
        });
    }
}

// Throws away the tiles and builds them again from the album's present content, keeping the
// choice. Called when the view loads, after the answer about album access and after a photo was
// saved; before the view is loaded there is nothing to fill and it returns.
void ImagePickerController::reload() {
    if (!isViewLoaded()) return;
    for (Button* tile : std::as_const(m_tiles)) {
        tile->removeFromSuperview();
        // Deleted later, not at once, because a reload can start from a tile's own action: the
        // camera tile calls takePhoto, which reloads.
        tile->deleteLater();
    }
    m_tiles.clear();
    // Badges and veils are subviews of the tiles just removed, so dropping the pointers is enough
    // here.
    m_badges.clear();
    m_veils.clear();
    if (m_cameraTile) {
        m_cameraTile->removeFromSuperview();
        m_cameraTile->deleteLater();
        m_cameraTile = nullptr;
    }
    const bool accessible = sys::PhotoLibrary::isAccessible(sys::PhotoLibrary::authorizationStatus());
    m_paths = sys::PhotoLibrary::imagePaths();
    m_deniedLabel->setHidden(accessible);
    if (Camera::isAvailable(Camera::Position::back)) {
        // Kept out of m_tiles, so that m_tiles and m_paths go on sharing their indices.
        m_cameraTile = new Button(sys::localized(QStringLiteral("拍照")));
        m_cameraTile->titleLabel()->setFont(systemFont(14));
        themeBackgroundColor(m_cameraTile, pickerTileBackground());
        Theme::bind(m_cameraTile, QStringLiteral("titleColor"), [tile = m_cameraTile](int theme) { tile->setTitleColor(pickerText().at(theme)); });
        m_cameraTile->addAction(ControlEvent::TouchUpInside, [this] { takePhoto(); });
        m_grid->addSubview(m_cameraTile);
    }
    for (const QString& path : std::as_const(m_paths)) {
        auto* tile = new Button;
        themeBackgroundColor(tile, pickerTileBackground());
        tile->setClipsToBounds(true);
        tile->imageView()->setContentMode(ContentMode::ScaleAspectFill);
        // A picture that cannot be read still gets a tile, without which the indices of m_tiles
        // and m_paths would drift apart.
        tile->setImage(Image::fromImage(readPicture(path, int(PickerStyle::thumbnailPixels)), 2));
        // The path is captured by value, as m_paths is replaced at the next reload.
        tile->addAction(ControlEvent::TouchUpInside, [this, path] { m_multiple ? toggleChoice(path) : openPreview(path); });
        m_grid->addSubview(tile);
        m_tiles.append(tile);
        // With a single choice m_badges and m_veils stay empty; otherwise they have one entry for
        // each tile.
        if (!m_multiple) continue;
        auto* veil = new View;
        veil->setBackgroundColor(withAlpha(colors::onPicture(), PickerStyle::veilAlpha));
        // Touches have to reach the tile underneath, which decides in showChoiceMarks whether it
        // takes them.
        veil->setUserInteractionEnabled(false);
        auto* badge = new Label;
        badge->setFont(systemFont(12, FontWeight::Semibold));
        badge->setTextAlignment(TextAlignment::Center);
        badge->setTextColor(colors::onPicture());
        badge->setBackgroundColor(m_tint);
        badge->setCornerRadius(PickerStyle::badgeSide / 2);
        badge->setClipsToBounds(true);
        badge->setUserInteractionEnabled(false);
        tile->addSubview(veil);
        tile->addSubview(badge);
        m_veils.append(veil);
        m_badges.append(badge);
    }
    // A picture gone from the album leaves the choice.
    if (m_multiple) m_chosen.removeIf([this](const QString& path) { return !m_paths.contains(path); });
    // Comes after the choice was pruned, so the remaining numbers close up and a place set free
    // lifts the veils.
    showChoiceMarks();
    view()->setNeedsLayout();
}

void ImagePickerController::viewWillLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    const Insets safe = safeAreaInsets();
    const double top = safe.top;
    // Right to left, the bar's cancel and the grid's first tile sit at the right.
    const bool rtl = view()->isRightToLeft();
    // Reflects a frame written for left to right: in a width of 390, x 8 with width 64 moves to x
    // 318. The grid is as wide as the view, so the same function serves its tiles.
    const auto mirrored = [&](QRectF r) { return rtl ? QRectF(bounds.width() - r.right(), r.top(), r.width(), r.height()) : r; };
    // The bar reaches up under the status bar, as an opaque bar's fill does.
    m_bar->setFrame({0, 0, bounds.width(), top + PickerStyle::barHeight});
    m_cancelButton->setFrame(mirrored({8, top, std::max(64.0, m_cancelButton->intrinsicContentSize().width() + 16), PickerStyle::barHeight}));
    m_titleLabel->setFrame({80, top, std::max(0.0, bounds.width() - 160), PickerStyle::barHeight});
    const double gridTop = top + PickerStyle::barHeight;
    m_doneButton->setFrame(mirrored({bounds.width() - 8 - std::max(64.0, m_doneButton->intrinsicContentSize().width() + 16), 0,
                                     std::max(64.0, m_doneButton->intrinsicContentSize().width() + 16), PickerStyle::barHeight}));
    const double choiceBar = m_multiple ? PickerStyle::choiceBarHeight : 0;
    // Choosing several, the grid stops above the switch and the bottom safe area. Otherwise it
    // runs to the screen's edge, and the content size below adds the safe area so the last row can
    // be scrolled clear of it.
    const double gridBottom = bounds.height() - (m_multiple ? safe.bottom + choiceBar : 0);
    m_grid->setFrame({0, gridTop, bounds.width(), std::max(0.0, gridBottom - gridTop)});
    // Its title stands 6 past the switch's picture.
    const double originalWidth = m_originalButton->intrinsicContentSize().width() + 6 + 16;
    // At least 80 wide for a short title, but never more than half the view for a long
    // translation.
    m_originalButton->setFrame(mirrored({8, gridBottom, std::min(std::max(80.0, originalWidth), bounds.width() / 2), choiceBar}));
    const int columns = m_multiple ? m_multiple->columns : std::max(1, dress.columns);
    // Rounded down so that a row fits: a width of 375 with 4 columns gives (375 - 6) / 4 = 92.25,
    // so 92, and the spare point stays at the trailing edge.
    const double side = std::floor((bounds.width() - PickerStyle::spacing * (columns - 1)) / columns);
    int index = 0;
    // Places one tile and moves on to the next cell. With 4 columns and a side of 92, index 5 is
    // row 1, column 1, at 94, 94. The camera tile goes first and thereby shifts the pictures by
    // one cell.
    const auto place = [&](View* tile) {
        const int row = index / columns, column = index % columns;
        tile->setFrame(mirrored({column * (side + PickerStyle::spacing), row * (side + PickerStyle::spacing), side, side}));
        ++index;
    };
    if (m_cameraTile) place(m_cameraTile);
    for (Button* tile : std::as_const(m_tiles)) place(tile);
    // Rounds up, so a row that is partly filled counts: 9 tiles in 4 columns make (9 + 3) / 4 = 3
    // rows.
    const int rows = (index + columns - 1) / columns;
    m_grid->setContentSize({bounds.width(), rows * (side + PickerStyle::spacing) + (m_multiple ? 0 : safe.bottom)});
    // A tile's number at its top trailing corner, its veil over all of it.
    for (qsizetype i = 0; i < m_badges.size(); ++i) {
        const double b = PickerStyle::badgeSide, inset = PickerStyle::badgeInset;
        // In the tile's own coordinates, where `mirrored` does not apply: with a side of 92 the
        // badge starts at 92 - 4 - 22 = 66, or at 4 from right to left.
        m_badges[i]->setFrame({rtl ? inset : side - inset - b, inset, b, b});
        m_veils[i]->setFrame({0, 0, side, side});
    }
    m_deniedLabel->setFrame({24, gridTop + 40, std::max(0.0, bounds.width() - 48), 60});
    m_preview->setFrame(bounds);
    const double barTop = bounds.height() - safe.bottom - PickerStyle::previewBarHeight;
    m_previewImage->setFrame({0, top, bounds.width(), std::max(0.0, barTop - top)});
    m_previewCancel->setFrame({rtl ? bounds.width() - 104 : 8, barTop, 96, PickerStyle::previewBarHeight});
    m_previewDone->setFrame({rtl ? 8 : bounds.width() - 104, barTop, 96, PickerStyle::previewBarHeight});
    // The check sits at the top trailing corner.
    constexpr double checkSide = 24;
    const double checkX = rtl ? 16 : bounds.width() - 16 - checkSide;
    m_previewCheck->setFrame({checkX, top + (PickerStyle::barHeight - checkSide) / 2, checkSide, checkSide});
    // Fills the gap between the two buttons, each ending 8 + 96 = 104 from its edge.
    m_galleryPage->setFrame({104, barTop, std::max(0.0, bounds.width() - 208), PickerStyle::previewBarHeight});
}

// Checks or unchecks a picture. New ones go to the end, so numbers follow the order of checking,
// and unchecking one moves those after it down by one. At the limit a further path is ignored: the
// tiles are blocked by then, but a still from takePhoto arrives here too.
void ImagePickerController::toggleChoice(const QString& path) {
    if (!m_multiple) return;
    if (m_chosen.contains(path)) m_chosen.removeAll(path);
    else if (m_chosen.size() < m_multiple->limit) m_chosen.append(path);
    showChoiceMarks();
}

// Brings badges, veils and the done button in line with m_chosen. With a limit of 2 and c, then a,
// chosen, c shows 1, a shows 2 and b is veiled. Checked tiles keep taking touches when the choice
// is full, as unchecking one is the way to make room.
void ImagePickerController::showChoiceMarks() {
    if (!m_multiple) return;
    const bool full = m_chosen.size() >= m_multiple->limit;
    for (qsizetype i = 0; i < m_tiles.size() && i < m_badges.size(); ++i) {
        const int number = int(m_chosen.indexOf(m_paths.value(i))) + 1;
        m_badges[i]->setText(number > 0 ? QString::number(number) : QString());
        m_badges[i]->setHidden(number == 0);
        m_veils[i]->setHidden(number > 0 || !full);
        m_tiles[i]->setUserInteractionEnabled(number > 0 || !full);
    }
    const QString done = sys::localized(QStringLiteral("完成"));
    // The count stands behind the title, as in "完成(2)"; without a choice the title is plain and
    // the button disabled.
    m_doneButton->setTitle(m_chosen.isEmpty() ? done : QStringLiteral("%1(%2)").arg(done).arg(m_chosen.size()));
    m_doneButton->setTitleColor(m_chosen.isEmpty() ? pickerText().current().darker(150) : m_tint);
    m_doneButton->setEnabled(!m_chosen.isEmpty());
    // The done button's width follows its title, which may just have changed.
    view()->setNeedsLayout();
}

// Reads the chosen pictures at full size, since the tiles hold thumbnails, in the order they were
// checked. One that cannot be read is left out of both lists, so a picture and its path keep the
// same index; if none can be read, the handler gets empty lists.
void ImagePickerController::finishChoice() {
    if (!m_multiple || m_chosen.isEmpty()) return;
    QList<QImage> pictures;
    QStringList paths;
    for (const QString& path : std::as_const(m_chosen)) {
        const QImage picture = readPicture(path);
        if (picture.isNull()) {
            qWarning("picker: a picture of the album cannot be read");
            continue;
        }
        pictures.append(picture);
        paths.append(path);
    }
    auto handler = m_multiple->onFinish;
    // The switch changes nothing in how the pictures are read; its state is passed on for the
    // handler to act on.
    const bool original = m_originalSize;
    finish([handler, pictures, paths, original] {
        if (handler) handler(pictures, paths, original);
    });
}

// Moves the gallery to a picture and refreshes everything that depends on it: image, check, number
// and page. Also used to redraw the current picture after its check changed. Outside the gallery
// it does nothing.
void ImagePickerController::showGalleryPicture(int index) {
    if (m_galleryIndex < 0 || m_galleryPictures.isEmpty()) return;
    m_galleryIndex = std::clamp(index, 0, int(m_galleryPictures.size()) - 1);
    m_previewPicture = m_galleryPictures.at(m_galleryIndex);
    m_previewPath = m_galleryPaths.value(m_galleryIndex);
    m_previewImage->setImage(Image::fromImage(m_previewPicture));
    // The number of a checked picture counts the checked ones up to it.
    const bool on = m_galleryChecked.at(m_galleryIndex);
    // The + 1 takes in the picture itself. With the flags on, off, on, the third picture gets 2,
    // the second gets 0 and is drawn as a ring.
    const int number = on ? int(std::count(m_galleryChecked.begin(), m_galleryChecked.begin() + m_galleryIndex + 1, true)) : 0;
    m_previewChecked = on;
    m_previewCheck->setImage(checkPicture(on, m_tint, number));
    m_galleryPage->setText(QStringLiteral("%1/%2").arg(m_galleryIndex + 1).arg(m_galleryPictures.size()));
}

// Hands over the checked pictures in gallery order, with their paths. When all are unchecked the
// handler is still called, with empty lists.
void ImagePickerController::finishGallery() {
    QList<QImage> pictures;
    QStringList paths;
    for (qsizetype i = 0; i < m_galleryPictures.size(); ++i) {
        if (!m_galleryChecked.at(i)) continue;
        pictures.append(m_galleryPictures.at(i));
        paths.append(m_galleryPaths.at(i));
    }
    auto handler = m_onGalleryFinish;
    finish([handler, pictures, paths] {
        if (handler) handler(pictures, paths);
    });
}

// Reads the picture again at full size for the preview; if that fails the grid simply stays in
// front.
void ImagePickerController::openPreview(const QString& path) {
    const QImage picture = readPicture(path);
    if (picture.isNull()) {
        qWarning("picker: a picture of the album cannot be read");
        return;
    }
    showPreview(picture, path);
}

// The picture and path kept here are what pick and finishPreview later hand to their handlers.
void ImagePickerController::showPreview(const QImage& picture, const QString& path) {
    m_previewPath = path;
    m_previewPicture = picture;
    m_previewImage->setImage(Image::fromImage(m_previewPicture));
    m_preview->setHidden(false);
}

void ImagePickerController::setPreviewChecked(bool on) {
    m_previewChecked = on;
    // No number is given, so a checked single picture shows the tick.
    m_previewCheck->setImage(checkPicture(on, m_tint));
}

void ImagePickerController::finishPreview() {
    // Unchecked means no picture at all, which lets the handler tell it from a cancel, where it is
    // not called.
    const std::optional<QImage> picture = m_previewChecked && !m_previewPicture.isNull() ? std::optional<QImage>(m_previewPicture) : std::nullopt;
    const QString path = picture ? m_previewPath : QString();
    auto handler = m_onPreviewFinish;
    finish([handler, picture, path] {
        if (handler) handler(picture, path);
    });
}

// Cancels the preview. In the camera mode, the single preview and the gallery there is no grid to
// go back to, so the whole picker ends as cancelled. Over the album grid the preview is hidden and
// its picture cleared, after which pick has nothing to hand over.
void ImagePickerController::closePreview() {
    if (sourceType == SourceType::camera || m_previewOnly) {
        auto handler = onCancel;
        finish([handler] {
            if (handler) handler();
        });
        return;
    }
    m_preview->setHidden(true);
    m_previewPath.clear();
    m_previewPicture = QImage();
}

// Asks for the camera, takes a still, saves it to the album and then treats it like a picture of
// the album. Refused access leads to an alert that offers the settings; a failed still or save is
// logged and leaves the picker as it was.
void ImagePickerController::takePhoto() {
    QPointer<ImagePickerController> weak(this);
    Camera::requestAccess([weak](bool granted) {
        if (!weak) return;
        if (!granted) {
            auto* alert = new AlertController(QStringLiteral("无法使用相机"), QStringLiteral("打开相机权限提示语"));
            alert->addAction({QStringLiteral("取消"), AlertActionStyle::Cancel, {}});
            alert->addAction({QStringLiteral("设置"), AlertActionStyle::Default,
                              [] { Application::shared().openURL(QUrl(QStringLiteral("app-settings:"))); }});
            weak->present(alert, true);
            return;
        }
        const QImage still = Camera::snapshot(Camera::Position::back);
        if (still.isNull()) {
            qWarning("picker: the camera gave no picture");
            return;
        }
        QString error;
        // Saved before it is shown, because both the preview and the choice go by the path of a
        // picture in the album.
        const auto saved = sys::PhotoLibrary::save(still, &error);
        if (!saved) {
            qWarning("picker: the photo could not be saved: %s", qPrintable(error));
            return;
        }
        // Reads the album again first, so the new picture has a tile on which its number can
        // appear.
        weak->reload();
        // Choosing several, the still joins the choice while there is room.
        if (weak->m_multiple) weak->toggleChoice(*saved);
        else weak->openPreview(*saved);
    });
}

void ImagePickerController::pick() {
    if (m_previewPicture.isNull()) return;
    // Picture, path and handler are copied into the closure, so it does not depend on the picker's
    // members when it runs.
    const QImage picture = m_previewPicture;
    const QString path = m_previewPath;
    auto handler = onPick;
    finish([handler, picture, path] {
        if (handler) handler(picture, path);
    });
}

// The common end of the picker. The first call wins: a second tap while the picker is being
// dismissed finds m_finished set and calls no handler again.
void ImagePickerController::finish(std::function<void()> then) {
    if (m_finished) return;
    m_finished = true;
    QPointer<ImagePickerController> weak(this);
    auto done = [weak, then = std::move(then)] {
        if (then) then();
        // Checked after the handler ran, since the handler may itself have destroyed the picker.
        if (weak) weak->deleteLater();
    };
    // With no presenting controller there is nothing to dismiss, so the handler and the deletion
    // follow at once.
    if (presentingViewController()) dismiss(true, done);
    else done();
}

} // namespace kit

#include "moc_ImagePickerController.cpp"
