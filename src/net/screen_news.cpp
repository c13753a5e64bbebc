// Handing a reply's news to the scene's listening components.
#include "net/screen_news.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace game::net {

void notify_screens(engine::Engine& engine, const ReplyNews& news) {
  // Collected first: a listener may add objects, and removals wait for the frame's end.
  std::vector<ScreenListener*> listeners;
  engine.scenes().visit([&](engine::Object& object) {
    for (const auto& component : object.components())
      if (auto* listener = dynamic_cast<ScreenListener*>(component.get())) listeners.push_back(listener);
  });
  for (ScreenListener* listener : listeners) listener->on_reply(news);
}

}  // namespace game::net
