// A screen under test: the shipped scene file and tables (English strings), every component
// the game registers, and a recording HTTP server on 127.0.0.1 that answers the screen's
// requests with canned replies queued by the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "net/session.h"
#include "platform/http/transport.h"
#include "recording_server.h"
#include "scenekit/objects.h"

namespace screentest {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  // Opens the scene `name` and runs frames until its requests have been answered.
  void open(const std::string& name);
  // Runs frames until no routine waits and no request is in flight.
  void settle();
  // Calls an operation of the component `type` on the object at `path`, then settles.
  void call(const std::string& path, const std::string& type, const std::string& operation,
            const engine::Arg& arg = {});

  // Clicks the button at `path` as a player would (only when shown and interactable): every
  // binding of its click runs, then the fixture settles.
  void click(const std::string& path);

  // Objects of the open scene by path ("Canvas/result/item_name"); fails the test when missing.
  engine::Object& at(const std::string& path);
  std::string text(const std::string& path);
  // Puts `typed` into the input field at `path`, as the player's typing would.
  void type(const std::string& path, const std::string& typed);
  bool shown(const std::string& path);
  bool interactable(const std::string& path);
  std::string sprite(const std::string& path);
  // The "type" and "param"-like fields of the last request, as "name=value&..." without version/no.
  std::string last_fields();
  // The rows under a list container, in order.
  std::vector<engine::Object*> rows(const std::string& container_path);

  testing_http::RecordingServer server;
  std::unique_ptr<engine::Engine> engine;
  platform::http::Transport transport;
  std::unique_ptr<game::net::Session> session;
};

}  // namespace screentest
