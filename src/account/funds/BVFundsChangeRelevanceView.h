#pragma once

#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsDetailModel.h"

#include "kit/View.h"

#include <optional>

namespace kit { class ImageView; }

// "关联订单:" with the related order's number and an arrow; a tap opens the related record.
class BVFundsChangeRelevanceView : public BVFundsChangeDefaultView {
    Q_OBJECT
public:
    explicit BVFundsChangeRelevanceView(QWidget* parent = nullptr);
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    const std::optional<BVFundsDetailModel>& modelValue() const { return m_modelValue; }
    void setModel(const BVFundsDetailModel& model);
    void openRelatedRecord();
    // The address of a change's related record ("" for none): by its kind, the kind of trade
    // money and whether the position has closed.
    static QString relatedRecordRoute(const BVFundsDetailModel& model);
    void layoutSubviews() override;

private:
    kit::ImageView* m_arrowImageView;
    std::optional<BVFundsDetailModel> m_modelValue;
};
