#include "platform/render/graphics.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/render/shaders.h"

namespace harvelle {
namespace {

/// A linked program and where its uniforms are.
struct Program {
    GLuint id;
    GLint projection, pixelToStencil, tints, stencilHides, clipCentreAndCore, clipRadius;
};

Program Compile(unsigned features) {
    std::string prologue = "#version 300 es\n";
    for (size_t bit = 0; bit < shaders::FEATURE_MACROS.size(); ++bit) {
        if (features >> bit & 1) prologue += fmt::format("#define {}\n", shaders::FEATURE_MACROS[bit]);
    }
    const GLuint id = glCreateProgram();
    for (const auto& [kind, body] :
         {std::pair{GL_VERTEX_SHADER, shaders::VERTEX}, {GL_FRAGMENT_SHADER, shaders::FRAGMENT}}) {
        const GLuint shader = glCreateShader(kind);
        const std::string source = prologue + std::string(body);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> message{};
        glGetProgramInfoLog(id, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("this OpenGL cannot run the app's shaders: {}", message.data()));
    }
    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    glUseProgram(id);
    glUniform1i(at("uTintMask"), 1);
    glUniform1i(at("uStencil"), 2);
    return {id,
            at("uProjection"),
            at("uPixelToStencil"),
            at("uTintsLessWhite"),
            at("uStencilHides"),
            at("uClipCentreAndCore"),
            at("uClipRadius")};
}

unsigned FeaturesOf(const DrawList::Batch& batch) {
    unsigned features = 0;
    if (batch.paint.texture) features |= shaders::TEXTURE;
    if (batch.paint.tintMask) features |= shaders::TINT_MASK;
    if (batch.paint.stencil) features |= shaders::STENCIL;
    if (batch.clip.radius > 0) features |= shaders::ROUND_CLIP;
    return features;
}

/// In the order of their texture units.
std::array<Texture*, 3> TexturesOf(const Paint& paint) {
    return {paint.texture.get(), paint.tintMask.get(), paint.stencil.get()};
}

void SetUniforms(const Program& program, const DrawList::Batch& batch) {
    const Paint& paint = batch.paint;
    if (paint.tintMask) {
        std::array<float, 9> columns{};
        auto* value = columns.begin();
        for (const Color& tint : paint.tints) {
            for (const float channel : {tint.r, tint.g, tint.b}) *value++ = channel - 1;
        }
        glUniformMatrix3fv(program.tints, 1, GL_FALSE, columns.data());
    }
    if (paint.stencil) {
        const std::array<Vec2, 3> columns{paint.pixelToStencil.xAxis, paint.pixelToStencil.yAxis,
                                          paint.pixelToStencil.origin};
        glUniformMatrix3x2fv(program.pixelToStencil, 1, GL_FALSE, &columns[0].x);
        glUniform1f(program.stencilHides, paint.stencilHides ? 1 : 0);
    }
    if (batch.clip.radius > 0) {
        const Vec2 centre = batch.clip.rounded.Centre();
        const Vec2 half = batch.clip.rounded.Size() / 2.f;
        const float radius = std::min({batch.clip.radius, half.x, half.y});
        glUniform4f(program.clipCentreAndCore, centre.x, centre.y, half.x - radius, half.y - radius);
        glUniform1f(program.clipRadius, radius);
    }
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's convention
}

}  // namespace

/// The context and what lives as long as it. Destroying a context frees all of its objects.
class Graphics::Device {
public:
    explicit Device(std::unique_ptr<GlContext> context) : mContext(std::move(context)) {
        MakeCurrent();
        GLuint layout = 0;
        glGenVertexArrays(1, &layout);
        glBindVertexArray(layout);
        std::array<GLuint, 2> buffers{};
        glGenBuffers(2, buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
        for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        ProgramFor(shaders::TEXTURE);
    }

    void MakeCurrent() { mContext->MakeCurrent(); }
    std::weak_ptr<GlContext> Context() const { return mContext; }

    const Program& ProgramFor(unsigned features) {
        auto program = mPrograms.find(features);
        if (program == mPrograms.end()) program = mPrograms.emplace(features, Compile(features)).first;
        return program->second;
    }

private:
    std::shared_ptr<GlContext> mContext;  // textures that outlive it must be able to tell
    std::map<unsigned, Program> mPrograms;
};

struct Texture::Gpu {
    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu() {
        if (const auto alive = context.lock()) {
            alive->MakeCurrent();
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteTextures(1, &texture);
        }
    }

