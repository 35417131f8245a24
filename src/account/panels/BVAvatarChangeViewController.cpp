/*
 * Builds and runs the bottom sheet behind a user's avatar: a column of action rows above a cancel
 * button. The user feed given to the constructor keeps m_avatar current, and saving reads that
 * address at the moment of the tap. Getting a new picture is not done here: choose() closes the
 * sheet and hands over to the delegate, which setDelegate() must have supplied beforehand. Work
 * that can outlive the sheet, such as the hand-over and the download, captures copies rather than
 * the sheet itself.
 */
#include "account/panels/BVAvatarChangeViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/alert/AlertController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/media/ImagePickerController.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QUrl>

namespace {
// Design lengths of the avatar sheet, scaled to the screen width where marked.
struct AvatarSheetStyle {
    // At a scale of 1 this is the sum of the parts below: three rows of 50, the band of 5 and the
    // cancel button's 50 make 205. A change to one of them has to be carried into this number.
    double height = 205;      // scaled
    double rowHeight = 50;    // scaled
    double bandHeight = 5;    // scaled
    double cancelHeight = 50; // scaled to the screen height
    double fontSize = 16;     // scaled
    double iconSize = 20;     // scaled
    double iconGap = 8;       // scaled
};
constexpr AvatarSheetStyle kAvatarSheet;

// The Chinese text doubles as the localization key. The icon is drawn as a template, so it takes
// the tint colour, and the theme binding gives title and tint the same colour.
kit::Button* avatarSheetRow(const char* source, const char* icon) {
    auto* row = new kit::Button(sys::localized(QString::fromUtf8(source)));
    kit::themeBackgroundColor(row, GlobalPicker::themeBackgroundElevated());
    row->setImage(kit::Image::named(QString::fromLatin1(icon)).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(row, QStringLiteral("avatarRowText"), [row](int index) {
        const QColor text = GlobalPicker::themeTextPrimary().at(index);
        row->setTitleColor(text);
        row->setTintColor(text);
    });
    return row;
}
} // namespace

BVAvatarChangeViewController::BVAvatarChangeViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent) : kit::ViewController(parent) {
    QPointer<BVAvatarChangeViewController> weak(this);
    // A feed value without a user leaves the last address in place. The bag ends the subscription
    // together with the sheet.
    m_bag.insert(user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->m_avatar = user->avatar;
    }));
}

BVAvatarChangeViewController::~BVAvatarChangeViewController() = default;

// The delegate is a plain interface pointer that cannot tell when its object dies, so the QPointer
// to the owner stands for its lifetime. With a null owner the delegate is not asked at all.
void BVAvatarChangeViewController::setDelegate(BVAvatarChangeDelegate* delegate, QObject* owner) {
    m_delegate = delegate;
    m_delegateOwner = owner;
}

BVPanModalFormHeight BVAvatarChangeViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kAvatarSheet.height)); }

void BVAvatarChangeViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    QPointer<BVAvatarChangeViewController> weak(this);
    m_takePhoto = avatarSheetRow("拍照", "avatar_camera");
    m_album = avatarSheetRow("从手机相册选择", "avatar_album");
    m_save = avatarSheetRow("保存头像", "avatar_save");
    m_cancel = new kit::Button;
    kit::themeBackgroundColor(m_cancel, GlobalPicker::themeBackgroundElevated());
    m_cancelLabel = new kit::Label(sys::localized(QStringLiteral("取消")));
    m_cancelLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_cancelLabel, GlobalPicker::themeTextPrimary());
    // Otherwise the label, which covers the button's upper part, would take the taps meant for
    // m_cancel.
    m_cancelLabel->setUserInteractionEnabled(false);
    m_cancel->addSubview(m_cancelLabel);
    for (int i = 0; i < 2; ++i) {
        m_lines[i] = new kit::View;
        kit::themeBackgroundColor(m_lines[i], GlobalPicker::themeRowSeparator());
    }
    m_lines[2] = new kit::View;
    kit::themeBackgroundColor(m_lines[2], GlobalPicker::themeBackgroundPage());
    for (kit::View* v : std::initializer_list<kit::View*>{m_takePhoto, m_album, m_save, m_lines[0], m_lines[1], m_lines[2], m_cancel})
        view()->addSubview(v);
    m_takePhoto->addAction(kit::ControlEvent::TouchUpInside, [weak] { if (weak) weak->choose(true); });
    m_album->addAction(kit::ControlEvent::TouchUpInside, [weak] { if (weak) weak->choose(false); });
    m_save->addAction(kit::ControlEvent::TouchUpInside, [weak] { if (weak) weak->saveAvatar(); });
    m_cancel->addAction(kit::ControlEvent::TouchUpInside, [weak] { if (weak) dismissPanModal(weak, true); });
}

