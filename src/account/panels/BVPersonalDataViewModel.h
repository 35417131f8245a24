#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/BehaviorRelay.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BVRequestService;
class BVToastService;
struct BVUserModel;
namespace sys {
class JSON;
}

// The personal data's rows for a user: each a title and a value ("头像" first, with no value; the
// name and gender only with a family name; the e-mail "---" when empty; the mobile only when set).
QList<QStringList> personalDataRows(const BVUserModel& user);
// The centred square of a picture: what the avatar editing keeps.
QImage centredSquare(const QImage& image);

// The personal data: the rows and the avatar of the store's user, and the avatar change. A picked
// picture is uploaded (a newer pick abandons an older upload); an answer with the address of the
// stored picture leads to one profile update per address, and on success the store's user takes
// the address and the picture. An answer without an address updates nothing.
class BVPersonalDataViewModel : public BVBaseViewModel {
public:
    using Upload = std::function<rx::Observable<sys::JSON>(const QImage&)>;
    struct Input {
        rx::Observable<QImage> selectImage;
    };
    struct Output {
        rx::Observable<std::pair<QString, std::optional<QImage>>> avatar;
        rx::Observable<QList<QStringList>> data;
    };

    // With the app's services and the store's user (made where the screens are registered).
    BVPersonalDataViewModel();
    BVPersonalDataViewModel(std::shared_ptr<BVRequestService> requests, Upload upload, rx::BehaviorRelay<std::optional<BVUserModel>> user, std::shared_ptr<BVToastService> toast,
                            rx::SchedulerPtr scheduler);
    ~BVPersonalDataViewModel() override;

    Output transform(const Input& input);
    // The user feed it was handed, for the views of its screen.
    rx::Observable<std::optional<BVUserModel>> user() const { return m_user.asObservable(); }

private:
    std::shared_ptr<BVRequestService> m_requests;
    Upload m_upload;
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    std::shared_ptr<BVToastService> m_toast;
    rx::SchedulerPtr m_scheduler;
};
