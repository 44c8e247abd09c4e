#pragma once

#include "engine/fwd.h"
#include "platform/render/gl_objects.h"

#include <map>

namespace lw {

// The textures of things in the world, premultiplied, uploaded when first asked for and filtered as the quality says.
class WorldTextures {
public:
    [[nodiscard]] const Gl::Texture& of(const PicturePtr& picture);
    // The atlas of the 3D texts, with every glyph that has been laid out so far.
    [[nodiscard]] const Gl::Texture& glyphs();
    void forgetUnused();

private:
    void setAnisotropy(const Gl::Texture& texture, int ownLevel) const;

    bool hasAnisotropy = Gl::hasExtension("GL_EXT_texture_filter_anisotropic");
    std::map<std::weak_ptr<const Picture>, Gl::Texture, std::owner_less<>> pictures;
    std::unique_ptr<Gl::Texture> atlas;
    std::uint32_t atlasVersion = 0;
};

} // namespace lw
