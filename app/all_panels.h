#pragma once
// Every panel class of the main window, for the code that reaches across panels (the menu, start-up, tests).
#include "app/feature_menu.h"
#include "app/settings_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "judgments/numerology_panel.h"
#include "judgments/personality_panel.h"
#include "judgments/spirit_panel.h"
#include "judgments/three_talent_panel.h"
#include "names/name_panel.h"
