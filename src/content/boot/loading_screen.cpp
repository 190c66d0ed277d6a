/*
 * Builds the loading screen: a night city with a badge, a progress bar, a passing car and caution
 * tape, and the consent question as a popup. AddLoadingScreen puts the layers in from back to
 * front and hands the loader the objects that it works with. Movement comes from components that
 * are set up here and then run by themselves. One seeded generator supplies all the random sizes,
 * so the order of the calls that draw from it shapes the picture.
 */
#include "content/boot/init_scene.h"
#include "content/kit/ui.h"
#include "content/screens/sort_order.h"
#include "engine/base/random.h"
#include "engine/canvas/icons.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/app/scene_loading.h"
#include "game/core/config/build_infos.h"
#include "game/ui/color/quillo_image.h"
#include "game/ui/fades/scale_repeat_fade.h"
#include "game/ui/gdpr_popup.h"
#include "game/ui/widgets/interface_movers.h"

namespace Quillo::Content {
namespace {

constexpr Color kNight = Color::Hex(0x2E2A7A);
constexpr Color kDusk = Color::Hex(0x5B45C0);
constexpr Color kSunset = Color::Hex(0xFF8F6B);

/// From 0 up to 1 and down again once a period, for longer than any load takes.
Curve Gleams(float period)
{
    constexpr float kLongestLoad = 60;  ///< Seconds.
    std::vector<Curve::Key> keys;
    // Each turn adds a low key at its start and a high one at its middle, and the low key of the
    // next turn brings the curve down again. With a period of 1 the keys are 0 at 0, 1 at 0.5 and
    // 0 at 1, up to a last high at 60.5. The period must be above zero, or the loop would never
    // end.
    for (float start = 0; start <= kLongestLoad; start += period)
        keys.insert(keys.end(), {{start, 0}, {start + period / 2, 1}});
    return Curve(std::move(keys));
}

void BuildConsentQuestion(Object& root, const std::string& privacyAddress)
{
    Ui::Place(root, Ui::Filling());
    Ui::AddDimmer(root);
    // High enough to hide the badge behind it, whose rim would otherwise peek over the ribbon.
    Object& body = Ui::AddDialog(root, "Your privacy", Ui::kBlue, Ui::Centered({920, 1080}, {0, 230})).body;
    Ui::AddIcon(body, "shield", Ui::Pinned(Anchor::kTop, {0, -10}, Vec2(240)));
    Ui::AddText(body,
                "Quillo is free thanks to videos that you can choose to watch. May our partners use data from this "
                "device to pick them for you? You can play either way.",
                Ui::kBody, Ui::TopBand(260, 300));

    // The component gets its link and its three buttons from here, so a button that is renamed or
    // moved has to stay assigned to its field.
    auto& popup = root.Add<UI::GDPRPopup>();
    constexpr Vec2 kAnswerSize{390, 160};
    popup.m_privacyPolicyLink = privacyAddress;
    popup.m_privacyPolicyLinkButton = Ui::AddButton(body, "PrivacyPolicyBtn", Ui::kBlue, "Privacy policy",
                                                    Ui::Pinned(Anchor::kBottom, {0, 200}, {560, Ui::kTouchSize}));
    popup.m_declineButton =
        Ui::AddButton(body, "DeclineBtn", Ui::kRed, "Decline", Ui::Pinned(Anchor::kBottomLeft, {}, kAnswerSize));
    popup.m_acceptButton =
        Ui::AddButton(body, "AcceptBtn", Ui::kGreen, "Accept", Ui::Pinned(Anchor::kBottomRight, {}, kAnswerSize));
}

void AddWindows(Object& tower, Vec2 size, RandomGenerator& random)
{
    constexpr Vec2 kPitch{46, 64};
    // Takes a margin off the face and divides the rest by the pitch: a face of 168 by 380 gives 3
    // columns and 5 rows. A face smaller than the margin gives a count of zero or less, and the
    // loops then add nothing.
    const Int2 count((size - Vec2(30, 60)) / kPitch);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Columns are centred on the tower, so three of them lie at -46, 0 and 46. Rows count
            // downwards from the top, the first at -64.
            const Vec2 offset = Vec2(float(column) - float(count.x - 1) / 2, -float(row + 1)) * kPitch;
            // About two windows in five are lit. Each window takes one random value, so a change
            // in the number of windows also changes the towers that come after.
            const float alpha = random.Value() < 0.4f ? 0.9f : 0.1f;
            Ui::AddBox(tower, "Window", Palette::kLamplight.WithAlpha(alpha), {.radius = 5},
                       Ui::Astride(Anchor::kTop, offset, {24, 34}));
        }
    }
}

