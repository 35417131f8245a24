/*
 * Declares the screen whose base controller is typed with BVDocumentUploadViewModel, the model
 * that decides the type, the prefills and when the photos can go up. The public getters hand out
 * the screen's own view pointers, so other code can read or drive the fields and buttons directly.
 * Those pointers start null, so a getter's result must not be used before the views exist.
 */
#pragma once

#include "account/kyc/BVKycRecords.h"
#include "base/screen/BVBaseViewController.h"

#include <optional>

// Names are enough here because the members are pointers; code that calls into these views needs
// their own headers.
class BVDocumentUploadViewModel;
class BVDocumentAskView;
class BVDrivingLicenseView;
class BVIdCardView;
class BVPassportView;
class BVDocumentValidityDateSelectView;
class BVUserVerifyEntryView;
class BVUserVerifySelectView;
namespace kit {
class Button;
class Label;
class ScrollView;
} // namespace kit

// The document step: type, number, validity and photos of the identity document, then "下一步"
// uploads the photos and goes on to the face capture with the form, the document and its first
// photo.
class BVDocumentUploadViewController : public BVBaseViewController<BVDocumentUploadViewModel> {
    Q_OBJECT
public:
    explicit BVDocumentUploadViewController(QObject* parent = nullptr);
    ~BVDocumentUploadViewController() override;

    // Empty at construction. The view model's input of the same name ignores an empty value, and
    // without a form a tap on "下一步" uploads nothing.
    std::optional<BVRealSubmitModel> submitModel;

    BVUserVerifySelectView* typeSelectView() const { return m_type; }
    BVUserVerifyEntryView* numberView() const { return m_number; }
    BVDocumentValidityDateSelectView* dateSelectView() const { return m_date; }
    BVIdCardView* idCardView() const { return m_idCard; }
    BVPassportView* passportView() const { return m_passport; }
    BVDrivingLicenseView* driveView() const { return m_drive; }
    kit::Button* nextButton() const { return m_next; }
    kit::Button* serviceButton() const { return m_service; }
    BVDocumentAskView* askView() const { return m_ask; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void showArea(const QString& type);
    kit::ScrollView* m_scroll = nullptr;
    kit::Label* m_tip = nullptr;
    QList<kit::Label*> m_captions;
    BVUserVerifySelectView* m_type = nullptr;
    BVUserVerifyEntryView* m_number = nullptr;
    BVDocumentValidityDateSelectView* m_date = nullptr;
    BVIdCardView* m_idCard = nullptr;
    BVPassportView* m_passport = nullptr;
    BVDrivingLicenseView* m_drive = nullptr;
    BVDocumentAskView* m_ask = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_service = nullptr;
    double m_passportHeight = 0;
    double m_askOffset = 0;
};
