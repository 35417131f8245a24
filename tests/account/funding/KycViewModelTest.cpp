// The identity verification view models, against the in-memory request service and upload.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/kyc/BVDocumentUploadViewModel.h"
#include "account/kyc/BVLiveDetectViewModel.h"
#include "account/kyc/BVRealNameAuthenViewModel.h"
#include "account/kyc/BVVerificationStatusViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestStores.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// One colour fills the whole image, so a test can tell which photo came through by reading any
// single pixel, as the upload test does with pixelColor(0, 0).
QImage photo(QColor color) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The image upload in memory: each upload answers with the next address, or waits when held.
struct FakeUploads {
    // Answers are used up from the front, in upload order. An empty text in the list, or a list
    // that has run out, gives an answer object without a "url" key, which is how tests play an
    // upload that succeeds but names no address.
    QStringList addresses;
    QList<QImage> uploaded;
    // Held uploads stay unanswered until the test sends a value through the matching entry of
    // waiting. The address taken from the list is not used for them.
    bool hold = false;
    bool fail = false;
    std::vector<std::shared_ptr<rx::PublishSubject<sys::JSON>>> waiting;
    // The returned function keeps a pointer to this object, so the object must outlive the view
    // models that upload through it. In the fixture it is a member, while the view models are
    // locals of the tests.
    std::function<rx::Single<sys::JSON>(const QImage&)> service() {
        return [this](const QImage& image) -> rx::Single<sys::JSON> {
            // Recorded before the failure check, so uploaded counts attempts and includes the
            // refused ones.
            uploaded.append(image);
            // Refusing comes before an address is taken, so a failed upload leaves the queue as it
            // was.
            if (fail) return rx::Single<sys::JSON>::error(bvtest::FakeRequests::refusal());
            const QString url = addresses.isEmpty() ? QString() : addresses.takeFirst();
            const sys::JSON answer = url.isEmpty() ? sys::JSON(QJsonObject{}) : sys::JSON(QJsonObject{{"url", url}});
            if (!hold) return rx::Single<sys::JSON>::just(answer);
            auto subject = std::make_shared<rx::PublishSubject<sys::JSON>>();
            waiting.push_back(subject);
            // take(1) ends the stream after the first value, so one onNext from the test is enough
            // to finish the Single without a separate completion.
            return subject->asObservable().take(1).asSingle();
        };
    }
};

BVCountryModel country(const QString& code, const QString& name) {
    BVCountryModel c;
    c.countryCode = code;
    c.countryName = name;
    return c;
}

// Holds what the tests share: stores on virtual time, the fake requests and the fake uploads. The
// order of the members matters. time comes before stores, which is built from its scheduler, and
// bag comes last so that it is destroyed first and the subscriptions end before the things they
// watch.
class KycViewModelTest : public testing::Test {
protected:
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    FakeUploads uploads;
    rx::DisposeBag bag;

    // Publishes a whole new record with the same user id, so calling it again during a test stands
    // for a state pushed to the signed-in user.
    void signIn(const QString& state) {
        BVUserModel user;
        user.userId = "7";
        user.isRealName = state;
        stores.session.userModel().accept(user);
    }
    // "none" keeps the absence of a user apart from a user whose state is an empty text.
    QString userState() const { return stores.session.userModel().value() ? stores.session.userModel().value()->isRealName : "none"; }
    // The vector is shared between the caller and the subscription held in bag, so it stays valid
    // for both. Values the stream replays on subscription are collected too, which is why some
    // tests can check a first value before sending anything.
    template <class T>
    std::shared_ptr<std::vector<T>> collect(const rx::Observable<T>& stream) {
        auto values = std::make_shared<std::vector<T>>();
        bag.insert(stream.subscribe([values](const T& v) { values->push_back(v); }));
        return values;
    }
};

} // namespace

// ---- The status record

TEST(RealStatusModel, ReadsEveryFieldAsText) {
    // The number 2 and the text "2" must read the same, and true reads as "true". Null and a key
    // that is not there both give an empty text.
    struct Case {
        QJsonValue status;
        QString expected;
    } cases[] = {{2, "2"}, {"2", "2"}, {true, "true"}, {QJsonValue::Null, ""}, {QJsonValue::Undefined, ""}};
    for (const Case& c : cases) {
        QJsonObject json{{"status_memo", QJsonValue::Null}, {"realname", "Ana"}};
        // An undefined status leaves the key out of the object, which makes the last case differ
        // from the null one, where the key is present.
        if (!c.status.isUndefined()) json["status"] = c.status;
        const BVRealStatusModel record{sys::JSON(json)};
        EXPECT_EQ(record.status, c.expected);
        EXPECT_EQ(record.statusMemo, "");
        EXPECT_EQ(record.realname, "Ana");
    }
    const BVRealStatusModel empty{sys::JSON(QJsonObject{})};
    EXPECT_TRUE(empty.country.isEmpty() && empty.gender.isEmpty() && empty.validTime.isEmpty());
}

// ---- The real-name form

