#pragma once

#include <GLES3/gl3.h>

#include "host/graphics/image.h"

namespace lanternfall {

class Texture;

/// The colours are multiplied by their alpha; otherwise filtering would mix the black of clear texels into
/// every edge. A file that cannot be decoded is a logged error and gives one clear texel.
Image DecodePremultiplied(const Texture& texture);

/// A picture on the graphics device, premultiplied.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);
    /// To be filled by `Paste`.
    GpuTexture(int width, int height);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Bind() const;
    /// Replaces a part with pixels that are already multiplied.
    void Paste(const Image& image, int left, int bottom);

private:
    void Create(const Image& image);

    GLuint id_ = 0;
};

/// Moves both ends of a range of texture coordinates to its middle if it spans one texel at most. Stretched as
/// it is, such a cell of an atlas would fade into its neighbours.
void PinSingleTexel(float& from, float& to, int texels);

}  // namespace lanternfall
