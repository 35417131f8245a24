#pragma once

#include <QString>

namespace kit {
class Button;
}

// The withdrawal screens' main button: the accent colour with a white title, both at half
// strength while it is off; it starts off.
namespace BVWithdrawButtons {

kit::Button* accentButton(const QString& title, double fontSize, double cornerRadius);

} // namespace BVWithdrawButtons