void AddSkyline(Object& screen, Color color, Vec2 heights, bool isLit, RandomGenerator& random)
{
    // Starts left of the screen and goes on until a tower would begin beyond its right edge, so
    // the row has no gap at either side.
    for (float left = -40; left < Screen::kWidth;) {
        // Braces fix the order of the two draws, width before height, so that a seed gives the
        // same skyline with every compiler.
        const Vec2 size{random.Range(130.0f, 210.0f), random.Range(heights.x, heights.y)};
        // The foot is 20 units below the screen's edge, which hides the lower corners with their
        // radius of 14.
        Object& tower =
            Ui::AddBox(screen, "Tower", color, {.radius = 14}, Ui::Pinned(Anchor::kBottomLeft, {left, -20}, size))
                .GetObject();
        Ui::AddBox(tower, "Roof", color, {.radius = 10},
                   Ui::Astride(Anchor::kTop, {}, {size.x * random.Range(0.2f, 0.6f), 70}));
        // The lowest 380 units get no windows, as the progress bar and its caption lie there. Lit
        // towers are 520 to 800 high, which leaves a face of 140 to 420.
        if (isLit)
            AddWindows(tower, {size.x, size.y - 380}, random);
        // Neighbours overlap by 6 units so that no sky shows between them: after a tower 150 wide
        // at -40, the next begins at 104.
        left += size.x - 6;
    }
}

/// Night overhead, dusk towards the city.
void AddSky(Object& screen)
{
    auto& sky = Ui::AddNode(screen, "Sky").Add<QuilloImage>();
    // A plain white texture, so that the colours seen are those of the gradient.
    sky.m_sprite = {.texture = std::make_shared<Texture>(Int2(4), kWhite), .size = Vec2(4)};
    sky.m_color = kNight;
    sky.gradientType = QuilloImage::GradientType::Vertical;
    sky.gradientColor = kDusk;
    sky.m_blocksPointer = true;
}

/// The first stars of the evening, all paled alike by their group.
void AddStars(Object& screen, RandomGenerator& random)
{
    constexpr Vec2 kStars[] = {{-420, -190}, {-300, -560}, {-440, -900}, {330, -150},
                               {440, -520},  {300, -930},  {-120, -140}, {150, -1130}};
    Object& stars = Ui::AddNode(screen, "Stars");
    for (const Vec2& offset : kStars) {
        auto& star = Ui::AddNode(stars, "Star", Ui::Astride(Anchor::kTop, offset, Vec2(random.Range(34.0f, 56.0f))))
                         .Add<QuilloImage>();
        star.m_sprite = Icons::Get("star");
        star.m_preservesAspect = true;
    }
    auto& look = stars.Add<QuilloCanvasGroup>();
    // The group collects its images, so this has to follow the loop that adds the stars.
    // UpdateAspect comes last, after the values that it is to apply.
    look.FindAllChildImages();
    look.saturation = 0.35f;
    look.value = 1.1f;
    look.UpdateAspect();
}

void AddBackdrop(Object& screen)
{
    // The fixed seed gives the same stars and towers at every start. All the helpers share this
    // generator by reference, so one more draw in AddStars would reshape both skylines.
    RandomGenerator random(7);
    AddSky(screen);
    AddStars(screen, random);
    Ui::AddGlow(screen, kSunset, Ui::Astride(Anchor::kBottom, {0, 600}, {2800, 2200}));
    // The farther row is taller and unlit, so it shows above the dark one that is added in front
    // of it.
    AddSkyline(screen, Color::Hex(0x6A3F9E), {720, 980}, false, random);
    AddSkyline(screen, Palette::kInk, {520, 800}, true, random);
}

void AddPulse(Object& parent, const Ui::Spot& spot)
{
    Object& ring =
        Ui::AddBox(parent, "Pulse", Palette::kGold, {.radius = Ui::kRound, .outline = 14, .isHollow = true}, spot)
            .GetObject();
    auto& pulse = ring.Add<ScaleRepeatFade>();
    pulse.m_group = ring.Add<CanvasGroup>();
    pulse.m_scale = 1.5f;
}

