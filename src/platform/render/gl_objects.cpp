/*
 * Wraps OpenGL ES programs, textures, render targets and vertex streams in objects that delete
 * their GL names when destroyed. Much of it works through GL's global bindings and leaves them
 * changed, so a caller binds its target and program before drawing. A Target is drawn into through
 * its texture or, when multisampled, through a renderbuffer that resolve() copies into the
 * texture. A Stream records its vertex layout once, takes fresh vertices with each upload, and
 * adds its draws to a FrameCost.
 */
#include "platform/render/gl_objects.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <bit>
#include <stdexcept>

namespace lw::Gl {
namespace {

// The version line has to come first in the source, so the defines follow it. Precisions are
// spelled out because GLSL ES gives fragment shaders no default for floats, nor any shader one for
// shadow samplers.
void attachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                           "precision highp sampler2DShadow;\n{}\n{}",
                                           defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached, so it can still be queried below,
    // and goes when the program is deleted.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
    }
}

// glGetString gives null on an error, from which a string_view must not be made; the text is then
// empty.
std::string_view describe(GLenum what) {
    const auto* text = reinterpret_cast<const char*>(glGetString(what));
    return text ? text : "";
}

GLuint bindNewFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    return name;
}

} // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name(glCreateProgram()) {
    attachShader(name, GL_VERTEX_SHADER, defines, vertex);
    attachShader(name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(name);

    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
    }
}

Program::~Program() {
    glDeleteProgram(name);
}

// The location is looked up in this program, but GL writes to the one in use, so use() has to come
// first. A name that the program lacks gives location -1, which GL ignores.
void Program::set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

// GL_FALSE means no transposing: glm stores matrices by columns, as GL expects.
void Program::set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Texture::Texture(Resolution size, GLenum format, bool mipmapped) : size(size), mipmapped(mipmapped) {
    glGenTextures(1, &name);
    bind();
    // One level for each halving down to a single pixel: 300 by 200 has bit_width(300) = 9 levels.
    const int levels = mipmapped ? int(std::bit_width(unsigned(std::max(size.width, size.height)))) : 1;
    // This storage is immutable, so another size or format takes a new Texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.width, size.height);
    setParameter(GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    setParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    setParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &name);
}

// Unit 0 is made active again, so that calls which work on the active unit don't depend on the
// last unit bound here.
void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    glActiveTexture(GL_TEXTURE0);
}

