/*
 * Draws the interface's list of batches over a viewport, with one shader program and one vertex
 * array. Each draw uploads the vertices and indices afresh, then gives each batch its texture and
 * clip rectangle. A texture comes from the glyph atlas, a picture or a camera, and the source
 * uniform tells the shaders how to read it. Picture textures are made on first use and deleted at
 * the end of a draw once their picture is gone.
 */
#include "platform/render/ui_renderer.h"

#include "engine/core/picture.h"
#include "engine/ui/ui.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace lw {
namespace {

// What the bound texture is; the shaders use the same numbers.
enum Source { AtlasSource, PictureSource, CameraSource };

// Positions are in pixels from the top left, while clip space has y upwards. On a target of 800 by
// 600, the point (400, 150) becomes (0, 0.5). The source uniform has the same precision in both
// shaders, or they would not link.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
uniform mediump int source;
out vec2 texel;
out vec4 tint;
void main() {
    // A camera's texture has its first row at the bottom.
    texel = source == 2 ? vec2(uv.x, 1.0 - uv.y) : uv;
    tint = color;
    gl_Position = vec4((position / targetSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// The atlas has one channel, which becomes the alpha of white, so the tint colours the glyph. A
// camera's own alpha is ignored.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform mediump int source;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    vec4 value = texture(image, texel);
    result = tint * (source == 0 ? vec4(1.0, 1.0, 1.0, value.r) : source == 1 ? value : vec4(value.rgb, 1.0));
})";

// A shader that fails to compile makes the link fail too, so one check at the end covers both and
// throws.
GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(static_cast<GLenum>(kind));
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("cannot build the interface's shaders: ") + reason);
    }
    return program;
}

// It is left bound.
GLuint newTexture(GLint minification) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete,
    // so each caller must name a filter that fits its levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void describeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalised, so colour bytes of 0 to 255 reach the shader as 0 to
    // 1.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(UiDrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

UiRenderer::UiRenderer()
    : program(linkProgram()), targetSizeUniform(glGetUniformLocation(program, "targetSize")),
      sourceUniform(glGetUniformLocation(program, "source")), atlasTexture(newTexture(GL_LINEAR)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    describeAttribute(0, 2, GL_FLOAT, offsetof(UiDrawList::Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(UiDrawList::Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(UiDrawList::Vertex, color));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    for (const auto& [picture, texture] : pictures)
        glDeleteTextures(1, &texture);
    glDeleteTextures(1, &atlasTexture);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

UiRenderer::Statistics UiRenderer::draw(Viewport viewport, const CameraTextures& cameraTextures) {
    const UiDrawList& list = Ui::draw(viewport.height);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(targetSizeUniform, static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    upload(list);

    Statistics statistics;
    for (const UiDrawList::Batch& batch : list.batches) {
        // A texture of 0 means that there is nothing to show, and the batch is neither drawn nor
        // counted.
        if (!bindTexture(batch, cameraTextures))
            continue;
        const glm::ivec2 corner(batch.clip.min.x, batch.clip.max.y);
        const glm::ivec2 size(batch.clip.size());
        // GL measures the scissor from the bottom left. In a viewport 600 high at y = 0, a clip
        // from 100 to 250 starts at 600 - 250 = 350.
        glScissor(viewport.x + corner.x, viewport.y + viewport.height - corner.y, size.x, size.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(batch.indexCount / 3);
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    dropUnusedPictures();
    return statistics;
}

// The vertex array must be bound already, as the index data goes to the element buffer that it
// holds.
void UiRenderer::upload(const UiDrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(list.vertices))), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(list.indices))), list.indices.data(),
                 GL_STREAM_DRAW);
    const GlyphAtlas& atlas = *list.atlas;
    // The exchange stores the new version and returns the old, so the whole atlas is sent again
    // just when the two differ.
    if (std::exchange(atlasVersion, atlas.version()) != atlas.version()) {
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.side(), atlas.side(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
    }
}

bool UiRenderer::bindTexture(const UiDrawList::Batch& batch, const CameraTextures& cameraTextures) {
    const Source source = batch.picture ? PictureSource : batch.camera ? CameraSource : AtlasSource;
    const GLuint texture = batch.picture  ? textureOf(batch.picture)
                           : batch.camera ? cameraTextures(*batch.camera)
                                          : atlasTexture;
    glUniform1i(sourceUniform, source);
    glBindTexture(GL_TEXTURE_2D, texture);
    return texture != 0;
}

unsigned UiRenderer::textureOf(const PicturePtr& picture) {
    // A picture not seen before gets an entry of 0, which GL never gives out as a texture's name,
    // so 0 marks one still to be made.
    unsigned& texture = pictures[picture];
    if (texture == 0) {
        texture = newTexture(GL_LINEAR_MIPMAP_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture->bytes().data());
        // The minification filter reads the smaller levels, which can be made once the first has
        // been filled.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

// The keys do not keep their pictures alive, so an expired one shows that its texture can go.
void UiRenderer::dropUnusedPictures() {
    std::erase_if(pictures, [](const auto& entry) {
        const bool isGone = entry.first.expired();
        if (isGone)
            glDeleteTextures(1, &entry.second);
        return isGone;
    });
}

} // namespace lw
