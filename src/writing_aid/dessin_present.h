#pragma once
// The default picture present.zub, shown by the picture windows when there
// is no current picture: a framed landscape drawn by our own code (the
// shipped data/present.zub is this drawing saved as a BMP).
#include "platform/picture.h"

platform::Picture image_par_defaut();
