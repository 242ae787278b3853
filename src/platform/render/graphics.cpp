/*
 * Turns draw lists into OpenGL ES 3 calls and reads pictures back. Draw() and DrawToWindow() both
 * lead to Render(): there Upload() puts textures on the GPU through Realise(), Trim() copies the
 * geometry and cuts blank parts out of large quads, and each batch is then drawn with a program
 * compiled for its features. These steps pass vertices, indices and batch ranges on through the
 * Device, so their order matters. ReadBack() fetches pixels on the spot, while ReadBackLater()
 * leaves that to a Reader, which has its own thread and a context sharing the device's textures.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/render/shaders.h"

namespace harvelle {
namespace {

/// A linked program and where its uniforms are.
struct Program {
    GLuint id;
    GLint projection, pixelToStencil, tints, stencilHides, clipCentreAndCore, clipRadius;
};

// Builds the variant of the shaders for a set of feature bits. Bit n of `features` defines the
// macro at place n of FEATURE_MACROS, so 5 defines the first and the third.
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
    // Gives -1 for a uniform that this variant does not have, and OpenGL ignores values set at -1.
    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    // Samplers are set on the program in use. The units match the places in TexturesOf(); the
    // texture itself keeps unit 0, the default.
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
            // Stored less white: a tint of (1, 0.5, 0) becomes the column (0, -0.5, -1).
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
        // No corner is wider than half the shorter side: a clip of 100 by 20 with radius 30 gets
        // radius 10 and a core that reaches 40 by 0 from the centre.
        const float radius = std::min({batch.clip.radius, half.x, half.y});
        glUniform4f(program.clipCentreAndCore, centre.x, centre.y, half.x - radius, half.y - radius);
        glUniform1f(program.clipRadius, radius);
    }
}

/// Which square cells of a texture are wholly transparent, as far as filtering reaches, so that triangles need not
/// cover them: software OpenGL pays for every pixel that it shades, and most props are mainly empty.
struct BlankCells {
    static constexpr int MOST_A_SIDE = 16, LEAST_SIDE = 16;

    BlankCells() = default;
    explicit BlankCells(const Bitmap& pixels) {
        const Vec2i size = pixels.Size();
        if (std::min(size.x, size.y) < 4 * LEAST_SIDE) return;
        // Rounded up, so that the longer side has at most 16 cells: 1000 by 500 texels give cells
        // of 63 and a grid of 16 by 8.
        side = std::max(LEAST_SIDE, (std::max(size.x, size.y) + MOST_A_SIDE - 1) / MOST_A_SIDE);
        cells = (size + side - 1) / side;
        // A texel reaches the cells of its neighbours too, since filtering mixes it into them.
        std::vector<std::uint8_t> inkedRows(Index(0, size.y, cells.x));
        for (int y = 0; y < size.y; ++y) {
            std::uint8_t* row = &inkedRows[Index(0, y, cells.x)];
            for (int x = 0; x < size.x; ++x) {
                if (pixels.At(x, y).a == 0) continue;
                // Marks at most two cells, as a cell is far wider than the three texels in reach.
                row[std::max(x - 1, 0) / side] = row[std::min(x + 1, size.x - 1) / side] = 1;
            }
        }
        // The second pass spreads the marks up and down by one row. Cells start out blank and are
        // cleared by the first inked row that reaches them.
        blank.assign(Index(0, cells.y, cells.x), 1);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                if (!inkedRows[Index(x, y, cells.x)]) continue;
                for (const int neighbour : {std::max(y - 1, 0), y, std::min(y + 1, size.y - 1)})
                    blank[Index(x, neighbour / side, cells.x)] = 0;
            }
        }
        // With no blank cell left the grid is of no use; emptied, it makes Any() false and quads
        // are copied as they are.
        if (std::ranges::find(blank, 1) == blank.end()) *this = {};
    }

    bool Any() const { return !blank.empty(); }
    bool IsBlank(int x, int y) const { return blank[Index(x, y, cells.x)] != 0; }

    static size_t Index(int x, int y, int width) {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }

    int side = 0;
    Vec2i cells{0};
    std::vector<std::uint8_t> blank;
};

/// Whether the six indices are those of `DrawList::AddQuad`: a parallelogram showing a rectangle of the
/// texture upright, in one colour.
bool IsQuad(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const std::uint32_t a = indices[0];
    if (indices[1] != a + 1 || indices[2] != a + 2 || indices[3] != a || indices[4] != a + 2 || indices[5] != a + 3)
        return false;
    // Corners run clockwise from the top left, as AddQuad() lays them. A rectangle without width
    // or height in the texture is refused, because AddTrimmed() divides by both.
    const Vertex* c = &vertices[a];
    return c[1].uv.y == c[0].uv.y && c[2].uv.x == c[1].uv.x && c[3].uv.x == c[0].uv.x && c[3].uv.y == c[2].uv.y &&
           c[0].uv.x != c[1].uv.x && c[0].uv.y != c[3].uv.y && c[1].color == c[0].color && c[2].color == c[0].color &&
           c[3].color == c[0].color;
}

/// The texture coordinates from `from` to `to` at which a column or row of cells begins or ends, both ends included.
std::vector<float> CellLines(float from, float to, int texels, int side) {
    std::vector<float> lines{from};
    const float low = std::min(from, to) * static_cast<float>(texels),
                high = std::max(from, to) * static_cast<float>(texels);
    std::vector<float> inner;
    // Starts at the first cell border beyond `low`: for 0.1 to 0.9 of 256 texels and cells of 16,
    // `low` is 25.6 and the borders run from 32 to 224.
    for (int line = (static_cast<int>(low) / side + 1) * side; static_cast<float>(line) < high; line += side) {
        if (static_cast<float>(line) > low) inner.push_back(static_cast<float>(line) / static_cast<float>(texels));
    }
    if (to < from) std::ranges::reverse(inner);
    lines.insert(lines.end(), inner.begin(), inner.end());
    lines.push_back(to);
    return lines;
}

/// Adds the quad at `corners` as a lattice that leaves its blank cells out. Returns false, adding nothing, when none
/// is blank.
bool AddTrimmed(const Vertex* corners, const BlankCells& cells, Vec2i texels, std::vector<Vertex>& vertices,
                std::vector<std::uint32_t>& indices) {
    // A small picture costs more in triangles than its empty pixels do.
    constexpr float LEAST_PIXELS = 256 * 256;
    const Vec2 across = corners[1].position - corners[0].position, down = corners[3].position - corners[0].position;
    // The cross product of two sides is the quad's area in pixels, also when it is turned or
    // skewed.
    if (std::abs(across.x * down.y - across.y * down.x) < LEAST_PIXELS) return false;
    const std::vector<float> us = CellLines(corners[0].uv.x, corners[1].uv.x, texels.x, cells.side);
    const std::vector<float> vs = CellLines(corners[0].uv.y, corners[3].uv.y, texels.y, cells.side);
    const auto cellOf = [&](float a, float b, int texelCount, int cellCount) {
        // The middle of the span decides, so a slightly rounded border can't pick the neighbour:
        // 0.125 to 0.1875 of 256 texels has its middle at 40, in cell 2 of side 16. The clamp
        // takes in coordinates outside the texture.
        return std::clamp(static_cast<int>((a + b) / 2 * static_cast<float>(texelCount)) / cells.side, 0,
                          cellCount - 1);
    };
    // One flag for each lattice cell, row by row. The quad is cut only if at least a quarter of
    // them are blank, such as 64 of 256.
    std::vector<std::uint8_t> shown((us.size() - 1) * (vs.size() - 1));
    for (size_t j = 0; j + 1 < vs.size(); ++j) {
        const int row = cellOf(vs[j], vs[j + 1], texels.y, cells.cells.y);
        for (size_t i = 0; i + 1 < us.size(); ++i) {
            const int column = cellOf(us[i], us[i + 1], texels.x, cells.cells.x);
            shown[j * (us.size() - 1) + i] = !cells.IsBlank(column, row);
        }
    }
    // Each triangle has its cost too, so a picture that is nearly full is drawn whole.
    if (static_cast<size_t>(std::ranges::count(shown, 0)) * 4 < shown.size()) return false;

    // The corners come out exactly as they were, and cells share the lattice's points, so no pixel is lost or
    // drawn twice between them.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec2 p0 = corners[0].position, p1 = corners[1].position, p2 = corners[2].position, p3 = corners[3].position;
    for (const float v : vs) {
        // Exactly 0 at the first line and 1 at the last, so the outer points land on the quad's
        // own corners.
        const float t = (v - vs.front()) / (vs.back() - vs.front());
        for (const float u : us) {
            const float s = (u - us.front()) / (us.back() - us.front());
            const Vec2 position = (p0 * (1 - s) + p1 * s) * (1 - t) + (p3 * (1 - s) + p2 * s) * t;
            vertices.push_back({position, {u, v}, corners[0].color});
        }
    }
    const auto width = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < width; ++i) {
            if (!shown[j * (width - 1) + i]) continue;
            // With `first` 100, a width of 4, row 1 and column 2 the corners are 106, 107, 111 and
            // 110, in the same order as a quad's.
            const std::uint32_t a = first + j * width + i, b = a + 1, c = a + width + 1, d = a + width;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    return true;
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's convention
}

}  // namespace

/// The context and what lives as long as it. Destroying a context frees all of its objects.
class Graphics::Device {
public:
    // The vertex array and both buffers stay bound for the device's life, which is why Upload()
    // fills them without binding. The array must be bound first, as it records the attributes and
    // the index buffer.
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
        // Throws already during construction if the plain textured variant can't be built; other
        // variants are compiled at first use.
        ProgramFor(shaders::TEXTURE);
    }

    void MakeCurrent() { mContext->MakeCurrent(); }
    std::unique_ptr<GlContext> Share() { return mContext->Share(); }
    std::weak_ptr<GlContext> Context() const { return mContext; }

    // The reference stays valid as more programs are added, because a map doesn't move its
    // elements; Render() compares their addresses to tell programs apart.
    const Program& ProgramFor(unsigned features) {
        auto program = mPrograms.find(features);
        if (program == mPrograms.end()) program = mPrograms.emplace(features, Compile(features)).first;
        return program->second;
    }

    /// The geometry that was last uploaded, and where each batch of its list is in it.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // First index and index count, in step with the list's batches; Trim() writes them and
    // Render() reads them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> batches;

private:
    std::shared_ptr<GlContext> mContext;  // textures that outlive it must be able to tell
    std::map<unsigned, Program> mPrograms;
};

struct Texture::Gpu {
    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu() {
        // Once the context is gone its objects are too, and there is nothing to delete. Otherwise
        // it must be made current first, because the names mean something only there.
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
    BlankCells blank;
};

/// Reads textures back with a context of its own, on a thread of its own, each once the picture in it is complete.
class Graphics::Reader {
public:
    explicit Reader(std::unique_ptr<GlContext> context) : mContext(std::move(context)) {
        mThread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    /// `ready` is deleted once it has been waited for.
    std::future<Bitmap> Read(GLuint texture, GLsync ready, Bitmap pixels) {
        Job job{texture, ready, std::move(pixels), {}};
        std::future<Bitmap> result = job.result.get_future();
        const std::scoped_lock lock(mMutex);
        mJobs.push_back(std::move(job));
        mChanged.notify_all();
        return result;
    }

private:
    struct Job {
        GLuint texture;
        GLsync ready;
        Bitmap pixels;
        std::promise<Bitmap> result;
    };

    void Work(const std::stop_token& stop) {
        mContext->MakeCurrent();
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        std::unique_lock lock(mMutex);
        // What was asked for is still read when it stops, so that nobody waits for ever.
        while (mChanged.wait(lock, stop, [this] { return !mJobs.empty(); }) || !mJobs.empty()) {
            Job job = std::move(mJobs.front());
            mJobs.pop_front();
            // Released while the GPU is waited for, so that Read() can queue more in the meantime.
            lock.unlock();
            // Even the longest timeout may be cut short by the implementation, so an expiry just
            // waits again.
            while (glClientWaitSync(job.ready, 0, std::numeric_limits<GLuint64>::max()) == GL_TIMEOUT_EXPIRED) {
            }
            glDeleteSync(job.ready);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, job.texture, 0);
            const Vec2i size = job.pixels.Size();
            glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, job.pixels.Pixels().data());
            // Detached, so the framebuffer doesn't keep a texture alive that is deleted
            // afterwards.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            job.result.set_value(std::move(job.pixels));
            lock.lock();
        }
        glDeleteFramebuffers(1, &framebuffer);
        // A context is let go by the thread that has it.
        mContext.reset();
    }

    std::unique_ptr<GlContext> mContext;
    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::deque<Job> mJobs;
    std::jthread mThread;  // last, so that it ends first
};

Graphics::Graphics(std::unique_ptr<GlContext> context) : mDevice(std::make_unique<Device>(std::move(context))) {}

Graphics::~Graphics() = default;

void Graphics::Draw(const DrawList& list, RenderTexture& target) {
    const std::uint64_t digest = list.Digest();
    // Stores the new digest and compares the old one. If they match, the target shows this picture
    // already and neither Render() nor Touch() runs.
    if (std::exchange(target.mDrawnDigest, digest) == digest) return;
    Render(list, &target);
    target.Touch();
}

void Graphics::DrawToWindow(const DrawList& list) {
    Render(list, nullptr);
}

// Waits for the GPU. `spare` lends its memory when its size fits; otherwise a new bitmap is made.
Bitmap Graphics::ReadBack(Texture& texture, Bitmap spare) {
    mDevice->MakeCurrent();
    Realise(texture).BindAsTarget();
    Bitmap bitmap = spare.Size() == texture.Size() ? std::move(spare) : Bitmap(texture.Size());
    glReadPixels(0, 0, texture.Size().x, texture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

std::future<Bitmap> Graphics::ReadBackLater(Texture& texture, Bitmap spare) {
    if (!mReader) {
        auto shared = mDevice->Share();
        // Without a second context the picture is read at once, and the future is ready on return.
        if (!shared) {
            std::promise<Bitmap> now;
            now.set_value(ReadBack(texture, std::move(spare)));
            return now.get_future();
        }
        mReader = std::make_unique<Reader>(std::move(shared));
    }
    mDevice->MakeCurrent();
    const GLuint name = Realise(texture).texture;
    const GLsync ready = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The fence has to reach the GPU: without the flush the reader could wait for one that was
    // never submitted.
    glFlush();
    return mReader->Read(name, ready, spare.Size() == texture.Size() ? std::move(spare) : Bitmap(texture.Size()));
}

void Graphics::Finish() {
    mDevice->MakeCurrent();
    glFinish();
}

void Graphics::Render(const DrawList& list, Texture* target) {
    mDevice->MakeCurrent();
    // Comes before the target is bound: it creates the textures that the batches use below and
    // fills the device's `batches`.
    Upload(list);
    if (target) {
        Realise(*target).BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Vec2i size = list.Size();
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor, and the last batch of an earlier picture left one behind.
    glDisable(GL_SCISSOR_TEST);
    const Color background = Color::From(list.Background().Premultiplied());
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    // A texture's first row is its top, and a window's is its bottom.
    const float down = target ? 1 : -1;
    const Program* current = nullptr;
    for (size_t index = 0; index < list.Batches().size(); ++index) {
        const DrawList::Batch& batch = list.Batches()[index];
        // Taken from Trim(), since leaving cells out changes the counts; a batch that was wholly
        // blank has 0.
        const auto [firstIndex, indexCount] = mDevice->batches[index];
        if (indexCount == 0) continue;
        const Program& program = mDevice->ProgramFor(FeaturesOf(batch));
        if (std::exchange(current, &program) != &program) {
            glUseProgram(program.id);
            // As scale and offset, with a height of 100: in a target row 0 goes to -1 and row 100
            // to 1, in a window the other way round.
            glUniform4f(program.projection, 2.f / static_cast<float>(size.x), 2 * down / static_cast<float>(size.y), -1,
                        -down);
        }
        SetUniforms(program, batch);
        GLenum unit = GL_TEXTURE0;
        for (const Texture* texture : TexturesOf(batch.paint)) {
            glActiveTexture(unit++);
            // Without a texture the unit keeps its last one, and FeaturesOf() has left that
            // feature out of the program.
            if (texture) glBindTexture(GL_TEXTURE_2D, texture->mGpu->texture);
        }
        const Vec2i from = glm::round(batch.clip.bounds.min);
        const Vec2i to = glm::round(batch.clip.bounds.max);
        // OpenGL counts a window's rows from the bottom: in 600 rows, a clip from 100 to 250
        // starts at 350 and is 150 high.
        glScissor(from.x, target ? from.y : size.y - to.y, to.x - from.x, to.y - from.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(std::uint32_t)));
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
            // Emptied on the way, so a texture used by several batches is decoded once.
            arrivals.emplace_back(texture, std::async(std::launch::async, std::exchange(texture->mPending, {})));
        }
    }
    // Realise() then collects the result like any other pending picture. The functions refer to
    // `arrivals`, so they have to be used up before it ends, which the loop below does.
    for (auto& [texture, pixels] : arrivals) texture->mPending = [&pixels = pixels] { return pixels.get(); };
    // Small ones first, while the large ones are on their way.
    for (const bool large : {false, true}) {
        for (const DrawList::Batch& batch : list.Batches()) {
            for (Texture* texture : TexturesOf(batch.paint)) {
                if (texture && large == (texture->mSize.x * texture->mSize.y >= WORTH_A_THREAD)) Realise(*texture);
            }
        }
    }
    Trim(list);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mDevice->vertices).size_bytes()),
                 mDevice->vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mDevice->indices).size_bytes()),
                 mDevice->indices.data(), GL_STREAM_DRAW);
}

void Graphics::Trim(const DrawList& list) {
    auto& vertices = mDevice->vertices;
    auto& indices = mDevice->indices;
    auto& batches = mDevice->batches;
    // The list's vertices keep their places, so its indices stay right; lattice points are added
    // behind them.
    vertices.assign(list.Vertices().begin(), list.Vertices().end());
    indices.clear();
    batches.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        const auto own = list.Indices().subspan(batch.firstIndex, batch.indexCount);
        const Texture* texture = batch.paint.texture.get();
        const BlankCells* cells = texture && texture->mGpu->blank.Any() ? &texture->mGpu->blank : nullptr;
        for (size_t i = 0; i < own.size();) {
            const auto quad = own.subspan(i, std::min<size_t>(6, own.size() - i));
            // Reads corners from the list, not from `vertices`, whose memory can move while
            // AddTrimmed() adds to it.
            if (cells && quad.size() == 6 && IsQuad(list.Vertices(), quad) &&
                AddTrimmed(&list.Vertices()[quad[0]], *cells, texture->Size(), vertices, indices)) {
                i += 6;
                continue;
            }
            // Otherwise one triangle is copied and the search goes on at the next, so a quad
            // behind a single triangle is found at index 3.
            indices.insert(indices.end(), own.begin() + static_cast<std::ptrdiff_t>(i),
                           own.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, own.size())));
            i += 3;
        }
        batches.emplace_back(first, static_cast<std::uint32_t>(indices.size()) - first);
    }
}

// Makes sure that the texture exists on the GPU with its newest pixels. Pending pixels replace the
// old GPU object even if there is one.
Texture::Gpu& Graphics::Realise(Texture& texture) {
    if (texture.mGpu && !texture.mPending) return *texture.mGpu;
    // What is drawn into a target later is not known here.
    const bool known = texture.mPending && !dynamic_cast<const RenderTexture*>(&texture);
    Bitmap pixels = texture.mPending ? std::exchange(texture.mPending, {})() : Bitmap();
    // Pixels that are missing or of another size give way to transparent ones of the texture's own
    // size, so glTexImage2D has enough memory to read.
    if (pixels.Size() != texture.mSize) pixels = Bitmap(texture.mSize);

    texture.mGpu = std::make_shared<Texture::Gpu>();
    texture.mGpu->context = mDevice->Context();
    glGenTextures(1, &texture.mGpu->texture);
    glBindTexture(GL_TEXTURE_2D, texture.mGpu->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.mSize.x, texture.mSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
    if (known) texture.mGpu->blank = BlankCells(pixels);
    // The default for shrinking needs mipmaps, and without them the texture would count as
    // incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return *texture.mGpu;
}

}  // namespace harvelle
