#pragma once
// The picture strip of the writing aid's animation (and of the image
// library's): 57 cells of 33 x 34 pixels drawn from the desktop's icons.
#include "platform/picture.h"

// Cells 0 to 31: a dictionary fading in as the cell grows (the animation runs
// them back and forth); 32: the dictionary; 33 to 56: a picture growing until
// it fills the cell. Plain drawn shapes stand in for an icon the theme lacks.
platform::PictureClip bande_animation();
