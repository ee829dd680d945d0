#pragma once
// The game state: process-wide fields, loaded from the store once per run and saved whole.

namespace whisk {

struct DateManager {
    // Language index: 0 Japanese, 1 English, 2 Simplified Chinese, 3 Traditional Chinese, 4 Korean.
    static inline int Word = 0;
};

}  // namespace whisk
