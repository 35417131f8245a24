#pragma once

namespace kit { class ViewController; }

// The end of a screen whose credential expired (checkCredentialsExpiry): the toast
// "凭证已过期，请重新验证" and one animated pop back to the step that gave the credential.
void showCredentialsExpiredAndPop(kit::ViewController* screen);
