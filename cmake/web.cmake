# The browser build (Emscripten): the libraries built for it by scripts/web.sh, the host's
# header-only libraries, and the virtual folders the packaged assets and fonts are read from.
set(SALTLINE_WEB ON)
set(SALTLINE_WEB_DEPS "" CACHE PATH "Prefix holding SDL2, SDL2_ttf, SDL2_image, SDL2_mixer and FreeType built with Emscripten")
set(SALTLINE_WEB_GENERATED_ASSETS "" CACHE PATH "The generated pictures and sounds to package (sounds as Ogg Vorbis)")
set(SALTLINE_WEB_FONT_LATIN "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Latin face")
set(SALTLINE_WEB_FONT_DISPLAY_LATIN "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf" CACHE FILEPATH "Latin title face")
set(SALTLINE_WEB_FONT_CJK "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE FILEPATH "CJK faces")
foreach(required SALTLINE_WEB_DEPS SALTLINE_WEB_GENERATED_ASSETS)
  if(NOT IS_DIRECTORY "${${required}}")
    message(FATAL_ERROR "${required} must name a folder (scripts/web.sh sets it up)")
  endif()
endforeach()

# Inside the page the assets live in the packaged file system.
set(SALTLINE_ASSETS_DIR "/assets")
set(SALTLINE_ASSETS_SOURCE_DIR "${CMAKE_SOURCE_DIR}/assets")
set(SALTLINE_GENERATED_ASSETS_DIR "/generated")

# What Emscripten 3.1.6's libc++ 13 lacks of C++20 (<coroutine>, floating-point <charconv>).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/platform/web/compat")
add_compile_options(-Wno-deprecated-experimental-coroutine)

# C++ exceptions are part of the game's error handling.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Header-only libraries from the host's Debian packages, seen through a folder of their own so
# that the host's other headers stay out of the browser build.
set(_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_host_headers}")
foreach(dir nlohmann glm CLI)
  if(NOT EXISTS "${_host_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${_host_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_host_headers}")
endforeach()

# SDL2 and its libraries as built for the browser.
add_library(saltline_web_sdl INTERFACE IMPORTED)
set_target_properties(saltline_web_sdl PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SALTLINE_WEB_DEPS}/include;${SALTLINE_WEB_DEPS}/include/SDL2")
target_link_libraries(saltline_web_sdl INTERFACE
  ${SALTLINE_WEB_DEPS}/lib/libSDL2_ttf.a ${SALTLINE_WEB_DEPS}/lib/libfreetype.a
  ${SALTLINE_WEB_DEPS}/lib/libSDL2_image.a ${SALTLINE_WEB_DEPS}/lib/libSDL2_mixer.a
  ${SALTLINE_WEB_DEPS}/lib/libSDL2.a)
