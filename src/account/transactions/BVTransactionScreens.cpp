#include "account/transactions/BVTransactionScreens.h"

namespace BVTransactionScreens {

void registerScreens() {}

} // namespace BVTransactionScreens
