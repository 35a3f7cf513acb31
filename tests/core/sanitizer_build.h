#pragma once
// UNDER_SANITIZER is defined in a build with the address sanitizer (gcc
// tells it by a macro, clang by a feature), where tests draw fewer cases.
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_SANITIZER 1
#endif
#endif

// How many times as many cases a test draws outside the sanitizers.
#ifdef UNDER_SANITIZER
inline constexpr int kCaseScale = 1;
#else
inline constexpr int kCaseScale = 4;
#endif
