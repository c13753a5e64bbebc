// Scenes and resources that cannot be loaded while the game runs: the frame goes on, the game
// stays in the scene it was in, and each failure goes to the log and to every listener (the
// game shows its error layer; the scenario runner fails the step).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class LoadFailures {
 public:
  using Listener = std::function<void(const std::string& what)>;

  // Returns an id for unlisten.
  int listen(Listener listener);
  void unlisten(int id);

  // Logs `what` as an error and tells every listener.
  void report(const std::string& what);
  // How many failures were reported so far.
  long count() const { return count_; }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int next_id_ = 1;
  long count_ = 0;
};

}  // namespace engine
