#pragma once

#include "foundation/models/trade/BVPLExplainModel.h"
#include "kit/View.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class BVPositionLeverView;
class BVPositionTypeStateView;
struct BVPSPositionItemModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// What the closed position's and the cancelled order's cards share.
namespace BVHistoryCard {
// The instrument page of a card's (code, name), or nothing.
QString instrumentRoute(const std::optional<std::pair<QString, QString>>& pushInfo);
// A tap anywhere on a history card opens its instrument.
void openInstrumentOnTap(kit::View* card, std::function<QString()> route);
kit::ImageView* chevron();
void styleCard(kit::View* card);
double labelHeight(kit::Label* label, double width);
} // namespace BVHistoryCard

// The card of a closed position: name (a tap opens the instrument), side, leverage and lots, the
// share button, then the opening price, the closing price and the net result with the button that
// explains it.
class BVPSHistoryDetailContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVPSHistoryDetailContentView(QWidget* parent = nullptr);
    ~BVPSHistoryDetailContentView() override;
    void configure(const BVPSPositionItemModel& model);
    // The net result's explanation, shown by the information button.
    QList<BVPLExplainModel> values;
    void presentNetPLExplain();
    // The instrument page of the shown order; nothing before the first order.
    QString instrumentRoute() const;

    kit::Button* shareButton() const { return m_shareButton; }
    kit::Button* infoButton() const { return m_infoButton; }
    kit::Label* openValueLabel() const { return m_values[0]; }
    kit::Label* closeValueLabel() const { return m_values[1]; }
    kit::Label* floatValueLabel() const { return m_values[2]; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    // "$+12.50", "$-3.20", "$0.00"; "$" alone for a text that is no number.
    static QString floatValueText(const QString& ykprice);
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_rightImageView;
    kit::Button* m_shareButton;
    BVPositionTypeStateView* m_stateView;
    BVPositionLeverView* m_leverView;
    kit::Label* m_effortLabel;
    kit::View* m_lineView;
    kit::View* m_columnLines[2];
    kit::Label* m_captions[3];
    kit::Label* m_values[3];
    kit::ImageView* m_infoImageView;
    kit::Button* m_infoButton;
    std::optional<std::pair<QString, QString>> m_pushInfo;
};
