#include "foundation/device/SaveImageToAlbum.h"

#include "kit/app/Application.h"
#include "sys/PhotoLibrary.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QImage>
#include <QUrl>

namespace {

using Status = sys::PhotoLibrary::Status;

AlbumSavePresenter makeDefaultPresenter() {
    AlbumSavePresenter p;
    p.showToast = [](const QString& text, int) { qInfo().noquote() << text; };
    p.showRefusalPrompt = [](const QString& title, const QString& message, const QString&, const QString&,
                             std::function<void()>) {
        qInfo().noquote() << title << message;
        return false;
    };
    p.openAppSettings = [] { kit::Application::shared().openURL(QUrl(QStringLiteral("app-settings:"))); };
    return p;
}

void complete(const std::function<void(bool)>& completion, bool saved) {
    if (completion) completion(saved);
}

// Main thread.
void showRefusal(const std::function<void(bool)>& completion) {
    AlbumSavePresenter& presenter = AlbumSavePresenter::shared();
    if (presenter.showRefusalPrompt) {
        presenter.showRefusalPrompt(sys::localized(QStringLiteral("无法访问相册")),
                                    sys::localized(QStringLiteral("打开相册权限提示语")),
                                    sys::localized(QStringLiteral("取消")), sys::localized(QStringLiteral("设置")),
                                    [] {
                                        if (AlbumSavePresenter::shared().openAppSettings)
                                            AlbumSavePresenter::shared().openAppSettings();
                                    });
    }
    complete(completion, false);
}

void performSave(const QImage& image, bool showToast, std::function<void(bool)> completion) {
    QString error;
    const bool saved = sys::PhotoLibrary::save(image, &error).has_value();
    if (!saved) qWarning().noquote() << QStringLiteral("❌ 保存到相册失败: ") + error;
    sys::Dispatch::main([saved, showToast, completion = std::move(completion)] {
        if (showToast && AlbumSavePresenter::shared().showToast) {
            if (saved)
                AlbumSavePresenter::shared().showToast(sys::localized(QStringLiteral("图片已保存到相册")), 0);
            else
                AlbumSavePresenter::shared().showToast(sys::localized(QStringLiteral("图片保存失败")), 3);
        }
        complete(completion, saved);
    });
}

bool grantsAdding(Status status) { return status == Status::authorized || status == Status::limited; }

} // namespace

AlbumSavePresenter& AlbumSavePresenter::shared() {
    static AlbumSavePresenter presenter = makeDefaultPresenter();
    return presenter;
}

void saveImageToAlbum(const QImage& image, bool showToast, std::function<void(bool)> completion) {
    const Status status = sys::PhotoLibrary::authorizationStatus();
    if (grantsAdding(status)) {
        performSave(image, showToast, std::move(completion));
        return;
    }
    if (status == Status::notDetermined) {
        sys::PhotoLibrary::requestAuthorization([image, showToast, completion = std::move(completion)](Status answer) {
            if (grantsAdding(answer))
                performSave(image, showToast, completion);
            else
                sys::Dispatch::main([completion] { showRefusal(completion); });
        });
        return;
    }
    sys::Dispatch::main([completion = std::move(completion)] { showRefusal(completion); });
}
