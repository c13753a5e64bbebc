// Registers the UI components under their names ("RectTransform", "Canvas", "Text", "Image",
// "Button", "InputField", "Dropdown", "ScrollRect", "Scrollbar", "GridLayout").
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

void register_components(ComponentRegistry& registry);

}  // namespace engine::ui
