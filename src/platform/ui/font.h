#pragma once

#include "platform/resources.h"

namespace lanternfall {

/// A typeface. Only the host reads its outlines.
class Font : public Resource {
public:
    /// A TrueType file.
    std::string File;
    /// Asked for the characters that this one lacks.
    Ref<const Font> Fallback;
};

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

}  // namespace lanternfall
