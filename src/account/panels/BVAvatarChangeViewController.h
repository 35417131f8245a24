#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/DisposeBag.h"
#include "rx/Fwd.h"

#include <QPointer>
#include <optional>

namespace kit {
class Button;
class Label;
class View;
} // namespace kit
struct BVUserModel;

// What the avatar sheet asks of its owner: the picker with the camera or the album as its source.
class BVAvatarChangeDelegate {
public:
    virtual ~BVAvatarChangeDelegate() = default;
    virtual void openCamera() = 0;
    virtual void openPhotoLibrary() = 0;
};

// The avatar sheet: "拍照", "从手机相册选择", "保存头像" and "取消". The first two close the sheet and
// ask the delegate for its picker (a source the device does not offer shows an alert instead,
// over the sheet); "保存头像" saves the picture at the user's avatar address into the album. The
// sheet cannot be dragged.
class BVAvatarChangeViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    // `user` is the feed of the signed-in user whose avatar the sheet saves.
    explicit BVAvatarChangeViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr);
    ~BVAvatarChangeViewController() override;

    // The delegate is asked only while `owner` lives.
    void setDelegate(BVAvatarChangeDelegate* delegate, QObject* owner);
    // The current avatar address, as the user feed has it.
    QString avatar() const { return m_avatar; }

    kit::Button* talkPhotoButton() const { return m_takePhoto; }
    kit::Button* phototButton() const { return m_album; }
    kit::Button* saveButton() const { return m_save; }
    kit::Button* cancelButton() const { return m_cancel; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool allowsTapToDismiss() const override { return true; }

protected:
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    void choose(bool camera);
    void saveAvatar();
    BVAvatarChangeDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateOwner;
    QString m_avatar;
    kit::Button* m_takePhoto = nullptr;
    kit::Button* m_album = nullptr;
    kit::Button* m_save = nullptr;
    kit::Button* m_cancel = nullptr;
    kit::Label* m_cancelLabel = nullptr;
    kit::View* m_lines[3] = {};
    rx::DisposeBag m_bag;
};