namespace {

// The subjects do not replay, so a value sent before transform has subscribed is lost. Tests call
// transform first and send afterwards.
struct FormInputs {
    rx::PublishSubject<rx::Unit> getData, countryTap, currentTap, next;
    rx::PublishSubject<BVCountryModel> countryPick, currentPick;
    rx::PublishSubject<QString> family, given, sex, date;
    // The streams are matched to the input's fields by position. Several have the same type, so
    // two swapped entries would still compile and fill the wrong field.
    BVRealNameAuthenViewModel::RealNameInput input() {
        return {getData.asObservable(), countryTap.asObservable(), countryPick.asObservable(), currentTap.asObservable(),
                currentPick.asObservable(), family.asObservable(), given.asObservable(), sex.asObservable(), date.asObservable(),
                next.asObservable()};
    }
};

} // namespace

// The six fields are the two countries, both names, the sex and the date. The caller's country
// fills both country rows: the button comes on after four texts, before any country is picked.
TEST_F(KycViewModelTest, FormStartsFromTheCallersCountryAndCompletesWithSixFields) {
    stores.countries.countryList().accept({country("GB", "United Kingdom"), country("FR", "France")});
    BVIpInfoModel ip;
    ip.country = "FR";
    stores.countries.ipInfo().accept(ip);
    auto vm = std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, stores.countries.countryList().asObservable(), stores.countries.ipInfo().asObservable()});
    FormInputs in;
    const auto out = vm->transform(in.input());
    auto countryShown = collect(out.countryValue);
    auto enabled = collect(out.buttonEnable);
    auto opened = collect(out.pushCountryVC);
    auto forms = collect(out.pushNextVC);
    // The address information holds just the code "FR"; the name shown is looked up in the country
    // list.
    EXPECT_EQ(countryShown->back(), "France");
    in.countryTap.onNext({});
    EXPECT_EQ(opened->back(), std::optional<QString>("FR"));

    in.family.onNext("  ");  // blanks count as filled
    in.given.onNext("Ana");
    in.sex.onNext(sys::localized("女"));
    // Five of the six fields are filled here and the date is still open, so the button has to stay
    // off.
    EXPECT_EQ(enabled->back(), false);
    in.date.onNext("1990-05-06");
    EXPECT_EQ(enabled->back(), true);
    // An empty text counts as not filled, unlike the blanks above, and takes the button back from
    // on to off.
    in.family.onNext("");
    EXPECT_EQ(enabled->back(), false);
    in.family.onNext("Silva");
    in.currentPick.onNext(country("GB", "United Kingdom"));
    // Two taps must hand on two equal forms. Nothing filters repeats, so a user who comes back
    // from the next step can go on again with an unchanged form.
    in.next.onNext({});
    in.next.onNext({});
    ASSERT_EQ(forms->size(), 2u);
    // The picked residence has replaced France while the nationality kept it, and the sex "女" is
    // carried as "0". The last two texts are empty because no stored case was loaded.
    const BVRealSubmitModel expected{"France", "FR", "United Kingdom", "GB", "Silva", "Ana", "0", "1990-05-06", "", ""};
    EXPECT_EQ(forms->at(0), expected);
    EXPECT_EQ(forms->at(1), expected);
}

// Entered values win over the stored case, the stored case wins over the caller's country, and a
// stored empty text does not count as a value.
TEST_F(KycViewModelTest, AStoredCaseFillsOnlyWhatWasNotEnteredHere) {
    stores.countries.countryList().accept({country("GB", "United Kingdom"), country("FR", "France")});
    BVIpInfoModel ip;
    ip.country = "FR";
    stores.countries.ipInfo().accept(ip);
    auto vm = std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, stores.countries.countryList().asObservable(), stores.countries.ipInfo().asObservable()});
    FormInputs in;
    const auto out = vm->transform(in.input());
    auto shownFamily = collect(out.familyNameValue);
    auto shownSex = collect(out.sexOutputValue);
    auto enabled = collect(out.buttonEnable);
    in.family.onNext("Typed");
    // The answer has to be in place before getData fires, since the fake answers at once and the
    // checks follow directly.
    requests->answers[BVCase::getRealauthStatus] =
        QJsonObject{{"family_name", "Stored"}, {"realname", "Bea"}, {"gender", "2"}, {"birthday", "1980-01-02"}, {"country_code", ""},
                    {"current_address_code", "GB"}, {"idcard", "X1"}, {"valid_time", "3000-01-01"}, {"status", "2"}};
    in.getData.onNext({});
    const BVRealSubmitModel form = vm->currentForm();
    EXPECT_EQ(form.familyName, "Typed");
    // For a typed name the output stays silent altogether; it does not even repeat the typed text,
    // so the user's text field is not written to.
    EXPECT_TRUE(shownFamily->empty());
    EXPECT_EQ(form.realName, "Bea");
    // The stored code goes into the form unchanged and shows as "男" on the row. Picking "男" by
    // hand gives "1" instead, as the test without countries checks.
    EXPECT_EQ(form.sex, "2");
    EXPECT_EQ(shownSex->back(), sys::localized("男"));
    // An empty stored nationality keeps the caller's country.
    EXPECT_EQ(form.country, "France");
    // A stored residence code that is not empty replaces the caller's country: "GB" is looked up
    // in the list and France gives way.
    EXPECT_EQ(form.current, "United Kingdom");
    EXPECT_EQ(form.idNumberValue, "X1");
    EXPECT_EQ(form.validTime, "3000-01-01");
    // The form is complete from three sources together: the typed family name, the caller's
    // nationality and the stored rest.
    EXPECT_EQ(enabled->back(), true);
    // Publishing the case again never overwrites a typed name.
    in.given.onNext("Cleo");
    in.getData.onNext({});
    EXPECT_EQ(vm->currentForm().realName, "Cleo");
    // Each getData sends its own request; the first answer is not kept for the second.
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 2);
}

