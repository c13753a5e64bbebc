// The screen-test fixture: engine, registry, tables and the canned server.
#include "screen_fixture.h"

#include <chrono>

#include "app/game/components.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/headless/headless_platform.h"
#include "scenekit/objects.h"
#include "state/loaders.h"
#include "state/variables.h"

namespace screentest {
namespace {
// Runs whole game scenes without a display, against a local server that gives canned replies. The
// constructor resets the global game state, builds a headless engine, joins transport and session
// to it and loads the tables. Tests then open a scene and act on objects by path; open, call and
// click each end in settle, so the replies have been handled before a test looks at the result.
// Since the game state is global, the destructor resets it too.
const engine::ComponentRegistry& game_registry() {
  // Built on first use and kept for the whole run, so the engines of all tests share one registry.
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry r;
    app::game::register_all_components(r);
    return r;
  }();
  return registry;
}

constexpr int kEnglish = 10;
}  // namespace

ScreenTest::ScreenTest() {
  game::reset_variables();
  auto& v = game::variables;
  // The server member is constructed before this body runs, so its address is known before the
  // session is made.
  v.server_addres = server.url();
  engine::EngineConfig config;
  config.resources = engine::Resources::from_environment();
  platform::headless::HeadlessOptions options;
  options.screen = {720, 1280};
  // Has to happen before config is moved into the engine, because it reads the settings held
  // there.
  config.device = platform::headless::make_device(*config.settings, options);
  engine = std::make_unique<engine::Engine>(std::move(config));
  engine::scenefile::install(*engine, game_registry());
  transport.attach(*engine);
  session = std::make_unique<game::net::Session>(*engine, transport);
  game::load_all_tables_but_strings(engine->resources());
  // Set between the two loads, because the string table is parsed for the chosen language.
  v.lang_type = kEnglish;
  game::Parse_stringlist(engine->resources());
  v.user_index = "1234";
  v.nickname = "Minnow";
  v.country = "KR";
  v.owned_etc = {"0", "0"};  // nets and sushi, as the sign-in's account reply leaves them
  // Needs the loaded fish table for its size. The copy below makes the old and new records equal,
  // so no fish counts as changed until a test says so.
  v.catched_fish.assign(v.fishlist.size(), "0");
  v.old_catched_fish = v.catched_fish;
  // Anything the tests do not queue is answered as an empty reply.
  server.set_default(testing_http::CannedReply{200, ""});
}

ScreenTest::~ScreenTest() {
  // Ends the session while the engine, the transport and the game variables it may use still
  // exist.
  session.reset();
  game::reset_variables();
}

// Each pass settles the transport and then runs a frame, so that waiting routines can take up
// their replies. Quiet has to last through two more frames, since a newly started scene may send
// requests of its own. After 200 passes the test fails instead of hanging.
void ScreenTest::settle() {
  using namespace std::chrono_literals;
  for (int i = 0; i < 200; ++i) {
    transport.settle(10s);
    engine->frame();
    if (engine->routines().waiting() == 0 && transport.in_flight() == 0) {
      // A reply may have asked for a scene load: let it happen and the new scene start.
      engine->frame();
      engine->frame();
      if (engine->routines().waiting() == 0 && transport.in_flight() == 0) return;
    }
  }
  ADD_FAILURE() << "requests still waiting after 200 frames";
}

void ScreenTest::open(const std::string& name) {
  engine->scenes().load(name);
  engine->frame();
  settle();
  // Compared after settling, so a scene that has moved on to another one fails here. A fatal
  // assertion only leaves this helper; the calling test goes on.
  ASSERT_EQ(engine->scenes().active() ? engine->scenes().active()->name() : "", name);
}

// Goes straight to the component, so unlike click it also works on an object that is hidden or not
// interactable.
void ScreenTest::call(const std::string& path, const std::string& type, const std::string& operation,
                      const engine::Arg& arg) {
  engine::Component* c = at(path).get_component(type);
  ASSERT_NE(c, nullptr) << path << " has no " << type;
  ASSERT_TRUE(c->call(operation, arg)) << type << " has no operation " << operation;
  engine->frame();
  settle();
}

engine::Object& ScreenTest::at(const std::string& path) {
  engine::Object* found = engine->scenes().find_path(path);
  if (!found) {
    ADD_FAILURE() << "no object " << path;
    static engine::Object* missing = new engine::Object(*engine, "missing");
    return *missing;
  }
  return *found;
}

void ScreenTest::click(const std::string& path) {
  auto* button = at(path).get_component<engine::ui::Button>();
  ASSERT_NE(button, nullptr) << path << " is not a button";
  ASSERT_TRUE(shown(path) && button->interactable()) << path << " cannot be clicked";
  engine::ui::invoke_all(button->on_click());
  settle();
}

void ScreenTest::type(const std::string& path, const std::string& typed) {
  auto* field = at(path).get_component<engine::ui::InputField>();
  ASSERT_NE(field, nullptr) << path << " is not an input field";
  // Runs no frame, unlike click and call; a following step has to do that.
  field->set_text(typed);
}

std::string ScreenTest::text(const std::string& path) { return game::scenekit::text_of(&at(path)); }
bool ScreenTest::shown(const std::string& path) { return at(path).shown(); }
bool ScreenTest::interactable(const std::string& path) {
  auto* b = at(path).get_component<engine::ui::Button>();
  // An object without a button counts as not interactable, while a missing object still fails the
  // test through at.
  return b && b->interactable();
}
std::string ScreenTest::sprite(const std::string& path) {
  auto* i = at(path).get_component<engine::ui::Image>();
  return i ? i->sprite() : std::string();
}

std::string ScreenTest::last_fields() {
  const auto requests = server.requests();
  if (requests.empty()) return "(no request)";
  std::string out;
  for (const auto& [name, value] : requests.back().fields) {
    // These go with the request but are not what the tests compare: version, no, command and
    // year=2019 together give just "year=2019".
    if (name == "version" || name == "no" || name == "command") continue;
    out += (out.empty() ? "" : "&") + name + "=" + value;
  }
  return out;
}

std::vector<engine::Object*> ScreenTest::rows(const std::string& container_path) {
  std::vector<engine::Object*> out;
  // Destroyed children stay in the list until a later frame, so counting them would mix the old
  // rows with the new ones.
  for (const auto& child : at(container_path).children())
    if (!child->destroy_pending()) out.push_back(child.get());
  return out;
}

}  // namespace screentest
