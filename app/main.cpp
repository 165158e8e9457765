#include "core/startup.h"
#include <QApplication>

#include <cstdio>
#include <cstdlib>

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

int main(int argc, char* argv[]) {
    int code = 0;
    {
        QApplication app(argc, argv);
        code = runSystem(app);
    }
    // Everything of ours is gone by now. The static destructors are skipped:
    // Qt's sound engine lets its connection to the sound server go in one of
    // them without the lock that the server's late messages need, which now
    // and then aborted a program that had already ended.
#ifdef ENDS_WITH_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(code);
}