// Covers the late list: the stored codes have to be remembered until the list can name them, and
// then win over the caller's "FR".
TEST_F(KycViewModelTest, ACountryListAfterTheStoredCaseShowsTheCaseCountriesOverTheCallers) {
    BVIpInfoModel ip;
    ip.country = "FR";
    stores.countries.ipInfo().accept(ip);
    auto vm = std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, stores.countries.countryList().asObservable(), stores.countries.ipInfo().asObservable()});
    FormInputs in;
    const auto out = vm->transform(in.input());
    auto countryShown = collect(out.countryValue);
    auto currentShown = collect(out.currentValue);
    auto opened = collect(out.pushCountryVC);
    requests->answers[BVCase::getRealauthStatus] =
        QJsonObject{{"country_code", "GB"}, {"current_address_code", "ES"}, {"status", "2"}};
    // The case arrives while the list is still empty, so "GB" and "ES" cannot be turned into names
    // yet. The check below also wants no second empty value to be published.
    in.getData.onNext({});
    // Before the list neither country is known: the rows stay empty.
    EXPECT_EQ(*countryShown, std::vector<QString>{""});
    in.countryTap.onNext({});
    // With no known country the tap still opens the country screen, but hands on no code.
    EXPECT_EQ(opened->back(), std::nullopt);

    // France is in the list on purpose. The caller's country could be shown now, so the result
    // proves that the stored case is preferred and not merely that nothing else was found.
    stores.countries.countryList().accept({country("GB", "United Kingdom"), country("FR", "France"), country("ES", "Spain")});
    EXPECT_EQ(countryShown->back(), "United Kingdom");
    EXPECT_EQ(currentShown->back(), "Spain");
    EXPECT_EQ(vm->currentForm().countryCode, "GB");
    EXPECT_EQ(vm->currentForm().currentAddressCode, "ES");
    in.countryTap.onNext({});
    EXPECT_EQ(opened->back(), std::optional<QString>("GB"));
}

// Neither a list nor address information is set, so nothing is filled in beforehand and both
// countries must come from a pick.
TEST_F(KycViewModelTest, FormWithoutCountriesStaysIncompleteUntilBothArePicked) {
    auto vm = std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, stores.countries.countryList().asObservable(), stores.countries.ipInfo().asObservable()});
    FormInputs in;
    const auto out = vm->transform(in.input());
    auto enabled = collect(out.buttonEnable);
    auto opened = collect(out.pushCurrentVC);
    for (auto* s : {&in.family, &in.given}) s->onNext("x");
    in.sex.onNext(sys::localized("男"));
    in.date.onNext("2000-01-01");
    in.currentTap.onNext({});
    EXPECT_EQ(opened->back(), std::nullopt);
    in.countryPick.onNext(country("GB", "United Kingdom"));
    // Both names, the sex, the date and the nationality are there; the residence alone keeps the
    // button off.
    EXPECT_EQ(enabled->back(), false);
    in.currentPick.onNext(country("GB", "United Kingdom"));
    EXPECT_EQ(enabled->back(), true);
    EXPECT_EQ(vm->currentForm().sex, "1");
}

// ---- The document step

namespace {

// A photo is optional so that a slot can also report that it holds none. The five photo streams
// have one type and are matched by position in input(), so their order must follow the input's
// fields.
struct DocumentInputs {
    rx::PublishSubject<std::optional<BVRealSubmitModel>> form;
    rx::PublishSubject<QString> type, number, validity;
    rx::PublishSubject<std::optional<QImage>> idFront, idBack, passportFront, passportBack, car;
    rx::PublishSubject<rx::Unit> tap;
    BVDocumentUploadViewModel::DocumentInput input() {
        return {form.asObservable(),          type.asObservable(),          number.asObservable(), validity.asObservable(),
                idFront.asObservable(),       idBack.asObservable(),        passportFront.asObservable(),
                passportBack.asObservable(),  car.asObservable(),           tap.asObservable()};
    }
};

// The two codes always differ, "X" and "Y", even when the same country name is passed twice. The
// document step still treats France and France as one country, so it compares the names and not
// the codes.
BVRealSubmitModel formFrom(const QString& nationality, const QString& residence) {
    return {nationality, "X", residence, "Y", "Silva", "Ana", "0", "1990-05-06", "", ""};
}

} // namespace

