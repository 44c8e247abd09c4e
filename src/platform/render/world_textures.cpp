/*
 * Keeps one GL texture for each picture and one for the glyph atlas, and fills them on first use.
 * Pixels are sent again only when the atlas changes its version, while the filter settings are
 * renewed at each request, so a change of quality needs no new upload. A picture's texture stays
 * until forgetUnused finds the picture gone.
 */
#include "platform/render/world_textures.h"

#include "engine/graphics/quality.h"
#include "engine/ui/font.h"

#include <GLES2/gl2ext.h>

namespace lw {
namespace {

// Pictures are often seen at a slant, and texts seldom.
constexpr int PICTURE_ANISOTROPY = 2;
constexpr int TEXT_ANISOTROPY = 1;

// Takes four bytes a pixel, alpha last. The division rounds down: a colour of 200 at alpha 128
// becomes 100.
std::vector<std::uint8_t> premultiplied(const Picture& picture) {
    std::vector<std::uint8_t> bytes(picture.bytes().begin(), picture.bytes().end());
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = std::uint8_t(bytes[channel] * bytes[pixel + 3] / 255);
    return bytes;
}

} // namespace

const Gl::Texture& WorldTextures::of(const PicturePtr& picture) {
    const auto [entry, isNew] =
        pictures.try_emplace(picture, Resolution{picture->width(), picture->height()}, GL_RGBA8, true);
    const Gl::Texture& texture = entry->second;
    if (isNew)
        texture.upload(GL_RGBA, premultiplied(*picture).data());
    texture.setParameter(GL_TEXTURE_MIN_LOD, Quality::current().textureLimit);
    setAnisotropy(texture, PICTURE_ANISOTROPY);
    return texture;
}

const Gl::Texture& WorldTextures::glyphs() {
    const GlyphAtlas& source = worldTextAtlas();
    const bool isNew = !atlas;
    if (isNew) {
        atlas = std::make_unique<Gl::Texture>(Resolution{source.side(), source.side()}, GL_R8, true);
        // The one channel is read as all four, which makes each glyph premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            atlas->setParameter(channel, GL_RED);
    }
    // A new texture needs its pixels even if the source's version equals the initial atlasVersion
    // of 0.
    if (isNew || atlasVersion != source.version())
        atlas->upload(GL_RED, source.pixels().data());
    atlasVersion = source.version();
    setAnisotropy(*atlas, TEXT_ANISOTROPY);
    return *atlas;
}

void WorldTextures::forgetUnused() {
    // The map holds its pictures weakly, so an entry does not keep its picture alive. Erasing one
    // ends the references that `of` gave for it.
    std::erase_if(pictures, [](const auto& entry) { return entry.first.expired(); });
}

void WorldTextures::setAnisotropy(const Gl::Texture& texture, int ownLevel) const {
    const Quality& quality = Quality::current();
    const int level = quality.anisotropy == Quality::Anisotropy::Off      ? 1
                      : quality.anisotropy == Quality::Anisotropy::Forced ? std::clamp(quality.anisotropyLevel, 1, 16)
                                                                          : ownLevel;
    // Without the extension GL does not know this parameter and would raise an error.
    if (hasAnisotropy)
        texture.setParameter(GL_TEXTURE_MAX_ANISOTROPY_EXT, level);
}

} // namespace lw
