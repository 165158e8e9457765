#pragma once
// The frame lives in exercise/ExerciseScreen.h; Reading screens derive from
// ReadingScreen. This header only keeps older includes working.
#include "exercise/ExerciseScreen.h"
#include "reading/ReadingScreen.h"