// Equal countries start with the identity card and different ones with the passport. A passport
// needs two photos when the countries differ but one when they are equal, and the driving licence
// needs one. The height follows the count: 290 for two photos, 158 for one.
TEST_F(KycViewModelTest, DocumentTypeAndPhotosFollowTheCountries) {
    struct Case {
        QString nationality, residence, picked;
        QString type;
        int photos;
        double offset;
    } cases[] = {
        {"France", "France", "", "id", 2, 290},
        {"France", "Spain", "", "passport", 2, 290},
        {"France", "France", "护照", "passport", 1, 158},
        {"France", "France", "驾驶证", "car", 1, 158},
        {"France", "France", "学生证", "id", 2, 290},  // not a type: ignored
    };
    for (const Case& c : cases) {
        auto vm = std::make_shared<BVDocumentUploadViewModel>(BVKycServices{requests, uploads.service()});
        DocumentInputs in;
        const auto out = vm->transform(in.input());
        auto types = collect(out.authType);
        auto offsets = collect(out.askOffsetHeight);
        auto enabled = collect(out.buttonEnable);
        in.form.onNext(formFrom(c.nationality, c.residence));
        // The type comes in as the localized text of the row. Cases without a pick send nothing,
        // so the type derived from the countries stands.
        if (!c.picked.isEmpty()) in.type.onNext(sys::localized(c.picked));
        EXPECT_EQ(types->back(), c.type) << c.picked.toStdString();
        EXPECT_DOUBLE_EQ(offsets->back(), scaledToWidth(c.offset));
        // askOffset gives the height before scaling, whereas the stream above gives it scaled to
        // the screen width. With the last argument set, two photos go from 290 to 410 and one from
        // 158 to 218, so 60 is added for each photo.
        EXPECT_DOUBLE_EQ(BVDocumentUploadViewModel::askOffset(c.type, c.nationality == c.residence, true), c.offset == 290 ? 410 : 218);
        in.number.onNext("N1");
        in.validity.onNext("2030-01-01");
        // Photos of another type never enable the button.
        for (auto* other : {&in.idFront, &in.idBack, &in.passportFront, &in.passportBack, &in.car}) other->onNext(std::nullopt);
        // The passport lists both of its slots here, but the loop below fills just as many as the
        // case needs: the front alone when the countries are equal.
        const QList<rx::PublishSubject<std::optional<QImage>>*> mine =
            c.type == "id" ? QList{&in.idFront, &in.idBack} : c.type == "car" ? QList{&in.car} : QList{&in.passportFront, &in.passportBack};
        // The button is checked before each photo goes in, so for two photos it must still be off
        // after the first one.
        for (int i = 0; i < c.photos; ++i) {
            EXPECT_FALSE(enabled->back());
            mine[i]->onNext(photo(Qt::red));
        }
        EXPECT_TRUE(enabled->back()) << c.type.toStdString();
        // A complete step is not final: emptying the number turns the button off again.
        in.number.onNext("");
        EXPECT_FALSE(enabled->back());
    }
}

TEST_F(KycViewModelTest, FieldsThatHandOnTheirTextWhenBoundKeepTheNumberAndValidityOfTheForm) {
    // As on the screen: the fields hand on their (empty) texts as they are bound, the form comes at once.
    BVRealSubmitModel form = formFrom("France", "France");
    form.idNumberValue = "ID-9";
    form.validTime = "2031-02-03";
    DocumentInputs in;
    BVDocumentUploadViewModel::DocumentInput input = in.input();
    // rx::just hands the form over during subscription, so it meets the empty texts of the two
    // fields at the same moment. Those texts must not wipe the number and validity that came with
    // the form.
    input.submitModel = rx::just(std::optional<BVRealSubmitModel>(form));
    input.idNumber = in.number.asObservable().startWith(QString());
    input.idValidityPeriod = in.validity.asObservable().startWith(QString());
    auto vm = std::make_shared<BVDocumentUploadViewModel>(BVKycServices{requests, uploads.service()});
    const auto out = vm->transform(input);
    auto numbers = collect(out.idNumberDefault);
    auto validities = collect(out.validTimeDefault);
    auto enabled = collect(out.buttonEnable);
    auto done = collect(out.submitCompleted);
    // Comparing the whole list, and not just its last value, shows that the default was published
    // once and without an empty text before or after it.
    EXPECT_EQ(*numbers, std::vector<QString>{"ID-9"});
    EXPECT_EQ(*validities, std::vector<QString>{"2031-02-03"});
    EXPECT_EQ(*enabled, std::vector<bool>{false});
    in.idFront.onNext(photo(Qt::red));
    in.idBack.onNext(photo(Qt::blue));
    // The first photo alone adds no second false, so the button's state is published when it
    // changes and not on every input.
    EXPECT_EQ(*enabled, (std::vector<bool>{false, true}));
    uploads.addresses = {"http://sim/f.jpg", "http://sim/b.jpg"};
    in.tap.onNext({});
    ASSERT_EQ(done->size(), 1u);
    // Number and validity come from the form although nothing was typed in this step.
    EXPECT_EQ(std::get<1>(done->at(0)), BVRealAuthSubmitModel("id", "ID-9", "2031-02-03", "http://sim/f.jpg", QString("http://sim/b.jpg")));
}

