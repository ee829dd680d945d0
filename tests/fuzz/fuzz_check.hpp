#pragma once
// What a fuzz target demands of the code it drives, beyond not crashing: a broken promise ends
// the run as a crash would, so that the input that broke it is kept.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                                       \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s: ", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, __VA_ARGS__);                                           \
            std::fputc('\n', stderr);                                                    \
            std::abort();                                                                \
        }                                                                                \
    } while (0)
