// The C library's error number. Nothing sets it here; the support library's installation asks for its address.
#pragma once

extern "C" int errno;