// The upload happens on the tap and not when a photo is chosen. What comes out is the form, the
// record with the addresses, and the first photo itself, which the liveness step takes as its
// document photo.
TEST_F(KycViewModelTest, ATapUploadsThePhotosPresentOnceAndBuildsTheRecord) {
    auto vm = std::make_shared<BVDocumentUploadViewModel>(BVKycServices{requests, uploads.service()});
    DocumentInputs in;
    const auto out = vm->transform(in.input());
    auto numbers = collect(out.idNumberDefault);
    auto done = collect(out.submitCompleted);
    BVRealSubmitModel form = formFrom("France", "France");
    form.idNumberValue = "ID-9";
    form.validTime = "3000-01-01";
    in.form.onNext(form);
    EXPECT_EQ(*numbers, std::vector<QString>{"ID-9"});
    // The text for a permanent validity is not sent as it is; the record carries the date
    // "3000-01-01" for it.
    in.validity.onNext(sys::localized("永久有效"));
    in.idFront.onNext(photo(Qt::red));
    in.idBack.onNext(photo(Qt::blue));
    // The fake gives addresses in the order of the uploads, so the front address reaching
    // frontphoto shows that the front is uploaded first.
    uploads.addresses = {"http://sim/u/7/front.jpg", "http://sim/u/7/back.jpg"};
    in.tap.onNext({});
    ASSERT_EQ(done->size(), 1u);
    const auto& [sentForm, record, first] = done->at(0);
    EXPECT_EQ(sentForm, form);
    EXPECT_EQ(record, BVRealAuthSubmitModel("id", "ID-9", "3000-01-01", "http://sim/u/7/front.jpg", QString("http://sim/u/7/back.jpg")));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));
    // A photo replaced later is not uploaded until the next tap.
    in.idBack.onNext(photo(Qt::green));
    EXPECT_EQ(uploads.uploaded.size(), 2);
    EXPECT_EQ(done->size(), 1u);

    // The driving licence: one address in the first-photo fields.
    in.type.onNext(sys::localized("驾驶证"));
    in.car.onNext(photo(Qt::yellow));
    // One address is enough although both identity card photos are still held. If those were
    // uploaded as well, an upload would be answered without an address and no record would come
    // out.
    uploads.addresses = {"http://sim/u/7/car.jpg"};
    in.tap.onNext({});
    ASSERT_EQ(done->size(), 2u);
    const BVRealAuthSubmitModel car = std::get<1>(done->at(1));
    // The record puts the first address under each of the first-photo names, whichever document
    // type it belongs to.
    EXPECT_EQ(car.frontphoto, "http://sim/u/7/car.jpg");
    EXPECT_EQ(car.car, "http://sim/u/7/car.jpg");
    EXPECT_EQ(car.passportFront, "http://sim/u/7/car.jpg");
    // With one photo the second-photo fields stay unset, which is not the same as an empty text.
    EXPECT_FALSE(car.backphoto);
    EXPECT_FALSE(car.passportBack);
}

// Three ways a tap can go wrong, one after another on the same view model. That the last taps
// still work shows that an earlier failure does not end the tap stream.
TEST_F(KycViewModelTest, AFailedOrAddresslessUploadGivesNoSubmissionAndASecondTapWins) {
    auto vm = std::make_shared<BVDocumentUploadViewModel>(BVKycServices{requests, uploads.service()});
    DocumentInputs in;
    const auto out = vm->transform(in.input());
    auto done = collect(out.submitCompleted);
    in.form.onNext(formFrom("France", "France"));
    in.number.onNext("N");
    in.validity.onNext("2030-01-01");
    in.idFront.onNext(photo(Qt::red));
    in.idBack.onNext(photo(Qt::blue));
    // The second upload answers without an address, so one good photo out of two must not produce
    // a record.
    uploads.addresses = {"http://sim/a.jpg", ""};
    in.tap.onNext({});
    uploads.fail = true;
    in.tap.onNext({});
    EXPECT_TRUE(done->empty());

    uploads.fail = false;
    uploads.hold = true;
    in.tap.onNext({});
    in.tap.onNext({});
    // Two taps with two photos each. All four are waiting although none has been answered, so the
    // two photos of a tap are uploaded side by side.
    ASSERT_EQ(uploads.waiting.size(), 4u);
    // Entries 0 and 1 belong to the first tap, 2 and 3 to the second. The first pair is answered
    // in full and still gives nothing, because the second tap has replaced it; the record
    // therefore starts with "2.jpg".
    for (int i = 0; i < 4; ++i) uploads.waiting[i]->onNext(sys::JSON(QJsonObject{{"url", QString("http://sim/%1.jpg").arg(i)}}));
    ASSERT_EQ(done->size(), 1u);
    EXPECT_EQ(std::get<1>(done->at(0)).frontphoto, "http://sim/2.jpg");
}

