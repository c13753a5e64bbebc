// Recent records: the request at scene start and the rows when the reply arrives.
#include "screens/records/show_record.h"

#include "engine/core/engine.h"
#include "net/dbreq.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "screens/records/record_row.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace kit = scenekit;

namespace {
constexpr int kNoRecordsString = 428;
}  // namespace

show_record::show_record() {
  expose("set_record", [this] { set_record(); });
}

void show_record::start() {
  auto& e = engine();
  start_routine(dbreq::recently_record());
  kit::set_text(kit::find(e, "title"), string_text(355));
  kit::set_text(kit::find(e, "txt_back"), string_text(40));
}

void show_record::on_reply(const net::ReplyNews& news) {
  if (std::holds_alternative<net::RecentRecordsNews>(news)) set_record();
}

void show_record::set_record() {
  kit::hide(kit::canvas_child(engine(), "loading_string"));
  const auto& records = variables.recently_record;
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const RecordRow row = record_row(records[i]);
    obj_ = kit::add_row(engine(), kRowTemplate, &object());
    kit::set_text(kit::child_of(obj_, "date"), row.date);
    kit::set_text(kit::child_of(obj_, "player"), row.player);
    kit::set_sprite(kit::child_of(obj_, "fish_img"), row.fish_picture);
    kit::set_text(kit::child_of(obj_, "fishname"), row.fishname);
    kit::set_text(kit::child_of(obj_, "fishsize"), row.fishsize);
    kit::set_text(kit::child_of(obj_, "fishpoint"), row.fishpoint);
    kit::set_text(kit::child_of(obj_, "mapname"), row.mapname);
    kit::set_text(kit::child_of(obj_, "rod name"), row.rod_name);
    kit::set_text(kit::child_of(obj_, "water_level"), row.water_level);
    kit::set_text(kit::child_of(obj_, "float"), row.float_name);
    kit::set_text(kit::child_of(obj_, "weight"), row.weight);
    kit::set_text(kit::child_of(obj_, "hook"), row.hook);
    engine::Object* word = kit::child_of(obj_, "myword");
    if (row.myword) {
      kit::show(word);
      kit::set_text(word, *row.myword);
    }
  }
  kit::show_empty_line(engine(), records.size() < 2, string_text(kNoRecordsString));
}

}  // namespace game::screens
