#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "account/records/BVDepositRecordModel.h"
#include "account/records/BVWithdrawalRecordModel.h"
#include "kit/Font.h"
#include "kit/collection/CollectionViewCell.h"

#include <QString>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
struct ContextMenuConfiguration;
} // namespace kit

// The rows of the deposit, withdrawal and other-funds record details: cells of one collection
// view that together draw one card (the amount head rounds its top, the screen rounds the last
// row's bottom and hides its hairline). A configure overwrites every text, image and colour the
// cell owns, so a reused cell shows only the new record. Each sizes itself by
// fitDetailCellAttributes: as wide as its collection view less the card's insets, as high as its
// content needs at that width.
class BVRecordDetailRowCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVRecordDetailRowCell(const QString& reuseIdentifier);

    // The value the row shows (none for the voucher row).
    kit::Label* valueLabel() const { return m_valueLabel; }
    // The hairline under the row (none for the head and the coupon row).
    kit::View* lineView() const { return m_lineView; }
    // The card's last row: without its hairline, its bottom corners rounded; any other row shows
    // its hairline and keeps square bottom corners.
    void setEndsCard(bool ends);
    bool endsCard() const { return m_endsCard; }

    // The size the row takes for `proposed`: the collection view's width less the card's insets
    // when the row sits in one, else the proposed width; the height its content needs there.
    QSizeF fitDetailCellAttributes(QSizeF proposed) const;
    QSizeF preferredLayoutSize(QSizeF estimate) override;
    // The height the row's content needs at `width`.
    virtual double contentHeight(double width) const = 0;

protected:
    // The card's head: rounded top corners.
    void setStartsCard();
    // The hairline: the theme text colour at 0.1, 16 in from both sides (as every row of the
    // card, so the lines align), a pixel high.
    void addLineView();
    void layoutLineView();
    // The shared caption-and-value row: the caption wraps in what the value leaves it.
    double captionRowHeight(double width) const;
    void layoutCaptionRow();
    // The caption in regular 12 and the value in 12 of `valueWeight`.
    void setRowFonts(kit::FontWeight valueWeight = kit::FontWeight::Regular);

    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::View* m_lineView = nullptr;

private:
    void applyCorners();
    bool m_startsCard = false;
    bool m_endsCard = false;
};

// A caption and a value; the screen writes both.
class BVDepositRecordDetailCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailCell(const QString& reuseIdentifier = QStringLiteral("Cell"));
    kit::Label* titleLabel() const { return m_titleLabel; }
    void setTexts(const QString& title, const QString& value);
    double contentHeight(double width) const override { return captionRowHeight(width); }
    void layoutSubviews() override;
};

// The head of a deposit or withdrawal: the amount in the payment or payout currency over the
// dollars in brackets, both in the state's colour.
class BVDepositRecordAmountCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordAmountCell(const QString& reuseIdentifier = QStringLiteral("AmountCell"));
    kit::Label* subValueLabel() const { return m_subValueLabel; }
    void configure(const BVDepositRecordModel& record);
    void configure(const BVWithdrawalRecordModel& withdrawal);
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    void show(const QString& amount, const QString& dollars, const QString& status);
    kit::Label* m_subValueLabel;
};

// The head of a bonus or transfer: "$" and the amount, in green.
class BVDepositRecordOtherAmountCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordOtherAmountCell(const QString& reuseIdentifier = QStringLiteral("AmountCell"));
    void configure(const BVFundsDetailModel& fundsDetail);
    double contentHeight(double width) const override;
    void layoutSubviews() override;
};

// "状态:" and the state of a deposit in its colour, or "成功" for a credited bonus or transfer.
class BVDepositRecordDetailStateCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailStateCell(const QString& reuseIdentifier = QStringLiteral("StateCell"));
    void configure(const BVDepositRecordModel& record);
    void showSuccess();
    double contentHeight(double width) const override { return captionRowHeight(width); }
    void layoutSubviews() override;

