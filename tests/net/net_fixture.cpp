// The command-test fixture.
#include "net_fixture.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "fishing/catch_notice.h"
#include "lobby/reply_news.h"
#include "lobby/settings_dialog.h"
#include "screens/vip/show_vip.h"
#include "shop/purchase_news.h"
#include "state/variables.h"

namespace nettest {

namespace {

// Restarts of a sound object: each time it is shown again.
class SoundCounter : public engine::Component {
 public:
  std::string_view type_name() const override { return "sound_counter"; }
  // Only ever counts up. Readers compare it with a stored baseline, so enables from building the
  // object do not count as restarts.
  void on_enable() override { ++enabled; }
  int enabled = 0;
};

// Gives the handlers names that tests can recognise. Entry n of the string table reads "s"
// followed by n, so an expected "s35" says exactly which string was picked.
void fill_tables() {
  auto& v = game::variables;
  v.stringlist.clear();
  for (int n = 0; n < 2000; ++n) v.stringlist.push_back({"s" + std::to_string(n)});
  v.stringlist[295].str = " caught!";
  // The d1 in this entry and the next is a slot for text from the reply. The friend code test
  // expects the player's name in its place.
  v.stringlist[409].str = "Friend d1 found";
  v.stringlist[424].str = "Suspended. Reason: d1";
  v.fishlist.clear();
  for (int row = 0; row < 80; ++row) {
    game::FishItem fish;
    // A name is a position in stringlist, not the text itself. Fish use 1000 to 1079 and maps 1500
    // to 1510, so the two ranges stay apart and inside the 2000 entries.
    fish.name = 1000 + row;
    fish.index = 100 + row;  // catalogue numbers differ from rows here, to tell them apart
    v.fishlist.push_back(fish);
  }
  v.stringlist[1000 + 7].str = "Sea bream";
  v.maplist.clear();
  for (int row = 0; row < 11; ++row) {
    game::MapItem ground;
    ground.name = 1500 + row;
    v.maplist.push_back(ground);
  }
  v.stringlist[1500 + 3].str = "Rocky Cape";
}

}  // namespace

// Exposes each operation under its own name and notes the calls in a vector owned by the fixture,
// which must outlive this component.
Recorder::Recorder(std::string type, std::vector<std::string> operations, std::vector<std::string>* calls)
    : type_(std::move(type)) {
  for (auto& op : operations) {
    // The name is captured by copy because the loop variable is gone by the time the operation is
    // called.
    expose(op, [this, op, calls](const engine::Arg& arg) {
      std::string note = type_ + "." + op + "(";
      // Only an int argument is written out. Any other kind leaves the brackets empty, so expected
      // strings must do the same.
      if (std::holds_alternative<int>(arg)) note += std::to_string(std::get<int>(arg));
      calls->push_back(note + ")");
    });
  }
}

// The order matters. The variables are reset before the server address and the tables are filled
// in, and the transport is attached before the session is built on it. The lobby opens last so
// that caller is set even for tests that open no scene of their own.
NetTest::NetTest() {
  game::reset_variables();
  game::variables.server_addres = server.url();
  fill_tables();
  game::install_log_gate();
  engine::Log::set_sink([this](std::string_view line) { log.emplace_back(line); });
  transport.attach(engine);
  session = std::make_unique<game::net::Session>(engine, transport);
  open_scene("Lobby_scene");
}

// The sink writes to log, which is destroyed before the engine because it is declared after it.
// Removing the sink first keeps a line logged during teardown from reaching a dead vector.
NetTest::~NetTest() {
  engine::Log::set_sink({});
  game::reset_variables();
}

// Notes the kind of news first, then offers the same news to the shop, VIP and lobby drawing. The
// shop's controller steps are replaced by closures that only write a note.
void ScreenViews::on_reply(const game::net::ReplyNews& news) {
  heard_->push_back(news.index());
  auto note = [this](std::string call) { calls_->push_back("show_item." + std::move(call)); };
  game::shop::draw_purchase_news(
      engine(), news,
      {.select_menu = [note](int menu) { note("select_menu(" + std::to_string(menu) + ")"); },
       .show_bought = [note](const std::string& name) { note("show_bought(" + name + ")"); },
       .view_rod_lv = [note] { note("view_rod_lv()"); },
       .show_result = [note] { note("show_result()"); }});
  game::screens::draw_vip_news(engine(), news);
  game::lobby::draw_lobby_news(engine(), news);
  // The catch notice needs both the Sphere object and its print_buoy_pos component. In scenes
  // without them the news is still noted in heard but not drawn here.
  if (const auto* notice = std::get_if<game::net::CatchNoticeNews>(&news))
    if (engine::Object* sphere = engine().scenes().find_path("Sphere"))
      if (engine::Component* controller = sphere->get_component("print_buoy_pos"))
        game::fishing::show_catch_notice(engine(), *controller, *notice);
}

void LobbyView::on_reply(const game::net::ReplyNews& news) {
  game::lobby::draw_competition_news(engine(), news);
  game::lobby::show_settings_answer(engine(), news);
}

// Adds the camera before the test's own objects, so build can already find it.
void NetTest::open_lobby(const std::string& name, const std::function<void(engine::Scene&)>& build) {
  open_scene(name, [build](engine::Scene& s) {
    s.create("Main Camera").add_component<LobbyView>();
    if (build) build(s);
  });
}

// The builder stays with the engine after this call, which is why build is captured by value. A
// command that reloads a scene runs it again and gets fresh objects, without regard to the scene's
// name.
void NetTest::open_scene(const std::string& name, std::function<void(engine::Scene&)> build) {
  engine.scenes().set_builder([this, build](engine::Scene& scene) {
    engine::Object& canvas = scene.create("Canvas");
    engine::Object& error_layer = add(canvas, "error_layer", false);
    add_text(error_layer, "error_text");
    engine::Object& owner = scene.create("caller");
    // Set on every build, because the caller of the previous scene goes away with that scene.
    caller = &owner.add_component<Caller>();
    owner.add_component<ScreenViews>(&heard, &calls);
    if (build) build(scene);
  });
  engine.scenes().load(name);
}

void NetTest::run_frames_until_idle() {
  using namespace std::chrono_literals;
  for (int i = 0; i < 200; ++i) {
    // Settling before the frame lets routines that wait for an answer find it in the same round.
    transport.settle(10s);
    engine.frame();
    // Both counts are needed: a routine may have just posted a request, or a finished request may
    // still have a routine to resume. The limit of 200 rounds turns a routine that never ends into
    // a test failure instead of a hang.
    if (engine.routines().waiting() == 0 && transport.in_flight() == 0) return;
  }
  ADD_FAILURE() << "routines still waiting after 200 frames";
}

void NetTest::run(engine::Routine routine) {
  caller->start_routine(std::move(routine));
  run_frames_until_idle();
}

testing_http::RecordedRequest NetTest::send(std::string reply, engine::Routine routine) {
  return send(testing_http::CannedReply{200, std::move(reply)}, std::move(routine));
}

// The reply is queued before the routine starts, so it is ready when the request arrives. Exactly
// one new request is required. Otherwise the test fails and an empty request is returned, so a
// command that posts nothing or twice cannot pass.
testing_http::RecordedRequest NetTest::send(testing_http::CannedReply reply, engine::Routine routine) {
  const std::size_t before = server.request_count();
  server.queue(std::move(reply));
  run(std::move(routine));
  auto requests = server.requests();
  if (requests.size() != before + 1) {
    ADD_FAILURE() << "expected one request, the server got " << requests.size() - before;
    return {};
  }
  return requests.back();
}

engine::Object& NetTest::add(engine::Object& parent, const std::string& name, bool shown) {
  engine::Object& o = parent.add_child(name);
  o.set_shown(shown);
  return o;
}

engine::ui::Text& NetTest::add_text(engine::Object& parent, const std::string& name, bool shown) {
  return add(parent, name, shown).add_component<engine::ui::Text>();
}

engine::ui::Image& NetTest::add_image(engine::Object& parent, const std::string& name, bool shown) {
  return add(parent, name, shown).add_component<engine::ui::Image>();
}

engine::ui::Button& NetTest::add_button(engine::Object& parent, const std::string& name, bool shown) {
  return add(parent, name, shown).add_component<engine::ui::Button>();
}

// Shares the calls vector with ScreenViews, so the order between recorded operations and shop
// steps can be compared.
void NetTest::add_recorder(engine::Object& object, const std::string& type,
                           std::vector<std::string> operations) {
  object.add_component<Recorder>(type, std::move(operations), &calls);
}

void NetTest::add_sounds(std::vector<std::string> names) {
  // The manager is built once and survives scene loads. A later call adds no sound objects, so it
  // may only name sounds from the first call.
  if (!object("SoundManager")) {
    engine::Object& manager = engine.scenes().active()->create("SoundManager");
    for (auto& name : names) add(manager, name).add_component<SoundCounter>();
    engine.scenes().keep(manager);
  }
  // Taken on each call, so restarts are counted from the most recent add_sounds.
  for (auto& name : names)
    sound_baseline_[name] = object("SoundManager/" + name)->get_component<SoundCounter>()->enabled;
}

engine::Object* NetTest::object(const std::string& path) { return engine.scenes().find_path(path); }

// A missing object or text component gives a marker with the path, so a failed comparison says
// what was not found.
std::string NetTest::text(const std::string& path) {
  engine::Object* o = object(path);
  if (!o) return "<no object " + path + ">";
  if (auto* t = o->get_component<engine::ui::Text>()) return t->text();
  return "<no text on " + path + ">";
}

// False for a missing object as well as for a hidden one.
bool NetTest::shown(const std::string& path) {
  engine::Object* o = object(path);
  return o && o->shown();
}

// Gives -1 when the sound does not exist, which keeps a missing object from looking like a sound
// that was not played.
int NetTest::sound_restarts(const std::string& name) {
  engine::Object* o = object("SoundManager/" + name);
  if (!o) return -1;
  auto* counter = o->get_component<SoundCounter>();
  return counter ? counter->enabled - sound_baseline_.at(name) : -1;
}

// Matches whole lines only, not parts of them.
bool NetTest::logged(const std::string& line) const {
  for (auto& l : log)
    if (l == line) return true;
  return false;
}

// Keeps the order in which the fields were recorded, so comparisons also pin the field order.
std::string fields_text(const testing_http::RecordedRequest& request) {
  std::string out;
  for (auto& [name, value] : request.fields) out += (out.empty() ? "" : "&") + name + "=" + value;
  return out;
}

}  // namespace nettest
