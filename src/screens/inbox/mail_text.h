// The inbox's message for a mail: a localised template by the mail's type with the ground,
// rank, coins or sender put in, each in its colour.
#pragma once

#include <optional>
#include <string>

#include "data/rows.h"

namespace game::screens {

// The message of `mail`; nullopt for a type without a message (the row keeps its template's
// text). A mail naming a ground outside the ground table gets an empty ground name.
std::optional<std::string> mail_message(const Mail& mail);

}  // namespace game::screens
