/*
 * Draws a frame into targets of the window's size and copies the result to the window. The world
 * goes into a multisampled target and from there into one of two pictures; screen effects swing
 * between the two, and the interface is drawn over the current one. The same draw list serves the
 * world and then the interface, so the world must be drawn before the list begins again. Portraits
 * are photographed on the way, with a list and targets of their own, because the world's list may
 * be in use at that moment. Reading and saving take whichever picture is current.
 */
#include "engine/render/renderer.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/portraits.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/object.h"

#include <stb_image_write.h>

#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Quillo {
namespace {

using Format = Gl::Target::Format;

/// The targets that have the window's size.
struct WindowTargets {
    explicit WindowTargets(Int2 size)
        : samples(Format::Multisampled, size),
          depth(Format::Depth, size),
          pictures{{Format::Color, size}, {Format::Color, size}}
    {
    }

    const Gl::Target& Picture() const { return pictures[current]; }

    Gl::Target samples;
    Gl::Target depth;
    Gl::Target pictures[2];  ///< A screen effect reads one and writes the other.
    int current = 0;
};

/// A software renderer takes and frees megabytes in every frame. Handing them back to the system in between costs
/// thousands of page faults a frame.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // A block below 16 MiB then comes from the heap rather than from a mapping of its own, which
    // would go back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

void Gather(DrawList& list, DrawSpace space, LayerMask layers)
{
    for (Drawable* drawable : Drawable::AllLive()) {
        if (drawable->Space() == space && layers.Contains(drawable->GetObject().GetLayer()))
            drawable->Submit(list);
    }
}

// Rounding the edges, not the size, keeps neighbours flush: two cameras that meet at 0.5 of a 1281
// pixel width round the same 640.5, so no gap or overlap appears between them.
Rect ViewportOf(const Camera& camera)
{
    const Rect screen = Screen::Viewport();
    return {glm::round(screen.min + camera.m_viewport.min * screen.Size()),
            glm::round(screen.min + camera.m_viewport.max * screen.Size())};
}

// Centring the view on half the size puts the origin in a corner: at 1600 by 900 the centre is
// (800, 450), and x runs from 0 to 1600.
View InterfaceView()
{
    const Vec2 halfSize = Screen::Size() * 0.5f;
    return {Vec3(halfSize, 0), kNoRotation, View::Orthographic(halfSize, -Screen::kMaxHeight, Screen::kMaxHeight)};
}

/// Light from over the photographer's left shoulder, and nothing else.
Environment StudioFor(const View& view)
{
    // The direction is given in the camera's axes and turned into the world, so the light falls
    // the same way in the picture whatever the yaw and pitch of the pose.
    return {.lighting = {.toSun = view.Rotation() * Vec3(-0.55f, 0.6f, -0.6f), .sky = Color::Hex(0xB4BCD8)}};
}

}  // namespace

class Renderer::Passes {
public:
    DrawStats Draw(const OverlayList& overlay);
    /// Null before the first drawing.
    const Gl::Target* Picture() const { return m_targets ? &m_targets->Picture() : nullptr; }

private:
    void DrawWorld(const Camera& camera);
    void ApplyScreenEffects(const Camera& camera);
    void DrawInterface(const OverlayList& overlay);
    void DevelopPortraits(const Texture* texture);
    std::vector<Color32> Photograph(MeshData model, const View& view);

    // The device comes before the two passes because they are built from it, and are destroyed
    // before it.
    Gl::Device m_device;
    Gl::SurfacePass m_surfaces{m_device};
    Gl::OverlayPass m_overlay{m_device};
    std::optional<WindowTargets> m_targets;
    DrawList m_list;
};

DrawStats Renderer::Passes::Draw(const OverlayList& overlay)
{
    // A window without an area still gets targets of one pixel. When the size changes, all the
    // targets are made anew, and the last picture goes with the old ones.
    const Int2 size = glm::max(Screen::WindowSize(), 1);
    if (!m_targets || m_targets->samples.Size() != size)
        m_targets.emplace(size);

    // Sheets must have their pixels before the overlay samples them, so this comes ahead of
    // DrawInterface.
    for (const OverlayList::Batch& batch : overlay.batches) {
        for (const Texture* texture : batch.textures)
            DevelopPortraits(texture);
    }

    m_device.BeginFrame();
    if (const Camera* camera = Camera::Main())
        DrawWorld(*camera);
    else
        m_targets->Picture().Clear(kBlack);

    // What is counted after this point belongs to the overlay, drawables in interface space
    // included: 120 calls here and 150 at the end make 30.
    const int worldDrawCalls = m_device.Stats().drawCalls;
    DrawInterface(overlay);
    m_targets->Picture().CopyToWindow();

    DrawStats stats = m_device.Stats();
    stats.overlayDrawCalls = stats.drawCalls - worldDrawCalls;
    return stats;
}