// ---- The liveness submission

namespace {

struct LiveInputs {
    rx::PublishSubject<QImage> face, idImage;
    rx::PublishSubject<BVRealSubmitModel> form;
    rx::PublishSubject<BVRealAuthSubmitModel> document;
    BVLiveDetectViewModel::LiveDetectInput input() {
        return {face.asObservable(), form.asObservable(), document.asObservable(), idImage.asObservable()};
    }
};

} // namespace

// Follows one submission: the face is uploaded, its address joins the form and the document in one
// request, and success sets the user's state to "0". A face that comes too early or during a
// running submission is dropped.
TEST_F(KycViewModelTest, LivenessSendsOneVerificationPerPhotoAndMarksTheUser) {
    signIn("3");
    auto vm = std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{{requests, uploads.service()}, stores.session.userModel()});
    LiveInputs in;
    const auto out = vm->transform(in.input());
    auto successes = std::make_shared<std::vector<QString>>();
    bag.insert(out.submitSuccess.subscribe([this, successes](const rx::Unit&) { successes->push_back(userState()); }));
    in.face.onNext(photo(Qt::gray));  // no document photo yet: dropped
    EXPECT_TRUE(uploads.uploaded.isEmpty());
    in.form.onNext(formFrom("France", "France"));
    in.document.onNext(BVRealAuthSubmitModel("passport", "P-1", "2031-01-01", "http://sim/p.jpg", std::nullopt));
    in.idImage.onNext(photo(Qt::red));

    // Holding the answer keeps the submission running, so that the second face really meets one in
    // progress.
    requests->hold(BVCase::realauth);
    // The second address is there so that a second upload could succeed. The counts below then
    // show that the face was dropped and did not merely fail.
    uploads.addresses = {"http://sim/face.jpg", "http://sim/face2.jpg"};
    in.face.onNext(photo(Qt::gray));
    in.face.onNext(photo(Qt::white));  // while the first runs: dropped, not resent
    EXPECT_EQ(uploads.uploaded.size(), 1);
    EXPECT_EQ(requests->count(BVCase::realauth), 1);
    const QJsonObject body = requests->lastBody(BVCase::realauth);
    EXPECT_EQ(body["facephoto"].toString(), "http://sim/face.jpg");
    EXPECT_EQ(body["confidence_level"].toDouble(), 0);
    // The document type decides under which key the number is sent. For a passport the keys of the
    // other two types are left out altogether.
    EXPECT_EQ(body["passport_no"].toString(), "P-1");
    EXPECT_FALSE(body.contains("idcard") || body.contains("car_no"));
    EXPECT_EQ(body["frontphoto"].toString(), "http://sim/p.jpg");
    EXPECT_EQ(body["backphoto"].toString(), "");
    EXPECT_EQ(body["family_name"].toString(), "Silva");

    // The screen goes; the submission still ends and marks the user.
    vm.reset();
    // The view model is already gone at this point, so the request and the write to the user
    // record must not depend on its lifetime.
    requests->release(BVCase::realauth, sys::JSON(QJsonObject{}));
    EXPECT_EQ(userState(), "0");
}

// Nobody is signed in during this test, which matters for its last part. Each failure also frees
// the way for the next face, otherwise the later photos would be dropped as they are during a
// running submission.
TEST_F(KycViewModelTest, LivenessFailuresReachTheErrorTracker) {
    auto vm = std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{{requests, uploads.service()}, stores.session.userModel()});
    LiveInputs in;
    const auto out = vm->transform(in.input());
    auto successes = collect(out.submitSuccess);
    auto errors = collect(vm->error.asObservable());
    in.form.onNext(formFrom("France", "France"));
    in.document.onNext(BVRealAuthSubmitModel("id", "I-1", "2031-01-01", "http://sim/f.jpg", QString("http://sim/b.jpg")));
    in.idImage.onNext(photo(Qt::red));
    uploads.addresses = {""};  // an answer without an address
    in.face.onNext(photo(Qt::gray));
    EXPECT_EQ(errors->size(), 1u);
    // The missing address stops the submission before the verification request is sent, so the
    // error comes from the upload step alone.
    EXPECT_EQ(requests->count(BVCase::realauth), 0);
    requests->fail(BVCase::realauth);
    uploads.addresses = {"http://sim/face.jpg"};
    // This time the upload succeeds and the verification request itself is refused, which raises
    // the error count from 1 to 2.
    in.face.onNext(photo(Qt::gray));
    EXPECT_EQ(errors->size(), 2u);
    EXPECT_TRUE(successes->empty());
    // A face upload that fails is reported too, so that the screen can take a new photo; nothing
    // is submitted.
    const int sent = requests->count(BVCase::realauth);
    uploads.fail = true;
    in.face.onNext(photo(Qt::gray));
    EXPECT_EQ(errors->size(), 3u);
    EXPECT_EQ(requests->count(BVCase::realauth), sent);
    uploads.fail = false;
    // Without a signed-in user a success still reports.
    requests->failures.clear();
    uploads.addresses = {"http://sim/face.jpg"};
    in.face.onNext(photo(Qt::gray));
    EXPECT_EQ(successes->size(), 1u);
    // Success does not create a user record where there is none.
    EXPECT_EQ(userState(), "none");
}

