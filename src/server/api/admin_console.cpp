// The admin console's pages and actions. Every page is built from escaped text; every form
// that changes something carries the session's CSRF token, and a POST from another origin is
// refused; the session cookie is HttpOnly and SameSite=Strict.
#include "server/api/admin_console.h"

#include <map>
#include <optional>

#include "server/api/admin_password.h"
#include "server/api/html.h"
#include "server/core/admin.h"
#include "server/core/calendar.h"
#include "server/core/context.h"
#include "server/core/tokens.h"

namespace server::api {
namespace http = boost::beast::http;
namespace admin = core::admin;

namespace {

// login and logout write this name and cookie_value looks for it, so all three must go on using
// the one constant.
constexpr std::string_view kCookie = "saltline_admin";
// Counted for the whole console and not per address, because login keeps a single counter.
constexpr int kFailuresPerMinute = 10;
constexpr int kMostRefusedListed = 20;
constexpr std::int64_t kMostRefusedWindowMs = 24 * core::kHourMs;

// Goes into each page's head. The classes done and error are the ones message_box writes.
const char* const kStyle =
    "body{font-family:sans-serif;margin:2em;max-width:60em;color:#222}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #ccc;padding:.2em "
    ".5em;text-align:left}"
    "form{margin:.5em 0}fieldset{margin:1em 0}.done{background:#dfd;padding:.5em}.error{background:#fdd;"
    "padding:.5em}pre{background:#f6f6f6;padding:.5em;white-space:pre-wrap}";

// Wraps a body in the common page and its headers. The title is escaped here but the body goes in
// as it is, so callers must escape any data they put into it.
AdminResponse html_page(http::status status, std::string_view title, const std::string& body) {
  AdminResponse res =
      admin_text(status,
                 "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
                     html_escape(title) + " - Saltline admin</title><style>" + kStyle +
                     "</style></head><body><h1>" + html_escape(title) + "</h1>" + body + "</body></html>",
                 "text/html; charset=utf-8");
  // Permits inline styles and forms that post back to this host, and nothing else. A page that
  // needs a script, an image or a font will not work until this policy allows it.
  res.set("Content-Security-Policy",
          "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
  res.set("X-Frame-Options", "DENY");
  res.set("Referrer-Policy", "same-origin");  // "no-referrer" would make forms send Origin: null
  return res;
}

// See Other makes the browser fetch the target with GET, so reloading the resulting page does not
// send the form again. The cookie header is added only when there is a cookie to set or clear.
AdminResponse redirect(const std::string& to, const std::string& cookie = {}) {
  AdminResponse res = admin_text(http::status::see_other, "");
  res.set(http::field::location, to);
  if (!cookie.empty()) res.set(http::field::set_cookie, cookie);
  return res;
}

// Splits the header at each semicolon and drops leading spaces. From "a=1; saltline_admin=abc" it
// skips the first pair and returns "abc". The first match wins, and the result is empty when the
// cookie is absent.
std::string cookie_value(const AdminRequest& request) {
  const auto header = request[http::field::cookie];
  std::string_view cookies(header.data(), header.size());
  while (!cookies.empty()) {
    const std::size_t semi = cookies.find(';');
    std::string_view pair = cookies.substr(0, semi);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    // The size test keeps the index of the '=' in range, and the '=' test rejects longer names
    // that merely begin with this one.
    if (pair.size() > kCookie.size() && pair.substr(0, kCookie.size()) == kCookie &&
        pair[kCookie.size()] == '=')
      return std::string(pair.substr(kCookie.size() + 1));
    if (semi == std::string_view::npos) break;
    cookies.remove_prefix(semi + 1);
  }
  return {};
}

// A POST must come from a page of this listener: an Origin header, when sent, names this host.
bool same_origin(const AdminRequest& request) {
  const auto origin = request[http::field::origin];
  if (origin.empty()) return true;
  const auto host = request[http::field::host];
  const std::string_view o(origin.data(), origin.size());
  const std::string_view h(host.data(), host.size());
  // The request does not say which scheme the browser used, so either is accepted. A port is part
  // of both headers and has to match too; an origin of "null" fails.
  return o == "http://" + std::string(h) || o == "https://" + std::string(h);
}

// A missing field and an empty one look the same to callers.
std::string field(const std::map<std::string, std::string>& form, const std::string& name) {
  const auto it = form.find(name);
  return it == form.end() ? std::string() : it->second;
}

// An empty optional field counts as 0, while an empty required one is an error like any other text
// that is not a number. The value must fit in 32 bits although the result is wider. The AdminError
// is caught in action and shown to the admin.
std::int64_t whole_number(const std::map<std::string, std::string>& form, const std::string& name,
                          bool required = false) {
  const std::string text = field(form, name);
  if (text.empty() && !required) return 0;
  const auto value = core::parse_int32(text);
  if (!value) throw admin::AdminError("\"" + name + "\" must be a whole number, not \"" + text + "\"");
  return *value;
}

// Every form that posts, apart from the sign-in form, needs this input, because handle refuses a
// signed-in POST whose token differs from the session's.
std::string csrf_input(const AdminSessions::Session& session) {
  return "<input type=\"hidden\" name=\"csrf\" value=\"" + html_escape(session.csrf) + "\">";
}

// Empty text gives no markup, so pages can call this whether or not they have something to say.
std::string message_box(std::string_view message, bool error) {
  if (message.empty()) return {};
  return std::string("<p class=\"") + (error ? "error" : "done") + "\" id=\"message\">" +
         html_escape(message) + "</p>";
}

// Nicknames and ban reasons are free text and are escaped; the numbers can go in directly. The
// home, find and player pages share this table.
std::string summaries_table(const std::vector<admin::PlayerSummary>& players) {
  if (players.empty()) return "<p id=\"results\">No player found.</p>";
  std::string out =
      "<table id=\"results\"><tr><th>No</th><th>Nickname</th><th>Coins</th><th>Sushi</th><th>VP</th>"
      "<th>Refused catches</th><th>Since</th><th>Banned</th></tr>";
  for (const auto& p : players)
    out += "<tr><td><a href=\"/player?no=" + std::to_string(p.id) + "\">" + std::to_string(p.id) +
           "</a></td><td>" + html_escape(p.nickname) + "</td><td>" + std::to_string(p.coins) + "</td><td>" +
           std::to_string(p.sushi) + "</td><td>" + std::to_string(p.vp) + "</td><td>" +
           std::to_string(p.refusals) + "</td><td>" + html_escape(core::format_date_time(p.created_ms)) +
           "</td><td>" + html_escape(p.banned_reason.empty() ? "-" : p.banned_reason) + "</td></tr>";
  return out + "</table>";
}

// The title and lines are escaped but the id is not, so pass a literal for it.
std::string list_section(std::string_view title, std::string_view id, const std::vector<std::string>& lines) {
  std::string out = "<h2>" + html_escape(title) + "</h2><pre id=\"" + std::string(id) + "\">";
  for (const auto& line : lines) out += html_escape(line) + "\n";
  if (lines.empty()) out += "none\n";
  return out + "</pre>";
}

// Only the inputs shared by the two mail forms; the caller adds the form, the token and the
// recipient. The names must match those that action reads.
std::string mail_fields() {
  return "<label>Type <input name=\"type\" value=\"16\" size=\"3\"></label> "
         "<label>Coins shown <input name=\"coin\" value=\"0\" size=\"8\"></label> "
         "<label>Reason <input name=\"reason\" required size=\"40\"></label> ";
}

}  // namespace

// sessions_ reads options_, not the moved-from parameter, so options_ has to be declared before
// sessions_ in the class: members are initialised in declaration order.
AdminConsole::AdminConsole(AdminConsoleOptions options, std::function<store::Connection&()> connection,
                           std::function<std::int64_t()> now_ms)
    : options_(std::move(options)),
      connection_(std::move(connection)),
      now_ms_(std::move(now_ms)),
      sessions_(options_.session_idle) {}

// Keep this list in step with the paths that handle and action branch on when adding a page.
bool AdminConsole::serves(std::string_view path) {
  for (std::string_view p :
       {"/", "/login", "/logout", "/find", "/player", "/ban", "/unban", "/grant", "/mail"})
    if (path == p) return true;
  return false;
}

// The order of the checks matters: console switched on, method, origin, sign-in, session, and for
// a POST the token. Only a request that passes them reaches a page or an action.
AdminResponse AdminConsole::handle(const AdminRequest& request, const std::string& peer) {
  // Without a stored hash no password can be checked, so every path gets this answer.
  if (options_.password_hash.empty())
    return html_page(http::status::service_unavailable, "Console off",
                     "<p>Set <code>admin-password-hash</code> in the server's settings to use the console "
                     "(<code>saltline-server admin hash-password</code> makes one).</p>");
  // "/player?no=7&done=Banned." splits into the path "/player" and the fields no and done. Without
  // a question mark the whole target is the path and the query is empty.
  const std::string_view target(request.target().data(), request.target().size());
  const std::size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  const auto query = decode_form_urlencoded(question == std::string_view::npos ? std::string_view()
                                                                               : target.substr(question + 1));
  const bool post = request.method() == http::verb::post;
  if (!post && request.method() != http::verb::get && request.method() != http::verb::head)
    return admin_text(http::status::method_not_allowed, "Method not allowed: use GET or POST\n");
  if (post && !same_origin(request))
    return html_page(http::status::forbidden, "Refused", "<p>The form came from another site.</p>");
  // Comes before the session lookup, since someone signing in has neither a session nor a token
  // yet.
  if (post && path == "/login") return login(request, peer);

  const auto now = AdminSessions::Clock::now();
  const std::string token = cookie_value(request);
  AdminSessions::Session* session = sessions_.find(token, now);
  // Without a session only a GET of "/" shows the sign-in form; everything else is sent there, and
  // a posted form is dropped.
  if (!session) {
    if (post || path != "/") return redirect("/");
    return login_page("", false);
  }
  if (!post) {
    if (path == "/find") return find_page(query);
    if (path == "/player") {
      // A number that does not parse leads back to the home page instead of an error.
      const auto no = core::parse_int32(field(query, "no"));
      if (!no) return home(*session, "");
      return player_page(*session, *no, field(query, "done"));
    }
    // Other paths fetched with GET, "/ban" for one, also end here, so nothing is changed by
    // following a link.
    return home(*session, field(query, "done"));
  }
  const std::string body = request.body();
  const auto form = decode_form_urlencoded(body);
  // Hashing both sides gives texts of equal length to compare, whatever was posted. A form without
  // the field is hashed as empty text and does not match the token.
  if (!core::same_digest(core::sha256_hex(field(form, "csrf")), core::sha256_hex(session->csrf)))
    return html_page(
        http::status::forbidden, "Refused",
        "<p>The form is stale or did not come from this console; <a href=\"/\">reload it</a>.</p>");
  if (path == "/logout") {
    // The session is ended on the server first, so the token stops working even if the browser
    // keeps the cookie. Max-Age=0 asks the browser to delete it, and the Path must equal the one
    // set at login for that to work.
    sessions_.close(token);
    return redirect("/", std::string(kCookie) + "=; Max-Age=0; Path=/; HttpOnly; SameSite=Strict");
  }
  return action(path, form, peer);
}

// Answers 401 after a failed attempt and 200 on a first visit. The form carries no token because
// there is no session to take one from.
AdminResponse AdminConsole::login_page(std::string_view message, bool failed) {
  return html_page(
      failed ? http::status::unauthorized : http::status::ok, "Sign in",
      message_box(message, true) +
          "<form method=\"post\" action=\"/login\"><label>Password <input type=\"password\" "
          "name=\"password\" id=\"password\" autocomplete=\"current-password\" autofocus></label> "
          "<button id=\"sign-in\">Sign in</button></form>");
}

AdminResponse AdminConsole::login(const AdminRequest& request, const std::string&) {
  const auto now = AdminSessions::Clock::now();
  // The window starts with the first attempt made more than a minute after the previous start. Ten
  // failures within its first 20 seconds block sign-in for about 40 more.
  if (now - failures_since_ > std::chrono::minutes(1)) {
    failures_since_ = now;
    failures_ = 0;
  }
  // Tested before the password, so during the block even the right one is refused.
  if (failures_ >= kFailuresPerMinute)
    return html_page(http::status::too_many_requests, "Sign in",
                     message_box("Too many failed sign-ins; wait a minute and try again.", true));
  const auto form = decode_form_urlencoded(request.body());
  if (!verify_admin_password(field(form, "password"), options_.password_hash)) {
    ++failures_;
    return login_page("Wrong password.", true);
  }
  // Max-Age is given in seconds, so session_idle must count seconds for the cookie and the session
  // to agree.
  const std::string token = sessions_.open(now);
  return redirect("/", std::string(kCookie) + "=" + token + "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" +
                           std::to_string(options_.session_idle.count()));
}

// The rows are copied into top inside the read transaction, so the page is built after it has
// ended.
AdminResponse AdminConsole::home(const AdminSessions::Session& session, std::string_view message) {
  std::vector<admin::PlayerSummary> top;
  connection_().run(store::TxKind::read, [&](store::Tx& tx) {
    top = admin::most_refused(tx, now_ms_() - kMostRefusedWindowMs, kMostRefusedListed);
  });
  connection_().idle();
  // action puts its outcome in the redirect's query, and the prefix is all that tells a refusal
  // from a success here. It must stay the same in action, here and in player_page.
  std::string body = message_box(message, message.rfind("Refused: ", 0) == 0);
  body +=
      "<form method=\"get\" action=\"/find\"><label>Find by <select name=\"by\"><option value=\"name\">name"
      "</option><option value=\"id\">number</option><option value=\"install\">install "
      "id</option></select></label> "
      "<input name=\"q\" id=\"q\" required> <button id=\"find\">Find</button></form>";
  body += "<h2>Most refused catches, last 24 hours</h2>" + summaries_table(top);
  body += "<fieldset><legend>Mail every player</legend><form method=\"post\" action=\"/mail\">" +
          csrf_input(session) + "<input type=\"hidden\" name=\"all\" value=\"1\">" + mail_fields() +
          "<button id=\"mail-all\">Send to all</button></form></fieldset>";
  body +=
      "<form method=\"post\" action=\"/logout\">" + csrf_input(session) + "<button>Sign out</button></form>";
  return html_page(http::status::ok, "Players", body);
}

// An unknown or missing "by" searches by name. When the search refuses its input, the page answers
// 400 with the reason above an empty result.
AdminResponse AdminConsole::find_page(const std::map<std::string, std::string>& query) {
  const std::string by = field(query, "by");
  const admin::FindBy how = by == "id"        ? admin::FindBy::id
                            : by == "install" ? admin::FindBy::install_id
                                              : admin::FindBy::name;
  std::vector<admin::PlayerSummary> found;
  std::string error;
  try {
    connection_().run(store::TxKind::read,
                      [&](store::Tx& tx) { found = admin::find(tx, how, field(query, "q")); });
    connection_().idle();
  } catch (const admin::AdminError& e) {
    error = e.what();
  }
  return html_page(error.empty() ? http::status::ok : http::status::bad_request, "Find",
                   message_box(error, true) + summaries_table(found) + "<p><a href=\"/\">Back</a></p>");
}

// detail leaves d empty for an unknown number, which becomes the 404 page; everything below may
// rely on d being set.
AdminResponse AdminConsole::player_page(const AdminSessions::Session& session, std::int64_t player,
                                        std::string_view message) {
  std::optional<admin::PlayerDetail> d;
  connection_().run(store::TxKind::read, [&](store::Tx& tx) { d = admin::detail(tx, player); });
  connection_().idle();
  if (!d)
    return html_page(http::status::not_found, "No such player",
                     "<p>No player number " + std::to_string(player) + ".</p><p><a href=\"/\">Back</a></p>");
  const std::string no = std::to_string(player);
  // Put into each form on this page, so action gets both the token and the player it applies to.
  const std::string hidden = csrf_input(session) + "<input type=\"hidden\" name=\"no\" value=\"" + no + "\">";
  const bool failed = message.rfind("Refused: ", 0) == 0;
  std::string body = message_box(message, failed) + summaries_table({d->summary});
  // An empty reason means the player is not banned, so the page offers either the ban form or the
  // unban form, not both.
  if (d->summary.banned_reason.empty())
    body += "<fieldset><legend>Ban</legend><form method=\"post\" action=\"/ban\">" + hidden +
            "<label>Reason <input name=\"reason\" id=\"ban-reason\" required size=\"40\"></label> "
            "<button id=\"ban\">Ban</button></form></fieldset>";
  else
    body += "<fieldset><legend>Unban</legend><form method=\"post\" action=\"/unban\">" + hidden +
            "<label>Reason <input name=\"reason\" id=\"unban-reason\" required size=\"40\"></label> "
            "<button id=\"unban\">Unban</button></form></fieldset>";
  body += "<fieldset><legend>Grant or take (negative)</legend><form method=\"post\" action=\"/grant\">" +
          hidden +
          "<label>Coins <input name=\"coins\" id=\"grant-coins\" value=\"0\" size=\"8\"></label> "
          "<label>Sushi <input name=\"sushi\" id=\"grant-sushi\" value=\"0\" size=\"5\"></label> "
          "<label>VP <input name=\"vp\" id=\"grant-vp\" value=\"0\" size=\"5\"></label> "
          "<label>Reason <input name=\"reason\" id=\"grant-reason\" required size=\"40\"></label> "
          "<button id=\"grant\">Apply</button></form></fieldset>";
  body += "<fieldset><legend>Mail</legend><form method=\"post\" action=\"/mail\">" + hidden + mail_fields() +
          "<button id=\"mail\">Send</button></form></fieldset>";
  std::vector<std::string> catches;
  for (const auto& [row, size] : d->best_sizes)
    catches.push_back("fish row " + std::to_string(row) + ": best " + std::to_string(size) + " cm");
  body += list_section("Catches", "catches", catches) + list_section("Ledger", "ledger", d->ledger) +
          list_section("Refused catches", "refusals", d->refusals) +
          list_section("Mails", "mails", d->mails) + list_section("Admin actions", "audit", d->audit) +
          "<p><a href=\"/\">Back</a></p>";
  // After a refused action the redirect lands here, and the 400 lets a client that reads only the
  // status see the refusal.
  return html_page(failed ? http::status::bad_request : http::status::ok, d->summary.nickname, body);
}

// Runs one posted change and turns its outcome, good or refused, into a message carried by a
// redirect. Only an unknown path is answered directly, with 404.
AdminResponse AdminConsole::action(std::string_view path, const std::map<std::string, std::string>& form,
                                   const std::string& peer) {
  // Names the console and the caller's address as the one acting, with one time for the whole
  // action.
  const admin::Actor actor{"web:admin@" + peer, now_ms_()};
  // Only "/mail" honours the field, so a ban or a grant always needs a player number.
  const bool all = path == "/mail" && field(form, "all") == "1";
  std::int64_t player = 0;
  std::string done;
  try {
    if (!all) player = whole_number(form, "no", true);
    const std::string reason = field(form, "reason");
    // Each change runs in a single write transaction, which also receives the player number; it is
    // 0 when mailing everyone.
    const auto write = [&](const std::function<void(store::Tx&)>& body) {
      connection_().run(store::TxKind::write, body, player);
    };
    if (path == "/ban") {
      write([&](store::Tx& tx) { admin::ban(tx, actor, player, reason); });
      done = "Banned.";
    } else if (path == "/unban") {
      write([&](store::Tx& tx) { admin::unban(tx, actor, player, reason); });
      done = "Unbanned.";
    } else if (path == "/grant") {
      // All three amounts are parsed before the transaction starts, so one bad number means that
      // no balance changes.
      const admin::Amounts amounts{whole_number(form, "coins"), whole_number(form, "sushi"),
                                   whole_number(form, "vp")};
      write([&](store::Tx& tx) { admin::grant(tx, actor, player, amounts, reason); });
      done = "Balances changed.";
    } else if (path == "/mail") {
      admin::MailSpec letter;
      letter.type = static_cast<int>(whole_number(form, "type", true));
      // The amount is passed on as text, without the number check used for the type; a blank
      // becomes "0".
      letter.coin = field(form, "coin").empty() ? "0" : field(form, "coin");
      std::int64_t sent = 0;
      // No recipient means every player. An explicit optional is built so that both branches have
      // the same type.
      const std::optional<std::int64_t> to = all ? std::nullopt : std::optional<std::int64_t>(player);
      write([&](store::Tx& tx) { sent = admin::mail(tx, actor, to, letter, reason); });
      done = std::to_string(sent) + (sent == 1 ? " mail sent." : " mails sent.");
    } else {
      return admin_text(http::status::not_found, "Not found\n");
    }
  } catch (const admin::AdminError& e) {
    // An AdminError thrown while parsing or inside a transaction arrives here, and its text is
    // shown to the admin.
    done = std::string("Refused: ") + e.what();
  }
  // A mail to everyone returns to the home page, any other action to the player's page. Encoding
  // keeps spaces and '&' in the message from breaking up the query.
  if (all) return redirect("/?done=" + url_encode(done));
  return redirect("/player?no=" + std::to_string(player) + "&done=" + url_encode(done));
}

}  // namespace server::api
