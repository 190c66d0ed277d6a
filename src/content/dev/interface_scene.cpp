// The interface kit, with the pieces that the gallery leaves out: lists, recolouring, and text in the world.

#include "content/dev/dev_scene.h"
#include "content/dev/gallery_interface.h"
#include "content/kit/ui.h"
#include "content/scenery/outdoors.h"
#include "engine/canvas/icons.h"
#include "engine/canvas/world_text.h"
#include "engine/motion/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/color/quillo_image.h"
#include "game/ui/color/quillo_sprite_renderer.h"

#include <fmt/format.h>

namespace Quillo::Content {
namespace {

using namespace Ui;

void AddWorldSign(Object& root)
{
    // Tilted back by 50 degrees to face a camera that looks down on it.
    Object& sign = root.AddChild("Sign", {-2.5f, 0, 4}, {50, 0, 0});
    auto& text = sign.Add<WorldText>();
    text.m_style = kDisplay.Style();
    text.m_style.size = 1.1f;
    text.m_style.minScale = 1;
    text.SetText("Bank <color=yellow>$</color>");

    Object& star = sign.AddChild("Star", {0, 1.5f, 0});
    // The hue shift below needs a material that can be recoloured.
    star.Add<SpriteRenderer>(Icons::Get("star"), Vec2(1.8f)).m_material = SpriteRenderer::Recolorable();
    star.Add<QuilloSpriteRenderer>().hueShift = 0.6f;
    // Collects the sprites present at this moment, so it has to come after the star is added.
    sign.Add<QuilloSpriteGroup>().FindAllSprites();
}

void AddStarList(Object& canvas)
{
    Object& card = AddCard(canvas, "Stars", Centered({900, 520}, {0, -380}));
    // Four columns make three rows of the twelve cells. At 200 each they need at least 600, more
    // than the card's 520, so the list has something to scroll.
    Object& list = AddScrollList(card, "StarList", Filling({20, 28, 20, 8}), 4).m_content->GetObject();
    for (int i = 0; i < 12; ++i) {
        Object& cell = AddWell(list, "Cell", Centered({190, 200}));
        auto& star = AddNode(cell, "Star", Centered(Vec2(140), {0, 20})).Add<QuilloImage>();
        star.m_sprite = Icons::Get("star");
        star.outlineColor = kWhite;
        // Twelve even steps round the colour wheel, from 0 to 11/12; a shift of 1 would be a full
        // turn and repeat the first star.
        star.hueShift = float(i) / 12;
        // One star, labelled x4, shows the grey look.
        star.grayscale = i == 3 ? 1 : 0;
        AddText(cell, fmt::format("x{}", i + 1), kCaption, BottomBand(10, 50));
    }
    // Comes after the loop, so that the images of all twelve cells are there to be found.
    list.Add<QuilloCanvasGroup>().FindAllChildImages();
}

void AddActions(Object& canvas)
{
    Object& bubble = AddBubble(canvas, "Bubble", Centered({360, 170}, {280, 440}));
    AddRing(bubble, "Timer", kGreen, Pinned(Anchor::kLeft, {26, 0}, Vec2(120)), 0.7f);
    AddText(bubble, "Hey, boss!", kBody, Filling({150, 10, 16, 10}));
    AddBounce(bubble, 0.1f);

    const Template<FloatingNumber> loot = FloatingNumberLook("Loot", kTitle.Colored(kGreen));
    UI::PushButton& rob = AddButton(canvas, "RobBtn", kPurple, "Rob", Centered({300, 140}, {280, 220}));
    rob.SetSelected(true);
    // The template is captured by value because the handler runs long after `loot` has gone out of
    // scope. Each press spawns another number in the world, not on the canvas.
    rob.onClick.Add(&rob, [loot] { FloatingNumber::Spawn(loot, {-2, 0, 0}, 25).SetIcon(Icons::Get("cash")); });

    UI::ProcessingPopup& overlay = AddProcessingOverlay(canvas);
    overlay.SetMessage("Loading ad");
    // A canvas of its own with a higher order keeps the overlay above what is added after it: the
    // button below and the whole gallery interface.
    overlay.GetObject().Add<Canvas>().m_sortOrder = 1;
    AddButton(canvas, "WaitBtn", kRed, "Wait a bit", Centered({300, 140}, {280, 30})).onClick.Add(&overlay, [&overlay] {
        overlay.GetObject().SetActive(true);
        // Nothing is loading; the overlay simply goes away after two seconds.
        Tweens::After(2, {&overlay, [&overlay] { overlay.GetObject().SetActive(false); }});
    });
}

void BuildInterface(Object& root)
{
    UseDaylight();
    AddGameCamera(root, {0, 0, 0});
    AddSea(root);
    AddWorldSign(root);

    Object& canvas = AddCanvas(root, "Extras");
    AddStarList(canvas);
    AddActions(canvas);
    AddGalleryInterface(root);
}

const DevScene kInterface("interface", BuildInterface);

}  // namespace
}  // namespace Quillo::Content
