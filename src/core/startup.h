#pragma once
#include <functional>

// Starts the system: makes a write past the file-size limit fail as a write
// rather than end the program, installs the window handling and, when none
// are installed, the platform services, registers the screens and creates
// the main menu, which loads and shows itself.
void startSystem();

// Ends the system while the application object still exists: every screen
// (the holders of pictures and sounds among them, and those waiting for
// their deletion) and the platform services go, the wave player's thread
// with them. After it no screen is found and no service is installed.
void endSystem();

class QApplication;
// The whole run as main has it: the system started, the event loop, then the
// end while the application object still lives. The loop's exit code.
int runSystem(QApplication& app);

// The whole program, as main runs it: the application object, the run, and
// the process's end (endProcess) once the application has gone. `started`,
// if given, is called once the event loop runs: a test that stands for the
// program acts through it.
[[noreturn]] void runProgram(int argc, char** argv, const std::function<void()>& started = {});
