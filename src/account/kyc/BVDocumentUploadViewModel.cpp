/*
 * Folds the inputs of the document step into one DocumentState and derives every output from it.
 * Each input becomes a DocumentEvent, documentStep returns the state after it, and transform maps
 * that state to the type, the prefills, the offset and the button. A tap samples the same state
 * and hands it to uploadDocument, which uploads the photos of the current type and joins the
 * answers into one Submission. The order inside slotsTaken matters throughout, because it decides
 * which photo and which address count as the first.
 */
#include "account/kyc/BVDocumentUploadViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "account/kyc/BVToldValue.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/ActivityIndicator.h"
#include "network/BVResponseRecords.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <array>
#include <utility>
#include <variant>

namespace {

// The values index DocumentState::photos, and slotCount sizes that array, so a new slot goes
// before slotCount.
enum DocumentSlot { idFront, idBack, passportFront, passportBack, car, slotCount };

// What changes the step: a type picked, the number or validity entered, a photo taken, the form
// of the step before.
struct DocumentTypePicked {
    // The localised name as picked, not a code; documentStep looks up the code.
    QString shown;
};
struct DocumentNumberEntered {
    QString text;
};
struct DocumentValidityEntered {
    QString text;
};
struct DocumentPhotoTaken {
    DocumentSlot slot = idFront;
    // An empty value clears the slot, and the button goes off if the current type needs that
    // photo.
    std::optional<QImage> image;
};
using DocumentEvent = std::variant<DocumentTypePicked, DocumentNumberEntered, DocumentValidityEntered, DocumentPhotoTaken,
                                   std::optional<BVRealSubmitModel>>;

// The step after each event, with what that event tells the screen.
struct DocumentState {
    std::optional<BVRealSubmitModel> form;
    // Photos stay in their slots when the type changes, so going back to an earlier type finds
    // them again.
    std::array<std::optional<QImage>, slotCount> photos;
    QString number, validity;
    // These defaults are what the screen shows before any event: transform reads them from a fresh
    // DocumentState for its first outputs.
    bool sameCountry = true;
    QString code = BVKycDocumentTypes::identityCard;
    QString name = sys::localized(QStringLiteral("身份证"));
    // What the screen is told: the countries (the same or not), the type, the number and validity to prefill.
    BVToldValue<bool> countriesTold;
    // Code and name travel as one value so that the two outputs made from it cannot disagree.
    BVToldValue<std::pair<QString, QString>> typeTold;  // code, name
    BVToldValue<QString> numberShown, validityShown;

