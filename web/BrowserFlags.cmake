# Compiler flags of the browser build (emcmake), set before the game's folders so that every library gets them.
# The game throws and catches: Emscripten leaves exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 14 has no <coroutine>; web/include gives it one over its experimental coroutines, which clang warns of.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# clang reports unused constants that g++, the native build's compiler, lets pass; the native build decides.
add_compile_options(-Wno-unused-const-variable)
