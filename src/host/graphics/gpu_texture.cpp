/*
 * Puts pictures into OpenGL textures with premultiplied colours. Pixels held in memory come first,
 * then the PNG file, then a single clear texel, so there is always something to upload. Both
 * constructors go through `Create`, which leaves the texture bound; the calls that follow it rely
 * on that.
 */
#include "host/graphics/gpu_texture.h"

#include "host/graphics/device_loss.h"
#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

/// Smaller copies than this would mix the cells of an atlas.
constexpr int kLastMipLevel = 3;

Image Decode(const Texture& texture) {
    if (!texture.Pixels.empty()) return {texture.Width, texture.Height, texture.Pixels};
    if (std::optional<Image> image = Image::LoadPng(texture.File)) return std::move(*image);
    return Image::Filled(1, 1, Color::Black(0));
}

}  // namespace

Image DecodePremultiplied(const Texture& texture) {
    Image image = Decode(texture);
    for (PackedColor& pixel : image.Pixels) {
        // Adding 127 makes the division round to nearest: 200 at alpha 128 gives 25727 / 255 =
        // 100. Alpha 255 changes nothing and alpha 0 gives 0.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return image;
}

GpuTexture::GpuTexture(const Texture& texture) {
    Create(DecodePremultiplied(texture));
    // What is made at run time (light maps) is only ever enlarged.
    if (texture.File.empty()) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTexture::GpuTexture(int width, int height) { Create({width, height}); }

GpuTexture::~GpuTexture() {
    // During a device loss the name is already void, so no call is made.
    if (!DeviceLoss::IsUnderway()) glDeleteTextures(1, &id_);
}

void GpuTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }

void GpuTexture::Paste(const Image& image, int left, int bottom) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Pixels.data());
}

void GpuTexture::Create(const Image& image) {
    glGenTextures(1, &id_);
    Bind();
    // Null reserves the storage without filling it, for `Paste` to write later.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels.empty() ? nullptr : image.Pixels.data());
    // The default filter expects mipmaps, and a texture without them would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PinSingleTexel(float& from, float& to, int texels) {
    // The extra 0.01 absorbs rounding. With 4 texels, 0.25 to 0.5 spans one, so both become 0.375.
    if (std::abs(to - from) * static_cast<float>(texels) < 1.01f) from = to = (from + to) / 2;
}

}  // namespace lanternfall
