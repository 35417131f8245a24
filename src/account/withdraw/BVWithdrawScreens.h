#pragma once

// Registers the withdrawal screens: funds out, methods, their forms and the e-mail code step by class name.
namespace BVWithdrawScreens {
void registerScreens();
}