    // The slots a type's photos come from, first photo first.
    QList<DocumentSlot> slotsTaken() const {
        if (code == BVKycDocumentTypes::identityCard) return {idFront, idBack};
        // A passport needs its second photo only when the two countries differ.
        if (code == BVKycDocumentTypes::passport) return sameCountry ? QList<DocumentSlot>{passportFront} : QList<DocumentSlot>{passportFront, passportBack};
        return {car};
    }
    // An unknown code is turned away first, because slotsTaken would answer it with the car slot
    // and one driving licence photo would then enable the button.
    bool photosReady() const {
        if (code != BVKycDocumentTypes::identityCard && code != BVKycDocumentTypes::passport && code != BVKycDocumentTypes::drivingLicence)
            return false;
        for (DocumentSlot slot : slotsTaken())
            if (!photos[slot] || photos[slot]->isNull()) return false;
        return true;
    }
    // Takes the number and validity as non-empty text without checking their format. An identity
    // card with front, back and number but no validity stays disabled.
    bool enabled() const { return photosReady() && !number.isEmpty() && !validity.isEmpty(); }
};

// The form of the step before sets the countries, and so the type: an identity card in one's own
// country, else a passport; the number and validity it holds fill the fields.
void applyDocumentForm(DocumentState& s, const BVRealSubmitModel& form) {
    s.form = form;
    // Each form that arrives decides the type afresh, so it also replaces a type picked earlier.
    s.sameCountry = form.country == form.current;
    s.code = s.sameCountry ? QString(BVKycDocumentTypes::identityCard) : QString(BVKycDocumentTypes::passport);
    s.name = sys::localized(BVKycDocumentTypes::nameSource(s.code));
    s.countriesTold.tell(s.sameCountry);
    s.typeTold.tell({s.code, s.name});
    // The assignment inside the call stores the value as well as telling it, so enabled() counts a
    // prefilled number without waiting for the field to send it back. An empty value in the form
    // leaves what was entered.
    if (!form.idNumberValue.isEmpty()) s.numberShown.tell(s.number = form.idNumberValue);
    if (!form.validTime.isEmpty()) s.validityShown.tell(s.validity = form.validTime);
}

// The step function of the scan in transform: it takes the state by value and returns the next
// one. A form event without a form changes nothing.
DocumentState documentStep(DocumentState s, const DocumentEvent& event) {
    if (const auto* picked = std::get_if<DocumentTypePicked>(&event)) {
        const auto type = BVKycDocumentTypes::codeOfName(picked->shown);
        // A name with no known code leaves the state as it was and tells the screen nothing.
        if (!type) return s;
        s.name = picked->shown;
        s.code = *type;
        s.typeTold.tell({s.code, s.name});
    } else if (const auto* number = std::get_if<DocumentNumberEntered>(&event)) {
        s.number = number->text;
    } else if (const auto* validity = std::get_if<DocumentValidityEntered>(&event)) {
        s.validity = validity->text;
    } else if (const auto* photo = std::get_if<DocumentPhotoTaken>(&event)) {
        s.photos[photo->slot] = photo->image;
    } else if (const auto& form = std::get<std::optional<BVRealSubmitModel>>(event)) {
        applyDocumentForm(s, *form);
    }
    return s;
}

// The upload of the photos the step holds, each once; nothing without the form or a photo.
rx::Observable<BVDocumentUploadViewModel::Submission> uploadDocument(const DocumentState& s, const BVKycServices& services,
                                                                     const ActivityIndicator& loading) {
    using Submission = BVDocumentUploadViewModel::Submission;
    // An empty stream ends this tap without a submission, and the next tap starts afresh.
    if (!s.form || !services.uploadImage) return rx::empty<Submission>();
    const auto taken = s.slotsTaken();
    std::vector<rx::Observable<QString>> uploads;
    for (DocumentSlot slot : taken) {
        const auto& photo = s.photos[slot];
        // Checked again here because the tap is not tied to buttonEnable; one missing photo stops
        // the whole submission, and no upload has been subscribed to yet.
        if (!photo || photo->isNull()) return rx::empty<Submission>();
        // Each upload gives one non-empty address or ends without a value. An error becomes an
        // empty stream, so it cannot end the submission stream that later taps use.
        uploads.push_back(loading.track(services.uploadImage(*photo).asObservable())
                              .map([](const sys::JSON& json) { return BVAuthenModel(json).url; })
                              .filter([](const QString& url) { return !url.isEmpty(); })
                              .catchError([](const rx::Error&) { return rx::empty<QString>(); })
                              .take(1));
    }
    // Copied at the tap, so the submission carries the values that went with these photos even if
    // the fields change while the uploads run.
    const BVRealSubmitModel form = *s.form;
    const QString type = s.code, number = s.number;
    const QString validity = BVDocumentUploadViewModel::recordedValidity(s.validity);
    // Safe to take the first: each branch of slotsTaken returns at least one slot, and the loop
    // above has found its photo.
    const QImage first = *s.photos[taken.first()];
    // The addresses come in the order of the uploads, not of the answers. For an identity card
    // urls[0] is the front and urls[1] the back, even if the back finishes first; if one upload
    // gives no address, nothing is emitted.
    return rx::combineLatest(std::move(uploads)).take(1).map([=](const std::vector<QString>& urls) {
        const std::optional<QString> second = urls.size() > 1 ? std::optional<QString>(urls[1]) : std::nullopt;
        return Submission{form, BVRealAuthSubmitModel(type, number, validity, urls[0], second), first};
    });
}

} // namespace

struct BVDocumentUploadViewModel::Private : BVBaseViewModel::Private {
    BVKycServices services;
};

BVDocumentUploadViewModel::BVDocumentUploadViewModel() : BVDocumentUploadViewModel(BVKycServices::live()) {}

BVDocumentUploadViewModel::BVDocumentUploadViewModel(BVKycServices services) : BVBaseViewModel(std::make_shared<Private>()) {
    d_func()->services = std::move(services);
}

BVDocumentUploadViewModel::~BVDocumentUploadViewModel() = default;

// The cast holds because the constructor hands the base a Private of this class.
BVDocumentUploadViewModel::Private* BVDocumentUploadViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

