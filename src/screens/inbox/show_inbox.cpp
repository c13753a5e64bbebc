// The inbox: labels, mail rows newest first with their messages and unread marks.
#include "screens/inbox/show_inbox.h"

#include "engine/core/engine.h"
#include "net/dbreq.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "screens/inbox/mail_text.h"
#include "screens/screen_texts.h"
#include "state/variables.h"

namespace game::screens {

namespace {
// Fills the inbox from the shared mail list and keeps the server informed. Start asks for inbox
// news, clears the unread flag and lists the mails already held without waiting for an answer.
// Only after the rows are built is the read check started.
constexpr int kEmptyMailboxString = 427;
}  // namespace

show_inbox::show_inbox() {
  expose("set_mail", [this] { set_mail(); });
}

void show_inbox::start() {
  auto& e = engine();
  start_routine(dbreq::inboxinfo());
  variables.new_mail = false;
  scenekit::set_text(scenekit::find(e, "title"), str(10));
  scenekit::set_text(scenekit::find(e, "txt_back"), str(40));
  scenekit::set_text(scenekit::find(e, "inbox_info"), str(11));
  set_mail();
}

void show_inbox::set_mail() {
  const auto& mails = variables.maillist;
  // Walks the list backwards because the newest mail is stored last.
  for (auto it = mails.rbegin(); it != mails.rend(); ++it) {
    obj_ = scenekit::add_row(engine(), kRowTemplate, &object());
    scenekit::set_text(scenekit::child_of(obj_, "date"), it->send_date);
    // A type without a message skips this, and the row keeps the text of its template.
    if (auto message = mail_message(*it))
      scenekit::set_text(scenekit::child_of(obj_, "msg"), std::move(*message));
    // Only a value of 1 removes the unread mark.
    if (it->is_read == 1) scenekit::hide(scenekit::child_of(obj_, "new"));
  }
  scenekit::show_empty_line(engine(), mails.empty(), str(kEmptyMailboxString));
  // Started after the loop, so the rows above were built with the read flags as they stood before
  // it.
  start_routine(dbreq::readcheck());
}

}  // namespace game::screens
