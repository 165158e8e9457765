#include "Services.h"
#include "Beeper.h"

Services& services() {
    static Services s;
    return s;
}

void beep() {
    if (auto& b = services().beeper) b->beep();
}
