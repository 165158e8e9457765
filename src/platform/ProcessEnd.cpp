#include "ProcessEnd.h"

#include <cstdio>
#include <cstdlib>
#include <stdlib.h>   // on_exit

#if defined(__SANITIZE_ADDRESS__)
#define ENDS_WITH_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENDS_WITH_LEAK_CHECK 1
#endif
#endif
#ifdef ENDS_WITH_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

void endProcess(int code) {
#ifdef ENDS_WITH_LEAK_CHECK
    // The sanitizer's own check would run at exit, which is skipped.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(code);
}

void endProcessOnExit() {
#if defined(__GLIBC__)
    // Handlers and static destructors run last made, first run: this one
    // goes before everything made until now.
    on_exit([](int code, void*) { endProcess(code); }, nullptr);
#endif
}
