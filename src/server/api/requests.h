// Reading each command's form fields into its typed request (server/core/requests.h): a
// missing or malformed field throws core::BadRequest naming the field, in the order the
// fields are checked, so the reply is the same whichever layer reads them.
#pragma once

#include <string>
#include <string_view>

#include "server/core/context.h"
#include "server/core/requests.h"
#include "server/core/tables.h"
#include "server/core/text.h"

namespace server::api {

// The strict readers of one request's fields.
class Fields {
 public:
  // `nickname`: the request's nickname field as read before its transaction, or nullptr.
  Fields(const core::Form& form, const core::GameTables& tables, const core::NicknameInput* nickname)
      : form_(form), tables_(tables), nickname_(nickname) {}

  const core::GameTables& tables() const { return tables_; }
  const std::string& text(std::string_view name) const;
  // A 32-bit decimal integer ("-" allowed, no spaces, no "+").
  int integer(std::string_view name) const;
  // A finite decimal number with "." as the point.
  double decimal(std::string_view name) const;
  // An integer in [lo, hi].
  int integer_in(std::string_view name, int lo, int hi) const;
  // A row of a table of `rows` rows.
  int table_row(std::string_view name, std::size_t rows) const;
  // The nickname field `name` as read before the transaction (or now).
  core::NicknameInput nickname(std::string_view name) const;
  // The value of `name`, or nullptr when it was not sent.
  const std::string* optional(std::string_view name) const { return form_.find(name); }

 private:
  const core::Form& form_;
  const core::GameTables& tables_;
  const core::NicknameInput* nickname_;
};

core::UserinfoRequest read_userinfo(const Fields& f);
core::UpdateSettingRequest read_update_setting(const Fields& f);
core::GroundRequest read_ground(const Fields& f);
core::TripRequest read_trip(const Fields& f);
core::UpdateCoinRequest read_update_coin(const Fields& f);
core::ShareRequest read_share(const Fields& f);
core::EquipRequest read_equip(const Fields& f);
core::BuyRequest read_buy(const Fields& f);
core::UseItemRequest read_use_item(const Fields& f);
core::LoseItemRequest read_lose_item(const Fields& f);
core::RodUpgradeRequest read_rod_upgrade(const Fields& f);
core::CatchRequest read_catch(const Fields& f);
core::InsertNoticeRequest read_insert_notice(const Fields& f);
core::SelectNoticeRequest read_select_notice(const Fields& f);
core::AfterRequest read_mail_after(const Fields& f);
core::AfterRequest read_chat_after(const Fields& f);
core::HofinfoRequest read_hofinfo(const Fields& f);
core::SaveChatRequest read_save_chat(const Fields& f);
core::AssistRequest read_assist(const Fields& f);
core::VipRequest read_vip(const Fields& f);
core::VpcodeRequest read_vpcode(const Fields& f);

}  // namespace server::api
