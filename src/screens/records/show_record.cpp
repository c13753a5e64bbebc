// Recent records: the request at scene start and the rows when the reply arrives.
#include "screens/records/show_record.h"

#include "engine/core/engine.h"
#include "net/dbreq.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "screens/records/record_row.h"
#include "screens/screen_texts.h"
#include "state/variables.h"

namespace game::screens {

namespace {
// Asks for the recent records at scene start and later draws them from variables.recently_record.
// start sends the request and writes the fixed labels; set_record has record_row compose the texts
// of each record and copies them into a new row under this component's object. It removes no
// earlier rows, so it expects an empty list.
constexpr int kNoRecordsString = 428;
}  // namespace

show_record::show_record() {
  expose("set_record", [this] { set_record(); });
}

void show_record::start() {
  auto& e = engine();
  start_routine(dbreq::recently_record());
  scenekit::set_text(scenekit::find(e, "title"), str(355));
  scenekit::set_text(scenekit::find(e, "txt_back"), str(40));
}

void show_record::set_record() {
  scenekit::hide(scenekit::canvas_child(engine(), "loading_string"));
  const auto& records = variables.recently_record;
  // Written as i + 1 < size() because size() - 1 would wrap round to a huge number on an empty
  // list. Three elements give two rows.
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const RecordRow row = record_row(records[i]);
    obj_ = scenekit::add_row(engine(), kRowTemplate, &object());
    scenekit::set_text(scenekit::child_of(obj_, "date"), row.date);
    scenekit::set_text(scenekit::child_of(obj_, "player"), row.player);
    scenekit::set_sprite(scenekit::child_of(obj_, "fish_img"), row.fish_picture);
    scenekit::set_text(scenekit::child_of(obj_, "fishname"), row.fishname);
    scenekit::set_text(scenekit::child_of(obj_, "fishsize"), row.fishsize);
    scenekit::set_text(scenekit::child_of(obj_, "fishpoint"), row.fishpoint);
    scenekit::set_text(scenekit::child_of(obj_, "mapname"), row.mapname);
    scenekit::set_text(scenekit::child_of(obj_, "rod name"), row.rod_name);
    scenekit::set_text(scenekit::child_of(obj_, "water_level"), row.water_level);
    scenekit::set_text(scenekit::child_of(obj_, "float"), row.float_name);
    scenekit::set_text(scenekit::child_of(obj_, "weight"), row.weight);
    scenekit::set_text(scenekit::child_of(obj_, "hook"), row.hook);
    // The word object is touched only when the record has a word; otherwise it keeps the state the
    // row template gives it.
    engine::Object* word = scenekit::child_of(obj_, "myword");
    if (row.myword) {
      scenekit::show(word);
      scenekit::set_text(word, *row.myword);
    }
  }
  // Matches the loop above: with zero or one element no row was made, so the empty-list line is
  // asked for.
  scenekit::show_empty_line(engine(), records.size() < 2, str(kNoRecordsString));
}

}  // namespace game::screens
