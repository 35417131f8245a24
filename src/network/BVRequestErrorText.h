#pragma once

#include <QString>
#include <optional>

namespace rx {
struct Error;
}

// The user's text for a request that got no answer, by its URL-loading code; nothing for other
// failures. Localised in the current interface language.
std::optional<QString> requestErrorMessage(const rx::Error& error);
