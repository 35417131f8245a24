#include "account/bindings/BVVerifyPasswordViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/ActivityIndicator.h"

BVVerifyPasswordViewModel::BVVerifyPasswordViewModel(QString scene, BVLoginServices services)
    : m_scene(std::move(scene)), m_services(std::move(services)) {}

BVVerifyPasswordViewModel::VerifyOutput BVVerifyPasswordViewModel::transform(const VerifyInput& input) {
    const rx::Observable<QString> password = input.password.startWith(QString()).shareReplay(1);
    const BVLoginServices s = m_services;
    const QString scene = m_scene;
    const ActivityIndicator* hud = &hudLoading;
    VerifyOutput out;
    out.buttonEnable = password.map([](const QString& text) { return !text.isEmpty(); }).distinctUntilChanged();
    out.toDoNext = input.tigger.withLatestFrom(password)
                       // A check changes nothing on the server, so a newer tap replaces the one still running.
                       .flatMapLatest([s, scene, hud](const QString& typed) {
                           return quietRequestJSON(s, BVEndpoint::passwordToCredential(scene, typed), *hud).map([](const sys::JSON& json) {
                               return BVCodeCredentials(json);
                           });
                       })
                       .share();
    return out;
}