void Texture::upload(GLenum layout, const void* pixels) const {
    bind();
    // GL otherwise takes rows to be padded to 4 bytes, and would step 8 bytes for a GL_RED row of
    // 5 pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, layout, GL_UNSIGNED_BYTE, pixels);
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::setParameter(GLenum parameter, GLint value) const {
    bind();
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

Target::Target(Resolution size, Kind kind, int samples)
    : extent(size), sampleCount(samples), image(size, kind == Kind::Shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8) {
    drawn = bindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, kind == Kind::Shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, image.id(), 0);
    // The framebuffer around the texture becomes the one resolved into, and a second one, with a
    // multisampled colour buffer, is drawn into instead.
    if (samples > 0) {
        resolved = drawn;
        drawn = bindNewFramebuffer();
        attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    // Attaches to whichever framebuffer is bound, so it has to follow the swap above for the depth
    // to land in the one drawn into.
    if (kind == Kind::ColorAndDepth)
        attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    // Makes a shadow sampler return the result of a depth comparison instead of the depth.
    if (kind == Kind::Shadow)
        image.setParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// Without multisampling `resolved` is still 0, a name that GL skips when deleting.
Target::~Target() {
    glDeleteFramebuffers(1, &drawn);
    glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(GLsizei(buffers.size()), buffers.data());
}

// Colour and depth both pass through the same limit, since the attachments of a framebuffer must
// agree in their samples. A count of 0 gives an ordinary buffer.
void Target::attachBuffer(GLenum attachment, GLenum format) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    GLuint& buffer = buffers.emplace_back();
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(sampleCount, mostSamples), format, extent.width,
                                     extent.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, extent.width, extent.height);
}

// Does nothing for a target without samples, whose texture was drawn into directly. Otherwise it
// leaves the texture's framebuffer bound for drawing, so bind the next target afterwards.
void Target::resolve() const {
    if (!resolved)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, extent.width, extent.height, 0, 0, extent.width, extent.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Target& fitTarget(std::unique_ptr<Target>& slot, Resolution size, Target::Kind kind, int samples) {
    // The samples compared are those asked for, not those the hardware allowed; otherwise a
    // limited device would rebuild the target on every call. The kind is not compared, so a slot
    // has to keep to one. Replacing a target ends references to the old one.
    if (!slot || slot->size() != size || slot->samples() != samples)
        slot = std::make_unique<Target>(size, kind, samples);
    return *slot;
}

// Fields are packed without gaps, and the vertex type has to match. For {2, 3, 3, 2, 4} the
// offsets are 0, 8, 20, 32 and 40, and the stride is 56 bytes. Attribute locations count up from 0
// in the same order.
Stream::Stream(std::initializer_list<int> fields) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);

    const auto bytesOf = [](int field) { return field == COLOR || field == COLOR_BITS ? 4 : 4 * field; };
    int stride = 0;
    for (const int field : fields)
        stride += bytesOf(field);
    GLuint index = 0;
    std::uintptr_t offset = 0;
    for (const int field : fields) {
        const auto* start = reinterpret_cast<const void*>(offset);
        glEnableVertexAttribArray(index);
        // The integer call hands the shader the raw bits, while COLOR's bytes are scaled to 0..1.
        if (field == COLOR_BITS)
            glVertexAttribIPointer(index++, 1, GL_UNSIGNED_INT, stride, start);
        else if (field == COLOR)
            glVertexAttribPointer(index++, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, start);
        else
            glVertexAttribPointer(index++, field, GL_FLOAT, GL_FALSE, stride, start);
        offset += bytesOf(field);
    }
    // Unbound so that a later index buffer binding can't change this layout.
    glBindVertexArray(0);
}

Stream::~Stream() {
    glDeleteBuffers(1, &buffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &layout);
}

// Replaces the whole contents, so the ranges given to draw() refer to the latest upload. Fresh
// storage also spares the driver from waiting for draws that still read the old.
void Stream::upload(const void* bytes, std::size_t size) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size), bytes, GL_STREAM_DRAW);
}

void Stream::draw(std::size_t firstVertex, std::size_t vertexCount, FrameCost& cost) const {
    if (vertexCount == 0)
        return;
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, GLint(firstVertex), GLsizei(vertexCount));
    ++cost.drawCalls;
    cost.triangles += int(vertexCount / 3);
}

// The index buffer's binding is part of the vertex array's state. The layout must therefore be
// bound first, and the buffer needs binding to it just once.
void Stream::uploadIndices(const std::vector<std::uint32_t>& indices) {
    glBindVertexArray(layout);
    if (!indexBuffer) {
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

void Stream::drawIndexed(std::size_t firstIndex, std::size_t indexCount, FrameCost& cost) const {
    if (indexCount == 0)
        return;
    glBindVertexArray(layout);
    // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++cost.drawCalls;
    cost.triangles += int(indexCount / 3);
}

// The vertex shader makes its corners from gl_VertexID: (-1, -1), (3, -1) and (-1, 3), whose
// triangle contains the whole viewport. No stream's layout is needed, so none stays bound.
void drawCoveringTriangle(FrameCost& cost) {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++cost.drawCalls;
    ++cost.triangles;
}

// The equation and factors are set even when blending goes off, which undoes changes such as those
// GroundLightPass makes.
void setBlending(bool on) {
    (on ? glEnable : glDisable)(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool hasExtension(std::string_view name) {
    return describe(GL_EXTENSIONS).find(name) != std::string_view::npos;
}

// These are Mesa's renderers that run on the processor. The start is compared, as details can
// follow the name.
bool isSoftwareRenderer() {
    const std::string_view renderer = describe(GL_RENDERER);
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

} // namespace lw::Gl
