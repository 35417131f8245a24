#pragma once

#include "base/popup/BVFloatingEntry.h"
#include "kit/View.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The order-opened card: icon, title, then direction, lots, price and instrument.
class BVTradeOpenSuccessView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeOpenSuccessView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* typeLabel() const { return m_type; }
    kit::Label* numberLabel() const { return m_number; }
    kit::Label* priceTitleLabel() const { return m_priceTitle; }
    kit::Label* priceLabel() const { return m_price; }
    kit::Label* appNameLabel() const { return m_appName; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_type = nullptr;
    kit::Label* m_number = nullptr;
    kit::Label* m_symbol = nullptr;
    kit::Label* m_priceTitle = nullptr;
    kit::Label* m_price = nullptr;
    kit::Label* m_appName = nullptr;
};

// Trade results as floating cards with a sound; every trade card shares one set of attributes, made
// for the screen as it is when the card shows.
namespace BVShowTradeMessage {
BVFloatingEntryAttributes tradeMessageAttributes();
// The order-opened card: title, direction, lots, price caption, price, instrument name; with the
// order sound.
void showOpenSuccess(const QString& title, const QString& type, const QString& number, const QString& priceTitle,
                     const QString& price, const QString& name);
// The same card without the sound, for callers that played it.
void showOpenCard(const QString& title, const QString& type, const QString& number, const QString& priceTitle, const QString& price,
                  const QString& name);
// The close-all summary of `products` lines: (n - 1) x 40 + 80 high (scaled), shown n x 0.5 + 2 s;
// built anew on each call, so the other trade cards keep their own size and time.
BVFloatingEntryAttributes closeAllAttributes(int products);
} // namespace BVShowTradeMessage
