#pragma once

// Every page and panel class of the main window, for code that reaches into them.
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/OtazkyStranka.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"
