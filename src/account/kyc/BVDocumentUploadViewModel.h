#pragma once

#include "account/kyc/BVKycRecords.h"
#include "account/kyc/BVKycServices.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QImage>
#include <memory>
#include <optional>
#include <tuple>

// The document step: which type is offered (an identity card when nationality and residence are
// the same, else a passport), the number and validity to prefill, which photos are needed, and on
// "下一步" the upload of the photos present at the tap. Each tap uploads once; a photo replaced
// later is taken by the next tap only. An upload that fails, or whose answer has no address,
// ends the tap without a submission.
class BVDocumentUploadViewModel : public BVBaseViewModel {
public:
    using Submission = std::tuple<BVRealSubmitModel, BVRealAuthSubmitModel, QImage>;
    struct DocumentInput {
        rx::Observable<std::optional<BVRealSubmitModel>> submitModel;
        rx::Observable<QString> authSelectType;
        rx::Observable<QString> idNumber;
        rx::Observable<QString> idValidityPeriod;
        rx::Observable<std::optional<QImage>> idFrontImage;
        rx::Observable<std::optional<QImage>> idBackImage;
        rx::Observable<std::optional<QImage>> passportFrontImage;
        rx::Observable<std::optional<QImage>> passportBackImage;
        rx::Observable<std::optional<QImage>> carImage;
        rx::Observable<rx::Unit> submitTap;
    };
    struct DocumentOutput {
        rx::Observable<bool> isSameCountry;
        rx::Observable<QString> authType;
        rx::Observable<QString> authOutputValue;
        rx::Observable<QString> idNumberDefault;
        rx::Observable<QString> validTimeDefault;
        rx::Observable<double> askOffsetHeight;
        rx::Observable<bool> buttonEnable;
        rx::Observable<Submission> submitCompleted;
    };

    BVDocumentUploadViewModel();
    explicit BVDocumentUploadViewModel(BVKycServices services);
    ~BVDocumentUploadViewModel() override;

    DocumentOutput transform(const DocumentInput& input);

    // The offset of the requirements below the photos, in design points: two photos 290 (tablet
    // 410), one photo 158 (tablet 218).
    static double askOffset(const QString& code, bool sameCountry, bool tablet);
    // The validity as a record keeps it: the localised "永久有效" is "3000-01-01".
    static QString recordedValidity(const QString& shown);

private:
    struct Private;
    Private* d_func() const;
};
