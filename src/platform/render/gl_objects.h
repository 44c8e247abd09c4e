#pragma once

#include "engine/core/math.h"
#include "engine/device/screen.h"
#include "platform/render/scene_renderer.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string_view>
#include <vector>

// Owners of OpenGL's objects.
namespace lw::Gl {

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
};

// The sources are given without their version line. Throws std::runtime_error when they do not build.
class Program : Owner {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program();

    void use() const { glUseProgram(name); }
    // These act on the program in use.
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Vec2 value) const;
    void set(const char* uniform, Vec3 value) const;
    void set(const char* uniform, Vec4 value) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    GLuint name;
};

// Filtered linearly and clamped at its edges, until told otherwise. A new one is left bound to unit 0.
class Texture : Owner {
public:
    Texture(Resolution size, GLenum format, bool mipmapped = false);
    ~Texture();

    void bind(int unit = 0) const;
    // Fills it, and its mipmaps, from rows of GL_RED or GL_RGBA bytes.
    void upload(GLenum layout, const void* pixels) const;
    void setParameter(GLenum parameter, GLint value) const;
    [[nodiscard]] GLuint id() const { return name; }

private:
    GLuint name = 0;
    Resolution size;
    bool mipmapped;
};

// A texture that can be drawn into.
class Target : Owner {
public:
    enum class Kind { Color, ColorAndDepth, Shadow };

    Target(Resolution size, Kind kind, int samples = 0);
    ~Target();

    // Also sets the viewport to all of it.
    void bind() const;
    // Brings the texture up to date with what was drawn multisampled.
    void resolve() const;
    [[nodiscard]] const Texture& texture() const { return image; }
    [[nodiscard]] GLuint framebuffer() const { return drawn; }
    [[nodiscard]] Resolution size() const { return extent; }
    [[nodiscard]] int samples() const { return sampleCount; }

private:
    void attachBuffer(GLenum attachment, GLenum format);

    Resolution extent;
    int sampleCount;
    Texture image;
    GLuint drawn = 0;
    GLuint resolved = 0;
    std::vector<GLuint> buffers;
};

// Makes the slot hold a target of that size, keeping the one that it has if that fits.
Target& fitTarget(std::unique_ptr<Target>& slot, Resolution size, Target::Kind kind, int samples = 0);

// Triangles that are sent anew for every pass.
class Stream : Owner {
public:
    // A vertex's fields in order: so many floats, or a PackedColor, which a shader reads as a vec4 or, with
    // COLOR_BITS, as the uint of its bytes from red up.
    static constexpr int COLOR = -4;
    static constexpr int COLOR_BITS = -5;
    Stream(std::initializer_list<int> fields);
    ~Stream();

    template <class Vertex>
    void upload(const std::vector<Vertex>& vertices) {
        upload(vertices.data(), vertices.size() * sizeof(Vertex));
    }
    void draw(std::size_t firstVertex, std::size_t vertexCount, FrameCost& cost) const;
    template <class Vertex>
    void draw(const std::vector<Vertex>& vertices, FrameCost& cost) {
        upload(vertices);
        draw(0, vertices.size(), cost);
    }
    // Triangles of three indices each, which share the vertices: each is shaded once, not once a triangle.
    template <class Vertex>
    void draw(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, FrameCost& cost) {
        upload(vertices, indices);
        drawIndexed(0, indices.size(), cost);
    }
    // The same in parts: the triangles of some of the indices last uploaded.
    template <class Vertex>
    void upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
        upload(vertices);
        uploadIndices(indices);
    }
    void drawIndexed(std::size_t firstIndex, std::size_t indexCount, FrameCost& cost) const;

private:
    void upload(const void* bytes, std::size_t size);
    void uploadIndices(const std::vector<std::uint32_t>& indices);

    GLuint layout = 0;
    GLuint buffer = 0;
    GLuint indexBuffer = 0;
};

// A vertex shader for one triangle that covers the viewport at the far plane; `point` runs from -1 to 1 across it.
inline constexpr std::string_view COVERING_TRIANGLE = R"(
out vec2 point;
void main() {
    point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(point, 1, 1);
})";
void drawCoveringTriangle(FrameCost& cost);

// Every blended colour here is premultiplied, so that an alpha of 0 adds.
void setBlending(bool on);

[[nodiscard]] bool hasExtension(std::string_view name);
[[nodiscard]] bool isSoftwareRenderer();

} // namespace lw::Gl
