#pragma once

// PARAPET_ADDRESS_SANITIZER is 1 in a build that the address sanitizer watches. GCC says so with a macro of its
// own, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define PARAPET_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARAPET_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef PARAPET_ADDRESS_SANITIZER
#define PARAPET_ADDRESS_SANITIZER 0
#endif
