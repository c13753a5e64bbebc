// Catch notices: a notice belongs to one catch the server credited in a competition, and shows
// that catch as the server recorded it, once. The game sends `insert_notice` together with
// the catch and its coin claim, so it may arrive before or after the credit.
#pragma once

#include "server/core/context.h"

namespace server::core {

// The catch in the account's catch fields was just credited in the competition of its trip:
// publishes the notice already asked for it, or keeps it owed for a notice that follows.
void announce_credited_catch(Ctx& ctx, Account& a);

}  // namespace server::core
