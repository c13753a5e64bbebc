// The colours the fishing HUD gives its texts while a trip runs (the scene file holds the
// rest): the depth and slack rows by state, and the tension zones' labels, each chosen to
// read at 4.5:1 or better on its dark panel whatever sky or sea shows through it.
#pragma once

#include <glm/vec4.hpp>

namespace game::fishing::hud_colours {

// The rig's depth: bright once it has settled at the set depth, dimmer while it sinks.
inline constexpr glm::vec4 kDepthSettled{1, 1, 1, 0.9f}, kDepthSinking{1, 1, 1, 0.6f};
// The slack: green while there is some, a deeper green once a fish is reeled tight, grey
// while more than most of the rod's lift hangs loose without a fish.
inline constexpr glm::vec4 kSlack{0, 1, 0, 0.8f}, kSlackTight{0.3f, 0.75f, 0.35f, 1},
    kSlackLoose{0.62f, 0.66f, 0.72f, 1};

// The tension zones' labels, on their dark pills; the label of the lit zone is dark on a pill
// of the zone's colour.
inline constexpr glm::vec4 kZoneDanger{1, 0.45f, 0.4f, 1}, kZoneRisky{1, 0.8f, 0.25f, 1},
    kZoneSafe{0.35f, 0.95f, 0.45f, 1}, kLitLabel{0.06f, 0.08f, 0.12f, 1};

}  // namespace game::fishing::hud_colours
