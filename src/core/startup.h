#pragma once
// Starts the system: installs the platform services when none are installed,
// registers the screens and creates the main menu, which loads and shows itself.
void startSystem();
