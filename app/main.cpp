/*
 * Entry point: hands the command-line arguments unchanged to runProgram from core/startup.h.
 */
#include "core/startup.h"

int main(int argc, char* argv[]) { runProgram(argc, argv); }
