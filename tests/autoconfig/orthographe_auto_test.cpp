#include "autoconfig/orthographe_auto.h"

#include <gtest/gtest.h>
