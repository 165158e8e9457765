#pragma once
// How the process ends: at once, past every static destructor, its own and
// Qt's. Those destructors are no safe place. Qt's sound engine, a static
// object, lets its connection to the sound server go without the lock that
// the server's late messages need; and when a library ends the process with
// exit() (Qt's X11 plugin does so on a lost display), the sound thread and
// every screen are still at work while the statics go from under them.
//
// What the program has to do at its end it does before (endSystem); after
// it only the C streams are flushed and, in a sanitized build, leaks are
// looked for, as the sanitizer would have done at exit.

// Ends the process with `code`. main, and each test's child that stands for
// the program, end by it.
[[noreturn]] void endProcess(int code);

// From now on exit(), called from anywhere (a return from main, a library
// that gives up), ends the process as endProcess does, with the code it was
// given, before any static object made so far is destroyed. One made later
// is destroyed first: call it again once such a one is made (the sound
// system's, by the wave player). Where the C library cannot pass the code
// on, it does nothing.
void endProcessOnExit();