// Fonts and scaled lengths are set again on every layout, so that they follow a rotation.
void BVAvatarChangeViewController::viewWillLayoutSubviews() {
    const AvatarSheetStyle& st = kAvatarSheet;
    const double w = view()->bounds().width(), h = view()->bounds().height();
    const double row = scaledToWidth(st.rowHeight), line = hairlineWidth();
    const QFont font = appFont(scaledToWidth(st.fontSize));
    for (int i = 0; i < 3; ++i) {
        kit::Button* button = i == 0 ? m_takePhoto : i == 1 ? m_album : m_save;
        button->titleLabel()->setFont(font);
        button->setFrame({0, i * row, w, row});
        layoutImage(button, ButtonImagePosition::left, scaledToWidth(st.iconGap));
        // The hairline lies inside the bottom of its row: with rows of 50 the first ends at y = 50
        // and the second at 100. The third row has none, since the band follows it.
        if (i < 2) m_lines[i]->setFrame({0, (i + 1) * row - line, w, line});
    }
    const double safe = windowBottomInset(view());
    // The button reaches down through the bottom inset, while its label keeps to the part above.
    // With a cancel height of 50 and an inset of 34 the button is 84 high and the label 50.
    const double cancel = scaledToHeight(st.cancelHeight) + safe;
    m_cancel->setFrame({0, h - cancel, w, cancel});
    m_cancelLabel->setFont(font);
    m_cancelLabel->setFrame({0, 0, w, cancel - safe});
    const double band = scaledToWidth(st.bandHeight);
    m_lines[2]->setFrame({0, h - cancel - band, w, band});
}

// A source the device offers closes the sheet and goes to the delegate; otherwise an alert over
// the sheet explains, with a way to the app's settings.
void BVAvatarChangeViewController::choose(bool camera) {
    using Picker = kit::ImagePickerController;
    if (Picker::isSourceTypeAvailable(camera ? Picker::SourceType::camera : Picker::SourceType::photoLibrary)) {
        // Both are copied before the dismissal because the sheet may be gone when the callback
        // runs. The owner is checked there, so a screen closed meanwhile is not called through a
        // dangling pointer.
        BVAvatarChangeDelegate* delegate = m_delegate;
        QPointer<QObject> owner = m_delegateOwner;
        dismissPanModal(this, false, [delegate, owner, camera] {
            if (!owner || !delegate) return;
            if (camera) delegate->openCamera();
            else delegate->openPhotoLibrary();
        });
        return;
    }
    // The alert looks its texts up itself.
    auto* alert = new kit::AlertController(camera ? QStringLiteral("无法使用相机") : QStringLiteral("无法使用相册"),
                                           camera ? QStringLiteral("打开相机权限提示语") : QStringLiteral("打开相册权限提示语"));
    alert->addAction({QStringLiteral("取消"), kit::AlertActionStyle::Cancel, {}});
    alert->addAction({QStringLiteral("设置"), kit::AlertActionStyle::Default,
                      [] { kit::Application::shared().openURL(QUrl(QStringLiteral("app-settings:"))); }});
    present(alert, true);
}

// Without a valid address nothing happens; otherwise the sheet closes and the picture, from the
// image cache or downloaded, goes into the album (which reports the result), or a toast says it
// failed.
void BVAvatarChangeViewController::saveAvatar() {
    // A text such as "avatar.png" parses as a valid relative address, so the scheme is tested as
    // well; without one there is nothing to download from.
    const QUrl url(m_avatar, QUrl::StrictMode);
    if (m_avatar.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
    dismissPanModal(this, true);
    kit::ImageLoader::shared().load(url, [](const kit::Image& image) {
        if (image.isNull()) {
            sys::Dispatch::main([] { BVProgressHUD::show(3, sys::localized(QStringLiteral("图片保存失败"))); });
            return;
        }
        saveImageToAlbum(image.toImage(1), true);
    });
}

#include "moc_BVAvatarChangeViewController.cpp"
