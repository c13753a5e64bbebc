// Registration of the UI components by name.
#include "engine/ui/register.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace engine::ui {

// Ties each widget class to a text name in the registry handed in and keeps no state of its own.
// For RectTransform and InputField the name equals what type_name() returns, so a rename must
// touch both places to keep them equal.
void register_components(ComponentRegistry& registry) {
  registry.add<RectTransform>("RectTransform");
  registry.add<Canvas>("Canvas");
  registry.add<Text>("Text");
  registry.add<Image>("Image");
  registry.add<Button>("Button");
  registry.add<InputField>("InputField");
  registry.add<Dropdown>("Dropdown");
  registry.add<ScrollRect>("ScrollRect");
  registry.add<Scrollbar>("Scrollbar");
  registry.add<GridLayout>("GridLayout");
}

}  // namespace engine::ui
