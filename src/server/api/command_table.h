// The command table of the wire protocol: number, name, the form fields after "command",
// whether it acts on a signed-in account ("no"), and whether it only reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/api/requests.h"
#include "server/core/context.h"
#include "server/store/store.h"

namespace server::api {

struct Command {
  int number;
  std::string_view name;
  std::vector<std::string_view> fields;  // every one required
  store::TxKind kind;
  bool settles;  // pays out ended competitions first
  // Reads the command's request from its fields, then applies its rules.
  std::string (*run)(core::Ctx&, const Fields&);
  bool signed_in() const;  // sends "no": needs the session token
};

// The command of a number, or nullptr.
const Command* find_command(int number);
const std::vector<Command>& all_commands();

}  // namespace server::api