void Renderer::Passes::DrawWorld(const Camera& camera)
{
    const Environment& environment = Environment::Current();
    const View view = camera.GetView();
    m_list.Begin(view, environment.hasShadows ? std::optional(ShadowView(view, environment)) : std::nullopt);
    Gather(m_list, DrawSpace::World, camera.m_layers);
    // Only the gathered items tell which textures the world needs. Photograph draws with
    // m_surfaces too, so the portraits are finished before that pass starts on the world.
    for (const DrawItem& item : m_list.Items())
        DevelopPortraits(item.material->texture.get());

    m_targets->samples.Clear(environment.fog.color);
    m_surfaces.Draw(m_list, environment, m_targets->samples, ViewportOf(camera));
    // The effects sample an ordinary texture, so the samples are resolved into the picture first.
    m_targets->samples.CopyTo(m_targets->Picture());
    ApplyScreenEffects(camera);
    // This comes after the effects, because they draw over the full screen and could paint outside
    // the viewport.
    m_targets->Picture().ClearAround(ViewportOf(camera));
}

void Renderer::Passes::ApplyScreenEffects(const Camera& camera)
{
    bool isDepthDue = camera.m_keepsDepth;
    camera.GetObject().ForEach<ScreenEffect>([&](const ScreenEffect& effect) {
        if (!effect.IsLive() || effect.m_material.shader.empty())
            return;
        // The depth is copied at most once, for the first effect that really runs, and not at all
        // without one.
        if (std::exchange(isDepthDue, false))
            m_targets->samples.CopyTo(m_targets->depth);
        Gl::BindTexture(Gl::kSceneDepthUnit, m_targets->depth.GetTexture());
        Gl::BindTexture(Gl::kSceneColorUnit, m_targets->Picture().GetTexture());
        // The texture is bound before the switch and the target after it, so an effect never reads
        // what it writes. Starting at picture 0, the first effect reads 0 and writes 1, and the
        // second reads 1 and writes 0.
        m_targets->current ^= 1;
        m_targets->Picture().Bind();
        m_device.DrawFullScreen(effect.m_material);
    });
}

void Renderer::Passes::DrawInterface(const OverlayList& overlay)
{
    // The overlay pass is not told its target, so the picture must be bound before it draws.
    m_targets->Picture().Bind();
    m_overlay.Draw(overlay);

    m_list.Begin(InterfaceView());
    Gather(m_list, DrawSpace::Interface, LayerMask::All());
    // A default Environment keeps the scene's own light and fog off the models in the interface.
    if (!m_list.Items().empty())
        m_surfaces.Draw(m_list, Environment(), m_targets->Picture(), Screen::Viewport());
}

void Renderer::Passes::DevelopPortraits(const Texture* texture)
{
    // A lambda of one pointer fits inside the function, where a bound method would be allocated each frame.
    if (texture)
        Portraits::Develop(texture,
                           [this](MeshData model, const View& view) { return Photograph(std::move(model), view); });
}

std::vector<Color32> Renderer::Passes::Photograph(MeshData model, const View& view)
{
    const Mesh mesh(std::move(model));
    const Material material;
    DrawList list;
    list.Begin(view);
    // The item holds bare pointers to the mesh and the material, so both locals must live until
    // the list is drawn. The mesh's own bounds serve as the world's, since no transform is set.
    list.Add({.mesh = &mesh, .material = &material, .bounds = mesh.GetBounds(), .rimLight = 0.5f});

    const Int2 size(Portraits::kPixels);
    const Gl::Target samples(Format::Multisampled, size);
    const Gl::Target picture(Format::Color, size);
    samples.Clear(kClear);
    m_surfaces.Draw(list, StudioFor(view), samples, {{}, size});
    samples.CopyTo(picture);
    return picture.ReadPixels();
}

Renderer::Renderer() : m_passes(std::make_unique<Passes>()) { KeepFreedMemory(); }

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const OverlayList& overlay) { return m_passes->Draw(overlay); }

std::vector<Color32> Renderer::ReadPicture() const
{
    const Gl::Target* picture = m_passes->Picture();
    Check(picture, "nothing has been drawn yet");
    return picture->ReadPixels();
}

bool Renderer::SavePicture(const std::filesystem::path& file) const
{
    std::vector<Color32> pixels = ReadPicture();
    // Blending may leave any alpha in the picture, and a PNG would show it as transparency.
    for (Color32& pixel : pixels)
        pixel.a = 255;

    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const Int2 size = m_passes->Picture()->Size();
    std::ofstream stream(file, std::ios::binary);
    // The rows run from the bottom and a PNG starts at the top. The flag is global to
    // stb_image_write and stays set.
    stbi_flip_vertically_on_write(true);
    // The callback cannot report a failed write to the encoder. A file that did not open or a
    // write that failed shows in the state of the stream, which the flush hands back.
    return stbi_write_png_to_func(append, &stream, size.x, size.y, 4, pixels.data(), 0) && stream.flush();
}

}  // namespace Quillo
