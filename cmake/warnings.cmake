# Warning and sanitizer flags shared by every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict overlaps in optimised std::string concatenation (GCC bug 105329),
# and in optimised builds false -Wmaybe-uninitialized on the std::string inside a std::variant
# copied out of an initializer list (store::Value parameter lists), and at -O3 false
# -Wstringop-overflow in std::vector::push_back of a small struct (GCC bug 106199). The latter two
# stay warnings, so a real one is still seen, but no longer stop a -Werror build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict -Wno-error=maybe-uninitialized -Wno-error=stringop-overflow)
endif()
if(SALTLINE_WERROR)
  add_compile_options(-Werror)
endif()
# libFuzzer targets run under the sanitizers, and so must everything linked beside them.
if(SALTLINE_SANITIZE OR SALTLINE_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# saltline_add_subdirs(a b c): adds each listed folder that has a CMakeLists.txt, in order.
function(saltline_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
