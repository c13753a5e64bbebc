// Test fixture for server commands: a recording HTTP server on 127.0.0.1, an engine with the
// transport and a net session, scenes built by the test (each has "Canvas" with "error_layer"
// and "error_text", a "caller" component that starts the routines, and the screens' drawing of
// the replies' news), the string, fish and
// map tables the handlers name things from, and the debug log captured.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/screen_news.h"
#include "net/session.h"
#include "platform/http/transport.h"
#include "recording_server.h"

namespace nettest {

// Starts routines on itself, as a screen controller does.
class Caller : public engine::Component {
 public:
  std::string_view type_name() const override { return "caller"; }
};

// The screens' drawing of the replies' news, as their controllers draw it: the shop's (its
// controller's steps noted in `calls` as "show_item.op(arg)"), the VIP screen's, the lobby's
// catch, chat and share answers, and the fishing scene's catch notice (on the controller
// recorder of "Sphere", when there is one). Every scene opened has it; it notes the kinds of
// news it got (ReplyNews::index()).
class ScreenViews : public engine::Component, public game::net::ScreenListener {
 public:
  ScreenViews(std::vector<std::size_t>* heard, std::vector<std::string>* calls)
      : heard_(heard), calls_(calls) {}
  std::string_view type_name() const override { return "ScreenViews"; }
  void on_reply(const game::net::ReplyNews& news) override;

 private:
  std::vector<std::size_t>* heard_;
  std::vector<std::string>* calls_;
};

// The lobby controller's drawing of the competition and settings news.
class LobbyView : public engine::Component, public game::net::ScreenListener {
 public:
  std::string_view type_name() const override { return "LobbyView"; }
  void on_reply(const game::net::ReplyNews& news) override;
};

// Records the operations other screens expose, as those controllers would be called.
class Recorder : public engine::Component {
 public:
  Recorder(std::string type, std::vector<std::string> operations, std::vector<std::string>* calls);
  std::string_view type_name() const override { return type_; }

 private:
  std::string type_;
};

class NetTest : public ::testing::Test {
 protected:
  NetTest();
  ~NetTest() override;

  // Opens the scene `name`; `build` adds the objects a test needs (under the scene root).
  void open_scene(const std::string& name, std::function<void(engine::Scene&)> build = {});
  // Starts `routine` on the caller and runs frames until no routine waits.
  void run(engine::Routine routine);
  // Queues `reply`, runs `routine`, and returns what the server received.
  testing_http::RecordedRequest send(std::string reply, engine::Routine routine);
  testing_http::RecordedRequest send(testing_http::CannedReply reply, engine::Routine routine);
  // Runs frames until no routine waits (requests settled at the end of each frame).
  void run_frames_until_idle();

  // Scene building helpers.
  static engine::Object& add(engine::Object& parent, const std::string& name, bool shown = true);
  static engine::ui::Text& add_text(engine::Object& parent, const std::string& name, bool shown = true);
  static engine::ui::Image& add_image(engine::Object& parent, const std::string& name, bool shown = true);
  static engine::ui::Button& add_button(engine::Object& parent, const std::string& name, bool shown = true);
  // A recorder for the screen controller `type` on `object`, noting calls as "type.operation(arg)".
  // A scene like open_scene's with the lobby's view of the news (LobbyView) on "Main Camera".
  void open_lobby(const std::string& name, const std::function<void(engine::Scene&)>& build);
  std::vector<std::size_t> heard;  // the kinds of news the screens got, in order
  void add_recorder(engine::Object& object, const std::string& type, std::vector<std::string> operations);
  // "SoundManager" with the sound objects `names`, kept across scene loads.
  void add_sounds(std::vector<std::string> names);

  engine::Object* object(const std::string& path);
  std::string text(const std::string& path);
  bool shown(const std::string& path);
  bool error_shown() { return shown("Canvas/error_layer"); }
  // How many times the sound `name` under "SoundManager" was restarted.
  int sound_restarts(const std::string& name);
  bool logged(const std::string& line) const;

  testing_http::RecordingServer server;
  engine::Engine engine;
  platform::http::Transport transport;
  std::unique_ptr<game::net::Session> session;
  Caller* caller = nullptr;
  std::vector<std::string> log;
  std::vector<std::string> calls;  // screen-controller operations called, in order

 private:
  std::map<std::string, int> sound_baseline_;
};

// The recorded request's fields as "name=value" lines joined by "&" (for compact comparisons).
std::string fields_text(const testing_http::RecordedRequest& request);

}  // namespace nettest
