#pragma once
// Registers the screens of the application core: holders, main menu, practice menus, help, sounds, clock, error screen.
void registerCoreScreens();
