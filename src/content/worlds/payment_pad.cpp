/*
 * Builds the raft where the player pays to unlock a tile, and the sign that shows the tile's
 * condition. PaymentPad and PadSign pair a name with a builder. BuildPad assembles the raft, a
 * sign from the game's assets, the trigger and a standing place for each neighbour, then hands the
 * moving parts to PadShow. PadShow animates them, and listens to the CurrencyTileUnlocker on the
 * same object and to the tilemap to know when to bounce the sign and which places to show.
 */
#include "content/worlds/payment_pad.h"

#include "content/city/tile_look.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/scenery/outdoors.h"
#include "content/scenery/standing_place.h"
#include "engine/canvas/board.h"
#include "engine/canvas/world_text.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/layers.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/pad/unlock_condition_display.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo::Content {
namespace {

using namespace Palette;
using TilemapUtilities::kNeighbourSteps;

constexpr Vec2 kDeck{6.2f, 5};
constexpr float kDeckHeight = -1.1f;
constexpr Vec2 kBoard{5.2f, 2};
/// The place to stand: along the edge, and into the neighbour.
constexpr Vec2 kPlace{3.6f, 1.7f};
// From the tile's centre to the place's centre. Half the place's depth, 0.85, is included so that
// its near edge begins 0.2 beyond the tile's.
constexpr float kPlaceDistance = kTileSize / 2 + 0.2f + kPlace.y / 2;

MeshRef RaftMesh()
{
    constexpr int kPlanks = 7;
    constexpr float kPlank = kDeck.y / kPlanks;
    Model raft;
    for (int i = 0; i < kPlanks; ++i) {
        const Color wood = kWood.Shaded(i % 2 ? 1.12f : 1.22f);
        // The 3 is the middle index of seven planks and has to change with kPlanks. A box 0.24
        // high, centred at -0.12, puts the top of the deck at the raft's zero.
        raft.Box({kDeck.x, 0.24f, kPlank - 0.05f}, wood).At(0, -0.12f, (float(i) - 3) * kPlank).NoBottom();
    }
    raft.Block({0.4f, 0.3f, kDeck.y - 0.2f}, kDarkWood).At(2.3f, -0.38f, 0).MirrorX();
    // Six in all: at x -2, 0 and 2, along both long edges.
    raft.Cylinder(0.7f, 1.8f, kDanger).Roll(90).At(-2, -1.15f, 2).Repeat(3, {2, 0, 0}).MirrorZ();
    raft.Cylinder(0.17f, 0.6f, kDarkWood, 6).On(kDeck.x / 2 - 0.3f, 0, kDeck.y / 2 - 0.3f).MirrorX().MirrorZ();
    // Comparing the two tests paints opposite quarters of the ring alike. The 1.7 and -1.6 repeat
    // the ring's centre and must move with it.
    raft.Torus(0.42f, 0.15f, kWhite, 8, 5).At(1.7f, 0.15f, -1.6f).PaintFaces([](Vec3 at) {
        return (at.x > 1.7f) == (at.z > -1.6f) ? kDanger : kCard;
    });
    raft.Block({0.24f, 1.5f, 0.24f}, kDarkWood).On(1.8f, 0, 0.75f).MirrorX();
    return MakeMesh(raft.Build());
}

MeshRef BoardMesh()
{
    Model board;
    board.RoundedBox({kBoard.x + 0.36f, 0.2f, kBoard.y + 0.36f}, 0.62f, kCard).Pitch(-90).At(0, 0, 0.16f);
    // The slab behind begins at z 0.16 - 0.1 = 0.06, so at 0.04 this face lies just in front of
    // it.
    board.RoundedRect(kBoard, 0.46f, kInk.Shaded(1.5f)).Pitch(-90).At(0, 0, 0.04f);
    return MakeMesh(board.Build());
}

WorldText& AddLabel(Object& sign, std::string name, float x, float width, float size)
{
    WorldText& label = sign.AddChild(std::move(name), {x, 0, 0}).Add<WorldText>();
    label.m_style = {
        .size = size, .outline = 0.1f, .outlineColor = kInk, .shadow = 0.06f, .minScale = 0.4f, .minSize = 0};
    label.m_box = {width, kBoard.y};
    return label;
}

/// Keeps a pad alive to the eye: it bobs, answers each payment, and marks where one can stand to pay.
class PadShow final : public Component {
public:
    Handle<Transform> m_raft;
    Handle<Transform> m_sign;
    std::vector<Handle<Object>> m_places;  ///< By neighbour.

private:
    void OnStart() override
    {
        Tilemap::onTileAppeared.Add(this, &PadShow::ShowPlaces);
        // Its first condition has emptied this event by now.
        GetObject().Get<CurrencyTileUnlocker>().onCurrencyRemainingUpdated.AddIfAbsent(this, &PadShow::Bounce);
        // The event tells only of tiles still to come, so the ones already there are looked at
        // now.
        ShowPlaces();
    }