    void BindAsTarget() {
        const bool first = framebuffer == 0;
        if (first) glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (first) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }

    std::weak_ptr<GlContext> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

Graphics::Graphics(std::unique_ptr<GlContext> context) : mDevice(std::make_unique<Device>(std::move(context))) {}

Graphics::~Graphics() = default;

void Graphics::Draw(const DrawList& list, RenderTexture& target) {
    const std::uint64_t digest = list.Digest();
    if (std::exchange(target.mDrawnDigest, digest) == digest) return;
    Render(list, &target);
    target.Touch();
}

void Graphics::DrawToWindow(const DrawList& list) {
    Render(list, nullptr);
}

Bitmap Graphics::ReadBack(Texture& texture, Bitmap spare) {
    mDevice->MakeCurrent();
    Realise(texture).BindAsTarget();
    Bitmap bitmap = spare.Size() == texture.Size() ? std::move(spare) : Bitmap(texture.Size());
    glReadPixels(0, 0, texture.Size().x, texture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void Graphics::Finish() {
    mDevice->MakeCurrent();
    glFinish();
}

void Graphics::Render(const DrawList& list, Texture* target) {
    mDevice->MakeCurrent();
    Upload(list);
    if (target) {
        Realise(*target).BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Vec2i size = list.Size();
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    const Color background = Color::From(list.Background().Premultiplied());
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    // A texture's first row is its top, and a window's is its bottom.
    const float down = target ? 1 : -1;
    const Program* current = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Program& program = mDevice->ProgramFor(FeaturesOf(batch));
        if (std::exchange(current, &program) != &program) {
            glUseProgram(program.id);
            glUniform4f(program.projection, 2.f / static_cast<float>(size.x), 2 * down / static_cast<float>(size.y), -1,
                        -down);
        }
        SetUniforms(program, batch);
        GLenum unit = GL_TEXTURE0;
        for (const Texture* texture : TexturesOf(batch.paint)) {
            glActiveTexture(unit++);
            if (texture) glBindTexture(GL_TEXTURE_2D, texture->mGpu->texture);
        }
        const Vec2i from = glm::round(batch.clip.bounds.min);
        const Vec2i to = glm::round(batch.clip.bounds.max);
        glScissor(from.x, target ? from.y : size.y - to.y, to.x - from.x, to.y - from.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glFlush();
}

void Graphics::Upload(const DrawList& list) {
    // Large pictures are decoded side by side: a new scene brings several at once.
    constexpr int WORTH_A_THREAD = 160 * 160;
    std::vector<std::pair<Texture*, std::future<Bitmap>>> arrivals;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (Texture* texture : TexturesOf(batch.paint)) {
            if (!texture || !texture->mPending || texture->mSize.x * texture->mSize.y < WORTH_A_THREAD) continue;
            arrivals.emplace_back(texture, std::async(std::launch::async, std::exchange(texture->mPending, {})));
        }
    }
    for (auto& [texture, pixels] : arrivals) texture->mPending = [&pixels = pixels] { return pixels.get(); };
    // Small ones first, while the large ones are on their way.
    for (const bool large : {false, true}) {
        for (const DrawList::Batch& batch : list.Batches()) {
            for (Texture* texture : TexturesOf(batch.paint)) {
                if (texture && large == (texture->mSize.x * texture->mSize.y >= WORTH_A_THREAD)) Realise(*texture);
            }
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
}

Texture::Gpu& Graphics::Realise(Texture& texture) {
    if (texture.mGpu && !texture.mPending) return *texture.mGpu;
    Bitmap pixels = texture.mPending ? std::exchange(texture.mPending, {})() : Bitmap();
    if (pixels.Size() != texture.mSize) pixels = Bitmap(texture.mSize);

    texture.mGpu = std::make_shared<Texture::Gpu>();
    texture.mGpu->context = mDevice->Context();
    glGenTextures(1, &texture.mGpu->texture);
    glBindTexture(GL_TEXTURE_2D, texture.mGpu->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.mSize.x, texture.mSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return *texture.mGpu;
}

}  // namespace harvelle
