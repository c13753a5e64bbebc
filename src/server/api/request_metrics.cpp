// Request metrics: one fixed slot per command, so counting a request takes no lock.
#include "server/api/request_metrics.h"

#include <string>

#include "server/api/command_table.h"

namespace server::api {
namespace {

// Maps a command name to its slot by scanning the command table. An empty or unknown name shares
// slot 0, so a name from outside cannot create new labels.
std::size_t slot_of(std::string_view command) {
  if (command.empty()) return 0;
  for (const Command& c : all_commands())
    if (c.name == command) return static_cast<std::size_t>(c.number);
  return 0;
}

// The reverse of slot_of for the scrape: slot 0 and numbers the table does not know are labelled
// "none".
std::string_view slot_name(std::size_t slot) {
  if (slot == 0) return "none";
  const Command* c = find_command(static_cast<int>(slot));
  return c ? c->name : "none";
}

}  // namespace

std::string_view outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::ok:
      return "ok";
    case Outcome::version_rejected:
      return "version_rejected";
    case Outcome::bad_request:
      return "bad_request";
    case Outcome::unauthorized:
      return "unauthorized";
    case Outcome::banned:
      return "banned";
    case Outcome::rate_limited:
      return "rate_limited";
    // The count enumerator only sizes the per-slot array; it shares the fallback so that each
    // value has a label.
    case Outcome::server_error:
    case Outcome::count:
      break;
  }
  return "server_error";
}

// The three specific 4xx codes are tested before the 4xx range that would swallow them: 429 is
// rate_limited, while 404 and 405 end as bad_request. Codes outside 2xx and 4xx count as
// server_error.
Outcome outcome_of(int status, std::string_view body) {
  if (status >= 200 && status < 300) return body == "101" ? Outcome::version_rejected : Outcome::ok;
  if (status == 401) return Outcome::unauthorized;
  if (status == 403) return Outcome::banned;
  if (status == 429) return Outcome::rate_limited;
  if (status >= 400 && status < 500) return Outcome::bad_request;
  return Outcome::server_error;
}

// The registered callback keeps a raw this, so the object has to live as long as scrapes can
// happen.
RequestMetrics::RequestMetrics() {
  metrics::Registry::global().add([this](std::string& out) { write(out); });
}

RequestMetrics& RequestMetrics::global() {
  // Allocated once and never deleted, so the callback in the registry and threads still recording
  // at exit never meet a destroyed object.
  static RequestMetrics* metrics = new RequestMetrics;
  return *metrics;
}

void RequestMetrics::record(std::string_view command, Outcome outcome, std::int64_t microseconds) {
  // The remainder keeps the index inside the array whatever number the table holds; a command
  // numbered 64 would land in slot 0.
  Slot& slot = slots_[slot_of(command) % kSlots];
  slot.outcomes[static_cast<std::size_t>(outcome)].add();
  slot.latency.observe_us(microseconds);
}

// Each refusal reason is counted by itself, so one command with two refusals adds two.
void RequestMetrics::record_events(const core::CommandEvents& events) {
  if (events.signed_up) signups_.add();
  if (events.chat_line) chat_lines_.add();
  for (const std::string& reason : events.refusals) refusals_.add(reason);
}

// Headers are written even when nothing was counted, but the per-command samples below appear only
// once their counter or histogram is above zero, which keeps unused slots out of the scrape.
void RequestMetrics::write(std::string& out) const {
  metrics::write_header(out, "saltline_requests_total", "Requests answered, by command and outcome",
                        "counter");
  for (std::size_t i = 0; i < kSlots; ++i)
    for (std::size_t o = 0; o < slots_[i].outcomes.size(); ++o)
      if (const auto n = slots_[i].outcomes[o].value(); n > 0)
        metrics::write_sample(out, "saltline_requests_total",
                              "command=\"" + std::string(slot_name(i)) + "\",outcome=\"" +
                                  std::string(outcome_name(static_cast<Outcome>(o))) + "\"",
                              static_cast<double>(n));
  metrics::write_header(out, "saltline_request_duration_seconds",
                        "Time from a request read to its reply ready, by command", "histogram");
  // A slot's histogram covers all its outcomes together, since record() observes the latency once
  // per request.
  for (std::size_t i = 0; i < kSlots; ++i)
    if (slots_[i].latency.count() > 0)
      slots_[i].latency.write(out, "saltline_request_duration_seconds",
                              "command=\"" + std::string(slot_name(i)) + "\"");
  metrics::write_header(out, "saltline_open_connections", "Player connections open", "gauge");
  metrics::write_sample(out, "saltline_open_connections", "", static_cast<double>(open_connections_.value()));
  metrics::write_header(out, "saltline_signups_total", "New accounts created", "counter");
  metrics::write_sample(out, "saltline_signups_total", "", static_cast<double>(signups_.value()));
  metrics::write_header(out, "saltline_chat_lines_total", "Chat lines stored", "counter");
  metrics::write_sample(out, "saltline_chat_lines_total", "", static_cast<double>(chat_lines_.value()));
  metrics::write_header(out, "saltline_refused_catches_total",
                        "Refused catches, coin claims and notices, by reason", "counter");
  refusals_.write(out, "saltline_refused_catches_total");
}

}  // namespace server::api