/// Diagonal stripes of caution tape that run along the bottom of the screen.
void AddCautionTape(Object& screen)
{
    constexpr int kSide = 32;
    // Made on the first call and kept for the life of the program, so a later loading screen uses
    // the same texture.
    static const auto stripes = [] {
        auto texture = std::make_shared<Texture>(Int2(kSide), [] {
            std::vector<Color32> pixels(kSide * kSide);
            for (int y = 0; y < kSide; ++y) {
                // Pixels with the same x + y share a colour, which makes the stripes diagonal:
                // (10, 4) gives 14 and is gold, (10, 10) gives 20 and is ink. The sum is taken
                // modulo the side, so the pattern joins up with itself at the edges.
                for (int x = 0; x < kSide; ++x)
                    pixels[y * kSide + x] = Color32((x + y) % kSide < kSide / 2 ? Palette::kGold : Palette::kInk);
            }
            return pixels;
        });
        // Needed because the tape's texture coordinates go far beyond 1 and scroll on from there.
        texture->wrap = Texture::Wrap::Repeat;
        return texture;
    }();
    auto& tape = Ui::AddNode(screen, "Tape", Ui::Pinned(Anchor::kBottom, {0, 0}, {1080, 44})).Add<Image>();
    // The tape is 44 high, so 1080 / 44, about 24.5 repeats, keeps each copy of the square texture
    // square.
    tape.m_sprite = {.texture = stripes, .uv = {{0, 0}, {1080.0f / 44, 1}}, .size = {1080, 44}};
    auto& scroll = tape.GetObject().Add<RawImgScroll>();
    scroll._img = tape;
    scroll.scroolSpeedX = 0.6f;
    scroll.scroolSpeedY = 0;
    // The tape flashes like a warning light as it runs.
    auto& flash = tape.GetObject().Add<AutoAnimateRawImgColor>();
    flash.img = tape;
    flash.colors = {kWhite, Color::Hex(0xFFD8A8)};
    flash.curve = Gleams(0.8f);
}

/// A getaway car that dashes across above the progress bar, again and again.
void AddGetaway(Object& screen)
{
    Object& lane = Ui::AddNode(screen, "Lane", Ui::BottomBand(330, 90));
    Image& car =
        Ui::AddBox(lane, "Getaway", Palette::kDanger, {.radius = 24, .outline = 8, .outlineColor = Palette::kInk},
                   Ui::Pinned(Anchor::kLeft, {}, {150, 64}));
    Ui::AddBox(car.GetObject(), "Window", Palette::kGlass, {.radius = 10},
               Ui::Pinned(Anchor::kTop, {16, -8}, {60, 24}));
    // The mover sits on the lane and moves the car within it, and the car's window goes along as
    // its child.
    auto& mover = lane.Add<AutoMoveObject>();
    mover.m_target = car.GetObject();
    // The run is 1,400 units long, more than the 1,080 that the tape spans and the car's own 150
    // together.
    mover.m_localPoses = {{-700, 0, 0}, {700, 0, 0}};
    mover.m_duration = 1.6f;
    mover.m_ease = Ease::InOutQuad;
    mover.m_delay = 0.3f;
    mover.m_pause = 0.8f;
}

}  // namespace

void AddLoadingScreen(Object& parent, const std::string& privacyAddress)
{
    Object& root = parent.AddChild("SceneLoading");
    auto& loading = root.Add<SceneLoading>();
    // The popup is handed over as a function that builds it. The lambda copies the address,
    // because the reference passed in may be gone by the time it runs.
    loading.gdprPopup = {"GDPRPopup", [=](Object& popup) { BuildConsentQuestion(popup, privacyAddress); }};

    // Sees nothing, so that no time goes into drawing a world behind the screen.
    loading.m_camera = root.AddChild("Camera");
    loading.m_camera->Add<Camera>().m_layers = {};

    // Everything visible hangs under this one group, so the loader can treat the screen as a
    // whole.
    loading.m_canvasGroup = Ui::AddLayer(Ui::AddCanvas(root, "Canvas", SortOrder::kLoading), "Screen");
    Object& screen = loading.m_canvasGroup->GetObject();
    AddBackdrop(screen);

    const Ui::Spot badge = Ui::Centered(Vec2(560), {0, 480});
    // The pulse takes the badge's own spot and is added before it, so the ring lies behind the
    // badge and shows only where it grows past the rim.
    AddPulse(screen, badge);
    Image& badgeFace = Ui::AddBox(
        screen, "Badge", Palette::kGold,
        {.radius = Ui::kRound, .outline = 14, .outlineColor = Palette::kInk, .lip = 22, .gradient = 0.3f}, badge);
    // This component sits on the screen object and reaches the badge through img, so the badge
    // must exist first.
    auto& shine = screen.Add<AutoAnimateColor>();
    shine.img = badgeFace;
    shine.colors = {Palette::kGold, Color::Hex(0xFFE27A)};
    shine.curve = Gleams(1);
    shine.speed = 1;
    // The icon is made without a picture. The logo goes to the loader separately, in the next
    // field.
    loading.m_logoImage = Ui::AddIcon(screen, {}, Ui::Centered(Vec2(500), {0, 500}));
    loading.m_androidLogo = Icons::Get("logo");
    Ui::AddText(screen, kProductName, Ui::kDisplay.Sized(280), Ui::Centered({1000, 320}, {0, 90}));

    loading.m_loadingFillImage = Ui::AddGauge(screen, "Progress", Ui::kGreen, Ui::BottomBand(240, 70, 140));
    Ui::AddText(screen, "Casing the joint...", Ui::kCaption, Ui::BottomBand(150, 70));
    // The car and the tape come last, so they pass in front of the towers.
    AddGetaway(screen);
    AddCautionTape(screen);
}

}  // namespace Quillo::Content