// ---- The status screens

TEST_F(KycViewModelTest, StatusReactions) {
    // Starting from "3" makes the first load visible as a change: the loaded status "0" has to be
    // written into the user record.
    signIn("3");
    auto vm = std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, stores.session.userModel()});
    rx::PublishSubject<rx::Unit> getData;
    const auto out = vm->transform({getData.asObservable()});
    auto shown = std::make_shared<std::vector<std::pair<QString, QString>>>();
    bag.insert(out.stateModel.subscribe([shown](const BVRealStatusModel& r) { shown->emplace_back(r.status, r.statusMemo); }));

    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "0"}, {"status_memo", "old"}};
    getData.onNext({});
    EXPECT_EQ(*shown, (std::vector<std::pair<QString, QString>>{{"0", "old"}}));
    EXPECT_EQ(userState(), "0");
    // Reporting as seen belongs to approvals, so a case in review must not send it.
    EXPECT_EQ(requests->count(BVCase::userAuthSee), 0);

    // A push of "2": the old record follows at once, then the loaded reason.
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", "Blurred photo"}};
    // Holding the answer separates the two steps: the copy of the shown case with the new status,
    // and the case that is loaded afterwards.
    requests->hold(BVCase::getRealauthStatus);
    signIn("2");
    // The status is already new while the reason is still that of the previous record, because
    // only the status comes with the user record.
    EXPECT_EQ(shown->back(), (std::pair<QString, QString>{"2", "old"}));
    requests->release(BVCase::getRealauthStatus, QJsonObject{{"status", "2"}, {"status_memo", "Blurred photo"}});
    EXPECT_EQ(shown->back(), (std::pair<QString, QString>{"2", "Blurred photo"}));
    const size_t before = shown->size();
    signIn("2");  // the same state changes nothing
    EXPECT_EQ(shown->size(), before);

    // A push of "1" follows without a request.
    const int loads = requests->count(BVCase::getRealauthStatus);
    signIn("1");
    // An approval that comes by push needs no reason, so the shown case just takes the new status.
    EXPECT_EQ(shown->back().first, "1");
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), loads);
}

// The order is load, report as seen, then show and write the state. If the report fails, the chain
// stops before the last two, so the approval can be found again by the next reload.
TEST_F(KycViewModelTest, AnApprovalIsShownOnlyAfterItWasReportedSeen) {
    signIn("0");
    auto vm = std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, stores.session.userModel()});
    rx::PublishSubject<rx::Unit> getData;
    const auto out = vm->transform({getData.asObservable()});
    auto shown = collect(out.stateModel);
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "1"}};
    requests->fail(BVCase::userAuthSee);
    getData.onNext({});
    EXPECT_TRUE(shown->empty());
    EXPECT_EQ(userState(), "0");
    requests->failures.clear();
    vm->reloadTrigger.onNext({});
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(userState(), "1");
    // The report has to be the last request, after the load that found the approval.
    EXPECT_EQ(requests->kinds().back(), BVCase::userAuthSee);

    // Without a user nothing is shown or written.
    stores.session.userModel().accept(std::nullopt);
    // The fake would still answer "1" here, so it is the missing user that keeps the case from
    // being shown.
    vm->reloadTrigger.onNext({});
    EXPECT_EQ(shown->size(), 1u);
}

