#include "startup.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "platform/Services.h"

#include <QApplication>

void startSystem() {
    readFontsAhead();
    if (!services().beeper) installRealServices();
    registerAllScreens();
    if (Screen* intro = Screens::get(QStringLiteral("Intro"))) intro->showModeless();
}
