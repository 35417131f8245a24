#pragma once

namespace rx {
struct Error;
namespace detail {

// Called when a stream fails and its subscriber gave no error handler: logged, never thrown.
void reportUnhandledError(const Error& error);

} // namespace detail
} // namespace rx