// Loads answered when the test says: a reload that finds a rejection while "0" shows writes "2"
// into the user record, so the shown case follows at once with its old reason and a load of the
// reason starts under the blocking overlay; the reloaded case comes next and the reason's load last.
// Of two reloads in quick succession only the second one's answer is shown, and a reload that
// finds the shown state again shows it again and republishes the user record unchanged.
TEST_F(KycViewModelTest, StatusReloadsFollowTheNewestAndARejectionLoadsItsReason) {
    signIn("0");
    std::vector<std::shared_ptr<rx::PublishSubject<sys::JSON>>> loads;
    // Takes over the status request alone; an empty result leaves the other kinds to the fake.
    requests->respond = [&loads](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::getRealauthStatus) return std::nullopt;
        auto answer = std::make_shared<rx::PublishSubject<sys::JSON>>();
        // The index is the order in which the requests were sent, so the test can answer load 2
        // before load 1.
        loads.push_back(answer);
        return answer->asObservable().take(1).asSingle();
    };
    const auto answer = [&loads](size_t load, const char* status, const char* memo) {
        // A failed assertion leaves just this lambda and not the test, and it keeps a wrong index
        // from reading past the end.
        ASSERT_LT(load, loads.size());
        loads[load]->onNext(sys::JSON(QJsonObject{{"status", status}, {"status_memo", memo}}));
        loads[load]->onCompleted();
    };
    auto vm = std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, stores.session.userModel()});
    rx::PublishSubject<rx::Unit> getData;
    const auto out = vm->transform({getData.asObservable()});
    auto shown = std::make_shared<std::vector<std::pair<QString, QString>>>();
    bag.insert(out.stateModel.subscribe([shown](const BVRealStatusModel& r) { shown->emplace_back(r.status, r.statusMemo); }));
    auto users = collect(stores.session.userModel().asObservable());
    getData.onNext({});
    answer(0, "0", "old");
    ASSERT_EQ(*shown, (std::vector<std::pair<QString, QString>>{{"0", "old"}}));

    // Two reloads at once: the first one's answer, arriving late, is not shown.
    vm->reloadTrigger.onNext({});
    vm->reloadTrigger.onNext({});
    ASSERT_EQ(loads.size(), 3u);
    // The newer reload is answered first and the older one after it, the order in which a late
    // answer could overwrite the newer case.
    answer(2, "0", "second");
    answer(1, "0", "first");
    EXPECT_EQ(shown->back(), (std::pair<QString, QString>{"0", "second"}));
    // "old" and "second" make two; "first" would have been the third.
    EXPECT_EQ(shown->size(), 2u) << "the same state shown again";
    EXPECT_EQ(users->back()->isRealName, "0") << "the user record published again, unchanged";

    // A reload that finds a rejection.
    vm->reloadTrigger.onNext({});
    answer(3, "2", "Blurred photo");
    // Load 3 was the reload itself, so a fifth load can only be the one for the reason, started by
    // the user record changing to "2".
    ASSERT_EQ(loads.size(), 5u) << "the reason's load started";
    // The reload has ended and no longer counts in loading, while the reason's load is counted in
    // hudLoading until it is answered below.
    EXPECT_EQ(vm->hudLoading.count(), 1) << "under the blocking overlay";
    EXPECT_EQ(vm->loading.count(), 0);
    EXPECT_EQ(userState(), "2");
    // The followed copy takes its reason "second" from the case shown before; the reloaded case
    // then brings its own.
    const std::vector<std::pair<QString, QString>> rejected{{"2", "second"}, {"2", "Blurred photo"}};
    const std::vector<std::pair<QString, QString>> lastTwo(shown->end() - 2, shown->end());
    EXPECT_EQ(lastTwo, rejected) << "followed at once, then the reloaded case";
    answer(4, "2", "Name differs");
    EXPECT_EQ(shown->back(), (std::pair<QString, QString>{"2", "Name differs"}));
    EXPECT_EQ(vm->hudLoading.count(), 0);
}

// A reason that answers at once: its case shows, then the followed copy, which is made of the
// case shown by then; the comparison that decided both was made against the case shown when the
// user record came. Whether a push or a reload brought the rejection, nothing is left out.
TEST_F(KycViewModelTest, AReasonAnsweredAtOnceIsFollowedByItsCopy) {
    using Shown = std::vector<std::pair<QString, QString>>;
    struct Case {
        const char* name;
        bool byReload;
        Shown after;
    };
    // After a push come the loaded reason and then its copy, which already carries the new text
    // because the load finished first. After a reload the same two come, and the reloaded case
    // itself is added at the end, which makes three equal entries after "old".
    const Case cases[] = {
        {"a push of a rejection", false, {{"0", "old"}, {"2", "Blurred photo"}, {"2", "Blurred photo"}}},
        {"a reload that finds a rejection", true, {{"0", "old"}, {"2", "Blurred photo"}, {"2", "Blurred photo"}, {"2", "Blurred photo"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stores are shared by both cases, and the first one leaves the user at "2". Without
        // going back to "0" the second would see no change.
        signIn("0");
        auto vm = std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, stores.session.userModel()});
        rx::PublishSubject<rx::Unit> getData;
        const auto out = vm->transform({getData.asObservable()});
        auto shown = std::make_shared<Shown>();
        // A bag of its own ends the subscription with each case, so the first view model's stream
        // is not watched while the second case runs.
        rx::DisposeBag watch;
        watch.insert(out.stateModel.subscribe([shown](const BVRealStatusModel& r) { shown->emplace_back(r.status, r.statusMemo); }));
        requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "0"}, {"status_memo", "old"}};
        getData.onNext({});
        requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", "Blurred photo"}};
        if (c.byReload) vm->reloadTrigger.onNext({});
        else signIn("2");
        EXPECT_EQ(*shown, c.after);
        EXPECT_EQ(userState(), "2");
    }
}

// The state follows the user record directly and needs no request. A load is made just for the
// reason, when the state changes to "2".
TEST_F(KycViewModelTest, UnderReviewFetchesOnlyOnAChangeToRejected) {
    signIn("0");
    auto vm = std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services{requests, stores.session.userModel()});
    const auto out = vm->transform();
    auto states = collect(out.state);
    auto reasons = collect(out.failReason);
    EXPECT_EQ(states->back(), "0");
    signIn("1");
    EXPECT_EQ(states->back(), "1");
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 0);
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", "Name differs"}};
    signIn("2");
    EXPECT_EQ(states->back(), "2");
    EXPECT_EQ(reasons->back(), "Name differs");
    signIn("2");
    // The repeated "2" is no change, so the count stays at the one load made by the first.
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 1);
}
