#pragma once
// QD_EXPORT marks a function of the page's bindings that the page's script calls: under
// emscripten it is kept in the module and exported, natively (the drivers and the tests) it is a
// plain function.

#ifdef __EMSCRIPTEN__
#include <emscripten/em_macros.h>
#define QD_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define QD_EXPORT
#endif
