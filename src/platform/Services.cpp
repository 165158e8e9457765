#include "Services.h"
#include "Beeper.h"

Services& services() {
    // Never destroyed: the services go at the system's end, while the
    // application lives, and nothing of them may run among the static
    // destructors of an exit() that a library calls.
    static Services* const s = new Services;
    return *s;
}

void beep() {
    if (auto& b = services().beeper) b->beep();
}
