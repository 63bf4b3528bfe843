// On the simulated PC the functions of platform/io.h are ordinary ones, in services.cpp.
#pragma once