double BVDocumentUploadViewModel::askOffset(const QString& code, bool sameCountry, bool tablet) {
    // Must agree with slotsTaken on which types need two photos. A passport with equal countries
    // gives 158, or 218 on a tablet; with different countries 290 or 410.
    const bool two = (code == BVKycDocumentTypes::identityCard) || (code == BVKycDocumentTypes::passport && !sameCountry);
    if (two) return tablet ? 410 : 290;
    return tablet ? 218 : 158;
}

QString BVDocumentUploadViewModel::recordedValidity(const QString& shown) {
    // Compares with the text of the current language. Other text passes unchanged, so a prefilled
    // "3000-01-01" and a picked "永久有效" are recorded alike.
    return shown == sys::localized(QStringLiteral("永久有效")) ? QStringLiteral("3000-01-01") : shown;
}

BVDocumentUploadViewModel::DocumentOutput BVDocumentUploadViewModel::transform(const DocumentInput& input) {
    auto* d = d_func();
    // Builds the mapper for one slot, so the five photo inputs share one event type.
    const auto photo = [](DocumentSlot slot) {
        return [slot](const std::optional<QImage>& image) { return DocumentEvent(DocumentPhotoTaken{slot, image}); };
    };
    // The form last: a field's first value (often empty) must not replace what the form fills.
    const auto state = rx::merge(input.authSelectType.map([](const QString& shown) { return DocumentEvent(DocumentTypePicked{shown}); }),
                                 input.idNumber.map([](const QString& text) { return DocumentEvent(DocumentNumberEntered{text}); }),
                                 input.idValidityPeriod.map([](const QString& text) { return DocumentEvent(DocumentValidityEntered{text}); }),
                                 input.idFrontImage.map(photo(idFront)), input.idBackImage.map(photo(idBack)),
                                 input.passportFrontImage.map(photo(passportFront)), input.passportBackImage.map(photo(passportBack)),
                                 input.carImage.map(photo(car)),
                                 input.submitModel.map([](const std::optional<BVRealSubmitModel>& form) { return DocumentEvent(form); }))
                           .scan(DocumentState(), &documentStep)
                           .startWith(DocumentState())
                           .shareReplay(1);
    // Ties the shared state to the view model's bag, so the fold does not hang on which output the
    // screen subscribes to.
    rx::keepRunning(disposeBag(), state);

    // Each value told once; what the screen shows from the start begins with the state's first.
    const auto told = [&state]<class T>(BVToldValue<T> DocumentState::*field, std::optional<T> initial) {
        // Compares by count, not by value, so other events do not repeat a prefill over what the
        // user has typed since. At count 0 it gives the initial value, or nothing if there is
        // none: the number field gets no event until a form brings a number.
        return state.map([field](const DocumentState& s) { return s.*field; })
            .distinctUntilChanged([](const BVToldValue<T>& t) { return t.count; })
            .compactMap([initial](const BVToldValue<T>& t) { return t.count > 0 ? std::optional<T>(t.value) : initial; });
    };
    const DocumentState start;
    const auto types = told(&DocumentState::typeTold, std::optional(std::pair{start.code, start.name}));
    const bool tablet = isIPad();
    // Scaled after the choice, since askOffset answers in design points.
    const auto offset = state.map([tablet](const DocumentState& s) { return scaledToWidth(askOffset(s.code, s.sameCountry, tablet)); });

    // A tap takes the photos present at the tap and uploads each once; a newer tap drops the
    // uploads of an older one still running.
    const auto submitted = input.submitTap.withLatestFrom(state, [](const rx::Unit&, const DocumentState& s) { return s; })
                               .flatMapLatest([this, d](const DocumentState& s) { return uploadDocument(s, d->services, loading); })
                               .share();
    // Distinct outputs stay quiet when a change makes no difference: going from identity card to
    // passport with different countries keeps 290. The submissions are shared, so a second
    // subscriber does not upload again.
    return DocumentOutput{told(&DocumentState::countriesTold, std::optional(start.sameCountry)),
                          types.map([](const std::pair<QString, QString>& type) { return type.first; }),
                          types.map([](const std::pair<QString, QString>& type) { return type.second; }),
                          told(&DocumentState::numberShown, std::optional<QString>()),
                          told(&DocumentState::validityShown, std::optional<QString>()),
                          offset.distinctUntilChanged(),
                          state.map([](const DocumentState& s) { return s.enabled(); }).distinctUntilChanged(),
                          submitted};
}
