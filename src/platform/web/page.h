// The page around the game: its address, the browser's back button as the game's back key,
// and a message on the page when the game stops on an error.
#pragma once

#include <string>

namespace platform::web {

// The origin the page was served from, e.g. "https://fish.example.org".
std::string page_origin();
// Shows `message` over the game (the game has stopped).
void show_fatal(const std::string& message);
// Tells the page the game is drawing (the loading screen goes away).
void mark_started();

}  // namespace platform::web

// Called by the page when the browser's back button is pressed: the game gets its back key.
extern "C" void saltline_web_back();
