// The device's sign-in language and strings read in it.
#include "state/system_language.h"

#include "data/table_bundle.h"

namespace game {

// Provides texts and a language code without relying on variables, so neither needs the loaded
// string list. string_in_language reads the string table anew on each call and copies one row out.
int sign_in_language_code(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Korean:
      return 23;
    case engine::SystemLanguage::Japanese:
      return 22;
    case engine::SystemLanguage::ChineseTraditional:
      return 6;
    default:
      return 10;
  }
}

std::string string_in_language(const engine::Resources& resources, int lang_type, int n) {
  try {
    const data::Table tables[] = {data::Table::strings};
    const int languages[] = {lang_type};
    const data::TableBundle bundle = data::load_tables(resources, tables, nullptr, languages);
    const auto found = bundle.strings.find(lang_type);
    // A negative n is ruled out before the cast, which would turn it into a huge index.
    if (found == bundle.strings.end() || n < 0 || static_cast<std::size_t>(n) >= found->second.size())
      return {};
    return found->second[static_cast<std::size_t>(n)].str;
  } catch (const std::exception&) {
    // A table that fails to load gives the same empty text as a missing row.
    return {};
  }
}

}  // namespace game
