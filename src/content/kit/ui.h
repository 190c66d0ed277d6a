#pragma once

// The whole interface kit; ui_place.h shows how a screen is written with it.

#include "content/kit/ui_buttons.h"
#include "content/kit/ui_frames.h"
#include "content/kit/ui_gauges.h"
#include "content/kit/ui_place.h"
#include "content/kit/ui_surfaces.h"
#include "content/kit/ui_type.h"
