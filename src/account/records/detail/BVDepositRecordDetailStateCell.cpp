/*
 * Shows a caption and one state word, coloured by its status. configure goes through showStatus to
 * choose the word, while showSuccess goes straight to showState, where the text, the colour and
 * the layout request are kept together. New states should end there too, so that word and colour
 * can't drift apart.
 */
#include "account/records/detail/BVDepositRecordDetailStateCell.h"

#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/text/ThemedLabel.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"

using BVRecordDetailParts::applyStateColor;
using BVRecordDetailParts::captioned;
using BVRecordDetailParts::kRecordDetail;

BVDepositRecordDetailStateCell::BVDepositRecordDetailStateCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 0.5);
    m_titleLabel->setText(captioned("状态"));
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordDetail.captionFont), kit::FontWeight::Medium));
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_valueLabel);
    addLineView();
}

void BVDepositRecordDetailStateCell::showState(const QString& key, const QString& status) {
    // An empty key means no word, and it clears what a reused cell showed before.
    m_valueLabel->setText(key.isEmpty() ? QString() : sys::localized(key));
    applyStateColor(m_valueLabel, status);
    setNeedsLayout();
}

// The raw status goes on to the colouring even when no word matches. For a deposit, "0" gives
// "待支付" and "-1" gives "支付超时", while "7" leaves the value blank.
void BVDepositRecordDetailStateCell::showStatus(const QString& s, const QString& waiting, const QString& ended) {
    showState(s == QLatin1String("1")    ? QStringLiteral("成功")
              : s == QLatin1String("2")  ? QStringLiteral("失败")
              : s == QLatin1String("0")  ? waiting
              : s == QLatin1String("-1") ? ended
                                         : QString(),
              s);
}

void BVDepositRecordDetailStateCell::configure(const BVDepositRecordModel& record) {
    // A cancelled order timed out before it was paid.
    showStatus(record.status, QStringLiteral("待支付"), QStringLiteral("支付超时"));
}

// Passing "1" gives the word the colour of a successful deposit, though no record is read.
void BVDepositRecordDetailStateCell::showSuccess() { showState(QStringLiteral("成功"), QStringLiteral("1")); }

void BVDepositRecordDetailStateCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts(kit::FontWeight::Medium);
    layoutCaptionRow();
}

#include "moc_BVDepositRecordDetailStateCell.cpp"
