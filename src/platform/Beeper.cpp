/*
 * The real system beep: each beep() call goes straight to QApplication::beep().
 */
#include "Beeper.h"
#include <QApplication>
void SystemBeeper::beep() { QApplication::beep(); }
