#include "account/panels/BVPersonalDataViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <chrono>

QList<QStringList> personalDataRows(const BVUserModel& user) {
    const auto title = [](const char* key) { return sys::localized(QString::fromUtf8(key)); };
    QList<QStringList> rows{{title("头像"), QString()}};
    if (!user.familyName.isEmpty()) {
        rows.append({title("姓名"), user.lastName + QStringLiteral("****")});
        rows.append({title("性别"), user.gender});
    }
    if (!user.idType.isEmpty()) rows.append({title("证件类型"), user.idType});
    if (!user.country.isEmpty()) rows.append({title("国家/地区"), user.country});
    if (!user.currentAddress.isEmpty()) rows.append({title("现居地"), user.currentAddress});
    rows.append({title("电子邮件"), user.email.isEmpty() ? QStringLiteral("---") : maskedEmail(user.email)});
    if (!user.mobile.isEmpty()) rows.append({title("手机号"), maskedPhoneNumber(user.mobile)});
    rows.append({title("基础货币"), user.currency});
    return rows;
}

QImage centredSquare(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

BVPersonalDataViewModel::BVPersonalDataViewModel(std::shared_ptr<BVRequestService> requests, Upload upload, rx::BehaviorRelay<std::optional<BVUserModel>> user,
                                                 std::shared_ptr<BVToastService> toast, rx::SchedulerPtr scheduler)
    : m_requests(std::move(requests)), m_upload(std::move(upload)), m_user(std::move(user)), m_toast(std::move(toast)),
      m_scheduler(std::move(scheduler)) {}

BVPersonalDataViewModel::~BVPersonalDataViewModel() = default;

BVPersonalDataViewModel::Output BVPersonalDataViewModel::transform(const Input& input) {
    const auto userRelay = m_user;
    const auto requests = m_requests;
    const auto upload = m_upload;
    const auto toast = m_toast;
    const auto scheduler = m_scheduler;
    auto users = userRelay.asObservable().compactMap([](const std::optional<BVUserModel>& user) { return user; });
    Output output;
    output.avatar = users.map([](const BVUserModel& user) { return std::pair(user.avatar, user.avatarImage); });
    output.data = users.map([](const BVUserModel& user) { return personalDataRows(user); });

    using Uploaded = std::pair<QString, QImage>;
    input.selectImage
        .flatMapLatest([this, upload](const QImage& image) {
            return hudLoading.track(upload(image))
                .compactMap([image](const sys::JSON& answer) -> std::optional<Uploaded> {
                    const QString url = BVAuthenModel(answer).url;
                    if (url.isEmpty()) return std::nullopt;
                    return Uploaded(url, image);
                })
                .catchError([](const rx::Error&) { return rx::empty<Uploaded>(); });
        })
        .flatMap([this, requests](const Uploaded& uploaded) {
            return hudLoading.track(requestRecord<BVResponseNormalModel>(*requests, BVEndpoint::updateUserAvatar(uploaded.first)).asObservable())
                .map([uploaded](const BVResponseNormalModel&) { return uploaded; })
                .catchError([](const rx::Error&) { return rx::empty<Uploaded>(); });
        })
        .subscribe([userRelay, toast, scheduler, this](const Uploaded& uploaded) {
            std::optional<BVUserModel> user = userRelay.value();
            rx::timer(std::chrono::milliseconds(100), scheduler)
                .subscribe([toast](int) { toast->show(3, sys::localized(QStringLiteral("更新成功"))); })
                .disposed(disposeBag());
            if (!user) return;
            user->avatar = uploaded.first;
            user->avatarImage = uploaded.second;
            userRelay.accept(*user);
        })
        .disposed(disposeBag());
    return output;
}
