#include "account/kyc/BVDocumentUploadViewModel.h"

#include "base/display/ScreenMetrics.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

namespace {

enum DocumentSlot { idFront, idBack, passportFront, passportBack, car, slotCount };

} // namespace

struct BVDocumentUploadViewModel::Private {
    BVKycServices services;
    std::optional<BVRealSubmitModel> form;
    std::optional<QImage> photos[slotCount];
    QString number, validity;
    rx::BehaviorSubject<bool> sameCountry{true};
    rx::BehaviorSubject<QString> code{QString(BVKycDocumentTypes::identityCard)};
    rx::BehaviorSubject<QString> name{sys::localized(QStringLiteral("身份证"))};
    rx::BehaviorSubject<bool> enabled{false};
    // Replayed: the record arrives while the screen binds.
    rx::ReplaySubject<QString> numberDefault{1}, validityDefault{1};
    rx::PublishSubject<rx::Unit> changed;

    // The slots a type's photos come from, first photo first.
    QList<DocumentSlot> slotsOf(const QString& type, bool same) const {
        if (type == BVKycDocumentTypes::identityCard) return {idFront, idBack};
        if (type == BVKycDocumentTypes::passport) return same ? QList<DocumentSlot>{passportFront} : QList<DocumentSlot>{passportFront, passportBack};
        return {car};
    }
    bool photosReady() const {
        const QString type = code.value();
        if (type != BVKycDocumentTypes::identityCard && type != BVKycDocumentTypes::passport && type != BVKycDocumentTypes::drivingLicence)
            return false;
        for (DocumentSlot slot : slotsOf(type, sameCountry.value()))
            if (!photos[slot] || photos[slot]->isNull()) return false;
        return true;
    }
    void refreshEnabled() {
        const bool on = photosReady() && !number.isEmpty() && !validity.isEmpty();
        if (enabled.value() != on) enabled.onNext(on);
    }
    void setSameCountry(bool same) {
        sameCountry.onNext(same);
        const QString type = same ? QString(BVKycDocumentTypes::identityCard) : QString(BVKycDocumentTypes::passport);
        code.onNext(type);
        name.onNext(sys::localized(BVKycDocumentTypes::nameSource(type)));
        refreshEnabled();
    }
};

BVDocumentUploadViewModel::BVDocumentUploadViewModel() : BVDocumentUploadViewModel(BVKycServices::live()) {}

BVDocumentUploadViewModel::BVDocumentUploadViewModel(BVKycServices services) : d(std::make_shared<Private>()) {
    d->services = std::move(services);
}

BVDocumentUploadViewModel::~BVDocumentUploadViewModel() = default;

double BVDocumentUploadViewModel::askOffset(const QString& code, bool sameCountry, bool tablet) {
    const bool two = (code == BVKycDocumentTypes::identityCard) || (code == BVKycDocumentTypes::passport && !sameCountry);
    if (two) return tablet ? 410 : 290;
    return tablet ? 218 : 158;
}

QString BVDocumentUploadViewModel::recordedValidity(const QString& shown) {
    return shown == sys::localized(QStringLiteral("永久有效")) ? QStringLiteral("3000-01-01") : shown;
}

BVDocumentUploadViewModel::DocumentOutput BVDocumentUploadViewModel::transform(const DocumentInput& input) {
    auto& bag = disposeBag();
    std::weak_ptr<Private> weak = d;
    const auto with = [weak](auto apply) {
        return [weak, apply](const auto& value) {
            if (auto self = weak.lock()) apply(*self, value);
        };
    };

    input.authSelectType.subscribe(with([](Private& p, const QString& shown) {
                            const auto type = BVKycDocumentTypes::codeOfName(shown);
                            if (!type) return;
                            p.name.onNext(shown);
                            p.code.onNext(*type);
                            p.refreshEnabled();
                        }))
        .disposed(bag);
    input.idNumber.subscribe(with([](Private& p, const QString& text) {
                      p.number = text;
                      p.refreshEnabled();
                  }))
        .disposed(bag);
    input.idValidityPeriod.subscribe(with([](Private& p, const QString& text) {
                              p.validity = text;
                              p.refreshEnabled();
                          }))
        .disposed(bag);
    const rx::Observable<std::optional<QImage>> slotStreams[slotCount] = {input.idFrontImage, input.idBackImage, input.passportFrontImage,
                                                                          input.passportBackImage, input.carImage};
    for (int slot = 0; slot < slotCount; ++slot)
        slotStreams[slot]
            .subscribe(with([slot](Private& p, const std::optional<QImage>& image) {
                p.photos[slot] = image;
                p.refreshEnabled();
            }))
            .disposed(bag);

    // The record last: a field's first value (often empty) must not replace what the record fills.
    input.submitModel.subscribe(with([](Private& p, const std::optional<BVRealSubmitModel>& form) {
                         if (!form) return;
                         p.form = form;
                         p.setSameCountry(form->country == form->current);
                         if (!form->idNumberValue.isEmpty()) {
                             p.number = form->idNumberValue;
                             p.numberDefault.onNext(form->idNumberValue);
                         }
                         if (!form->validTime.isEmpty()) {
                             p.validity = form->validTime;
                             p.validityDefault.onNext(form->validTime);
                         }
                         p.refreshEnabled();
                     }))
        .disposed(bag);
    // A tap takes the photos present at the tap and uploads each once; a newer tap drops the
    // uploads of an older one still running.
    auto upload = d->services.uploadImage;
    // The chain lives in this view model's bag, so `this` outlives it.
    auto submitted = input.submitTap
                         .flatMapLatest([this, weak, upload](const rx::Unit&) -> rx::Observable<Submission> {
                             auto self = weak.lock();
                             if (!self || !self->form || !upload) return rx::empty<Submission>();
                             const QString type = self->code.value();
                             const auto taken = self->slotsOf(type, self->sameCountry.value());
                             std::vector<rx::Observable<QString>> uploads;
                             for (DocumentSlot slot : taken) {
                                 const auto& photo = self->photos[slot];
                                 if (!photo || photo->isNull()) return rx::empty<Submission>();
                                 uploads.push_back(loading.track(upload(*photo).asObservable())
                                                       .map([](const sys::JSON& json) { return BVUploadModel(json).url; })
                                                       .filter([](const QString& url) { return !url.isEmpty(); })
                                                       .catchError([](const rx::Error&) { return rx::empty<QString>(); })
                                                       .take(1));
                             }
                             const BVRealSubmitModel form = *self->form;
                             const QString number = self->number;
                             const QString validity = recordedValidity(self->validity);
                             const QImage first = *self->photos[taken.first()];
                             return rx::combineLatest(std::move(uploads)).take(1).map([=](const std::vector<QString>& urls) {
                                 const std::optional<QString> second = urls.size() > 1 ? std::optional<QString>(urls[1]) : std::nullopt;
                                 return Submission{form, BVRealAuthSubmitModel(type, number, validity, urls[0], second), first};
                             });
                         })
                         .share();

    const bool tablet = isIPad();
    auto offset = rx::combineLatest(d->code.asObservable(), d->sameCountry.asObservable(), [tablet](const QString& code, bool same) {
        return scaledToWidth(askOffset(code, same, tablet));
    });
    return DocumentOutput{
        d->sameCountry.asObservable(),
        d->code.asObservable(),
        d->name.asObservable(),
        d->numberDefault.asObservable(),
        d->validityDefault.asObservable(),
        offset.distinctUntilChanged(),
        d->enabled.asObservable(),
        submitted,
    };
}
