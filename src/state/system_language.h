// The language a player on this device gets before the server has said which is theirs: the
// code asked for at first sign-in, and a string of the table in that language.
#pragma once

#include <string>

#include "engine/core/device.h"
#include "engine/core/resources.h"

namespace game {

// Language code asked for at first sign-in: Korean 23, Japanese 22, Traditional Chinese 6,
// any other language (Simplified Chinese included) 10.
int sign_in_language_code(engine::SystemLanguage language);
// String `n` of the string table in the language `lang_type`; empty when the table or the row
// is missing.
std::string string_in_language(const engine::Resources& resources, int lang_type, int n);

}  // namespace game
