#pragma once

#include <QString>
#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The parts of an order-number row that several record details share.
namespace BVOrderIdCopy {

// "订单ID:" in regular 12, the theme text colour at 0.6, on as many lines as it needs.
kit::Label* makeOrderIdTitleLabel();
// The copy button: the "trade_copy" picture in the theme text colour at 0.5, a touch area grown
// by 10 and 16; a tap runs `copyAction`.
kit::Button* makeCopyButton(std::function<void()> copyAction);
// Puts `text` on the clipboard and says so ("复制成功").
void copy(const QString& text);

} // namespace BVOrderIdCopy
