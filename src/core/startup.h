#pragma once
// Starts the system: makes a write past the file-size limit fail as a write
// rather than end the program, installs the window handling and, when none
// are installed, the platform services, registers the screens and creates
// the main menu, which loads and shows itself.
void startSystem();
