#pragma once

// Every operation the window's events call.
#include "placement.h"
#include "start_and_clock.h"
#include "stepper_and_answers.h"
