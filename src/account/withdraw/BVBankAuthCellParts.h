#pragma once

namespace kit { class View; }

// What the withdrawal account form's rows share.
namespace BVBankAuthCellParts {
// Puts `view` in `container`, filling it.
void fillContainer(kit::View* view, kit::View* container);
} // namespace BVBankAuthCellParts