protected:
    void showState(const QString& key, const QString& status);
    // The state of `status`: "1" "成功", "2" "失败", "0" `waiting`, "-1" `ended`, else none.
    void showStatus(const QString& status, const QString& waiting, const QString& ended);
};

// "状态:" and the state of a withdrawal ("支付中" while it is paid out).
class BVWithdrawalRecordDetailStateCell : public BVDepositRecordDetailStateCell {
    Q_OBJECT
public:
    explicit BVWithdrawalRecordDetailStateCell(const QString& reuseIdentifier = QStringLiteral("StateCell"));
    void configure(const BVWithdrawalRecordModel& withdrawal);
};

// "状态:" "失败" and, under them over as many lines as it needs, "失败原因: " and the reason.
class BVDepositRecordDetailFailStateCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailFailStateCell(const QString& reuseIdentifier = QStringLiteral("FailStateCell"));
    kit::Label* remarkLabel() const { return m_remarkLabel; }
    void configure(const BVDepositRecordModel& record);
    void configure(const BVWithdrawalRecordModel& withdrawal);
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    void showRemark(const QString& remark);
    kit::Label* m_remarkLabel;
};

// "类型:" and, at the trailing side, the channel's logo (a circle) beside its name.
class BVDepositRecordDetailTypeCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailTypeCell(const QString& reuseIdentifier = QStringLiteral("TypeCell"));
    kit::ImageView* showImageView() const { return m_showImageView; }
    void configure(const BVDepositRecordModel& record);
    void configure(const BVWithdrawalRecordModel& withdrawal);
    // A bonus ("5") shows its description, anything else the commission transfer; the pictures
    // are the app's own.
    void configure(const BVFundsDetailModel& fundsDetail);
    // The picture of a bonus or transfer record.
    static QString fundsTypeImage(const BVFundsDetailModel& fundsDetail);
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    void showLogo(const QString& logo);
    kit::ImageView* m_showImageView;
};

// "抵金券:" over the ticket of the coupon used (name, id, "+value" USD, description, validity);
// the ticket is mirrored in a right-to-left interface.
class BVDepositRecordDetailCouponCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailCouponCell(const QString& reuseIdentifier = QStringLiteral("CouponCell"));
    void configure(const BVDepositRecordModel& record);
    kit::ImageView* bgImageView() const { return m_bgImageView; }
    kit::Label* nameLabel() const { return m_nameLabel; }
    kit::Label* idLabel() const { return m_idLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    kit::ImageView* m_bgImageView;
    kit::Label* m_nameLabel;
    kit::Label* m_idLabel;
    kit::Label* m_unitLabel;
    kit::Label* m_tipLabel;
    kit::Label* m_timeLabel;
};

// "入金凭证:" over the picture the user uploaded. A tap opens it full screen; a long press previews
// it enlarged (only when the address reads as one), and a tap on the preview opens it full screen.
class BVDepositRecordDetailVoucherCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailVoucherCell(const QString& reuseIdentifier = QStringLiteral("VoucherCell"));
    kit::ImageView* showImageView() const { return m_showImageView; }
    const QString& orderImg() const { return m_orderImg; }
    // Keeps the address; loads it when it reads as one, with the theme's banner placeholder, and
    // leaves the picture as it was otherwise.
    void configure(const BVDepositRecordModel& record);
    std::optional<kit::ContextMenuConfiguration> contextMenu();
    void openPhoto();
    double contentHeight(double width) const override;
    void layoutSubviews() override;
    // An http or https address with a host.
    static bool readsAsAddress(const QString& text);

private:
    kit::ImageView* m_showImageView;
    QString m_orderImg;
};

// "订单ID:" with the order number and a copy button after it.
class BVDepositRecordDetailCopyCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailCopyCell(const QString& reuseIdentifier = QStringLiteral("CopyCell"));
    kit::Button* copyButton() const { return m_copyButton; }
    void copyAction();
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    kit::Button* m_copyButton;
};
