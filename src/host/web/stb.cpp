// The desktop links Debian's build of stb; for the browser it is compiled here.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

// Last, because it leaves macros with one-letter names behind.
#include <stb/stb_vorbis.h>
