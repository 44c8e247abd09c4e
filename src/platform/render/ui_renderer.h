#pragma once

#include "engine/device/screen.h"
#include "engine/ui/draw_list.h"

#include <functional>
#include <map>

namespace lw {

// Draws the interface over whatever the bound framebuffer holds. It needs the same GL context all its life.
class UiRenderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };
    // The GL name of the texture that a camera has rendered to; 0 when it has none.
    using CameraTextures = std::function<unsigned(const Camera&)>;

    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    // Leaves blending, culling and the depth and scissor tests switched off.
    Statistics draw(Viewport viewport, const CameraTextures& cameraTextures);

private:
    void upload(const UiDrawList& list);
    [[nodiscard]] bool bindTexture(const UiDrawList::Batch& batch, const CameraTextures& cameraTextures);
    [[nodiscard]] unsigned textureOf(const PicturePtr& picture);
    void dropUnusedPictures();

    unsigned program = 0;
    int targetSizeUniform = 0;
    int sourceUniform = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned atlasTexture = 0;
    std::uint32_t atlasVersion = 0;
    std::map<std::weak_ptr<const Picture>, unsigned, std::owner_less<>> pictures;
};

} // namespace lw
