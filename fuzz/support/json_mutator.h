#pragma once
// Included by a fuzzer of JSON files, once. Changing bytes blindly seldom gets past the JSON parser, so most
// changes swap one number for another: that is how a reader meets the sizes and counts that break it.

#include <cstddef>
#include <iterator>
#include <string>

#include "platform/random.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr const char* kNumbers[] = {"0", "-1", "0.001", "1",   "2",     "3.5",
                                        "7", "19", "60",    "300", "99999", "1e30"};
    lanternfall::RandomSource random(seed);
    std::string text(data, size);
    const std::size_t first = text.find_first_of("0123456789", random.Range(0, static_cast<int>(size)));
    if (first == std::string::npos || random.Range(0, 3) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    text.replace(first, text.find_first_not_of("0123456789.", first) - first,
                 kNumbers[random.Range(0, static_cast<int>(std::size(kNumbers)))]);
    return text.copy(data, maxSize);
}