    void OnEnable() override
    {
        // Begins at one end of the swing, so that the yoyo rocks the raft evenly about level.
        // m_raft must be filled in before this runs.
        m_raft->SetLocalEuler({-1, 0, -1.2f});
        m_bobbing = Tweens::LocalRotate(m_raft, Vec3(1, 0, 1.2f), 1.7f).SetEase(Ease::InOutSine);
        m_bobbing.SetLoops(kForever, Loop::Yoyo);
        // A pad enabled during loading skips the entrance; one enabled later grows out of nothing.
        if (Tilemap::loading)
            return;
        m_raft->SetLocalScale(0);
        Tweens::Scale(m_raft, 1.0f, 0.45f).SetEase(Ease::OutBack).SetDelay(0.35f);
    }

    // The tween repeats for ever, so without this each new enabling would add another to the same
    // raft.
    void OnDisable() override { m_bobbing.Kill(); }

    void Bounce() const
    {
        // Set outright, so that each payment in a quick row starts again from 1.1. This scale is
        // the sign's own, apart from the raft's entrance.
        m_sign->SetLocalScale(1.1f);
        Tweens::Scale(m_sign, 1.0f, 0.15f);
    }

    void ShowPlaces() const
    {
        const Tile& tile = *GetObject().FindInParents<Tile>();
        const bool takesMoney =
            GetObject().Get<CurrencyTileUnlocker>().GetCurrencyUnlockerType() == CurrencyUnlockerType::Pay;
        for (size_t side = 0; side < kNeighbourSteps.size(); ++side) {
            // Null where the map has no tile. A neighbour that has not appeared yet gives no
            // ground to stand on either, so its place stays hidden until onTileAppeared brings a
            // new check.
            const Tile* neighbour = tile.tilemap->FindTile(tile.position + kNeighbourSteps[side]);
            m_places[side]->SetActive(takesMoney && neighbour && neighbour->Appeared());
        }
    }

    Tween m_bobbing;
};

Object& AddPlace(Object& pad, Int2 side)
{
    Object& place = pad.AddChild("Place", Vec3(side.x, 0, side.y) * kPlaceDistance);
    const Sprite& cash = ApplicationManager::Assets().currencyAssetDictionary.At(Currency::Type::Soft).sprite;
    // The long side follows the tile's edge, so for neighbours along x the sizes swap to 1.7 by
    // 3.6.
    AddStandingPlace(place, side.x == 0 ? kPlace : Vec2(kPlace.y, kPlace.x), cash);
    return place;
}

/// A cross, so that walking past a corner of the tile costs nothing.
void AddTrigger(Object& pad)
{
    // Each arm runs 0.425 past the centres of the places at its ends, and stops 0.425 short of
    // their outer edges.
    constexpr float kLength = 2 * kPlaceDistance + kPlace.y / 2;
    pad.SetLayer(Layers::kPlayerTrigger);
    pad.Add<BoxCollider>(Vec3(kPlace.x, 3, kLength), kUp).m_isTrigger = true;
    pad.Add<BoxCollider>(Vec3(kLength, 3, kPlace.x), kUp).m_isTrigger = true;
}

void BuildPad(Object& pad)
{
    static const MeshRef raftMesh = RaftMesh();
    Object& raft = pad.AddChild("Raft", {0, kDeckHeight, 0});
    raft.Add<MeshRenderer>(raftMesh).m_yieldsToFocus = false;
    AddShore(pad, kDeck);

    UnlockConditionDisplay& sign = ApplicationManager::Assets().unlockConditionDisplayPrefab.Instantiate(&raft);
    sign.GetTransform().SetLocalPosition({0, 1.3f, 0.3f});
    sign.GetTransform().SetLocalEuler({kCameraPitch - 8, 0, 0});
    pad.Add<CurrencyTileUnlocker>().m_unlockDisplay = sign;
    AddTrigger(pad);

    PadShow& show = pad.Add<PadShow>();
    show.m_raft = raft;
    show.m_sign = sign.GetTransform();
    // Filled in the order of kNeighbourSteps, because ShowPlaces uses one index for both.
    for (const Int2& side : kNeighbourSteps)
        show.m_places.emplace_back(AddPlace(pad, side));
}

void BuildSign(Object& sign)
{
    static const MeshRef boardMesh = BoardMesh();
    sign.Add<MeshRenderer>(boardMesh).m_yieldsToFocus = false;
    sign.Add<StandingBoard>();
    UnlockConditionDisplay& display = sign.Add<UnlockConditionDisplay>();
    display.m_unlockConditionIcon = sign.AddChild("Icon", {-1.7f, 0, 0}).Add<SpriteRenderer>(Sprite(), Vec2(1.5f));
    display.m_unlockConditionText = AddLabel(sign, "Amount", 0.75f, 3.2f, 1.4f);
    // Centred on the board and nearly as wide, so it lies across both the icon and the amount,
    // which sit side by side.
    display.m_unlockConditionTextFull = AddLabel(sign, "Message", 0, kBoard.x - 0.5f, 0.8f);
}

}  // namespace

Template<UnlockConditionDisplay> PadSign() { return {"Sign", BuildSign}; }
Template<CurrencyTileUnlocker> PaymentPad() { return {"Pad", BuildPad}; }

}  // namespace Quillo::Content
