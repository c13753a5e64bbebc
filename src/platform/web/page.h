// The page around the game: its address, the browser's back button as the game's back key,
// and a message on the page when the game stops on an error.
#pragma once

#include <string>

#include "engine/core/device.h"

namespace platform::web {

// The device the browser runs on, from its user agent: an iPhone or iPad, an Android phone or
// tablet, or else a desktop (which has a keyboard, so the game shows its key caps).
engine::Platform browser_platform();

// The origin the page was served from, e.g. "https://fish.example.org".
std::string page_origin();
// Shows `message` over the game (the game has stopped or closed).
void show_fatal(const std::string& message);
// Tells the page the game is drawing (the loading screen goes away).
void mark_started();

}  // namespace platform::web

// Called by the page when the browser's back button is pressed: the game gets its back key.
extern "C" void saltline_web_back();
