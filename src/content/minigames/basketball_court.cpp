/*
 * Builds the court of the basketball minigame on a map site and wires it to one
 * BasketballMinigameBehaviour. The station is added first; each helper then adds objects under the
 * site's root and stores them in the station's fields. The shooter, fans, baller and ball triggers
 * start dormant, while the challenger and his zone are there from the start. Positions are local
 * to the root, so the constants for the hoop, the release and the camera have to agree with each
 * other. Meshes and person models are static, built on first use and shared by later courts.
 */
#include "content/characters/character.h"
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/standing_place.h"
#include "content/screens/minigame_screens.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/animation/controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/icon.h"
#include "game/core/config/unlockable_content.h"
#include "game/core/layers.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/basketball/basket_ball.h"
#include "game/minigames/basketball/basketball_character.h"
#include "game/minigames/basketball/basketball_minigame_behaviour.h"
#include "game/minigames/basketball/basketball_minigame_ui.h"
#include "game/minigames/minigame_supporter.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kLeather = Color::Hex(0xFF8438);
constexpr Color kRimPaint = Color::Hex(0xFF5A1F);
constexpr Color kPolePaint = Color::Hex(0x2F6BFF);

// The court, from the station's middle: the shooter stands towards -x and the hoop hangs towards +x.
constexpr Vec3 kPoleSpot{2.4f, 0, 0};
constexpr float kRimHeight = 2.75f;
constexpr float kRimReach = 0.8f;  ///< From the pole to the ring's middle.
constexpr float kRimRadius = 0.34f;
constexpr float kRimTube = 0.03f;
// Comes to {1.6, 2.75, 0}. AddHoop reaches the same point another way, through the turned stand,
// so the pole, reach and height must be changed here and not in one of the two places.
constexpr Vec3 kRimSpot{kPoleSpot.x - kRimReach, kRimHeight, 0};
constexpr Vec3 kShooterSpot{-1, 0, 0.12f};
constexpr Vec3 kReleaseSpot{-0.45f, 2.1f, 0};  ///< Where the shot leaves the hands.
constexpr float kBallRadius = 0.12f;
constexpr Vec3 kCameraSpot{-5.4f, 3.5f, -3.9f};
constexpr Vec3 kChallengerSpot{-3.4f, 0, 3.4f};
constexpr Vec3 kZoneSpot{-2.55f, 0, 2.55f};
constexpr Vec2 kZoneSize{1.4f, 1.4f};
constexpr Vec2 kBubbleZoneSize{3.4f, 3.4f};
constexpr Vec3 kBallerSpot{3.9f, 0, 1.6f};

// The throw: a swipe of the middle of the counted range puts the ball through the middle of the ring.
constexpr float kBallMass = 0.6f;
// From kReleaseSpot to kRimSpot the ball has to travel 2.05 forwards and rise 0.65. The two forces
// stand at about 1.93 to 1, a steep throw that comes down into the ring. Moving either spot, or
// changing the mass, calls for new values here.
constexpr float kThrowForceForward = 0.00256f;
constexpr float kThrowForceUp = 0.00493f;

MeshRef BallMesh()
{
    static const MeshRef mesh = [] {
        Model ball;
        ball.Sphere(kBallRadius, kLeather, 12);
        // Three rings at right angles make the seams. Their radius is a touch larger than the
        // ball's, 0.1206 against 0.12, so they stand out of the leather instead of sinking into
        // it.
        ball.Torus(kBallRadius * 1.005f, 0.006f, kInk, 14, 3).Pitch(90);
        ball.Torus(kBallRadius * 1.005f, 0.006f, kInk, 14, 3).Roll(90);
        ball.Torus(kBallRadius * 1.005f, 0.006f, kInk, 14, 3);
        return MakeMesh(ball.Build());
    }();
    return mesh;
}

/// The pole, its arm and the backboard, facing -z; the ring and its net hang apart, so that they can shake.
MeshRef StandMesh()
{
    // The backboard's front lies at z = -0.49. The red panel at -0.495 and the cream one at -0.5
    // step forward by 0.005 each, so that they do not flicker against each other, and the red left
    // uncovered forms the target's frame.
    static const MeshRef mesh = [] {
        Model stand;
        stand.Lathe({{0.2f, 0}, {0.12f, 0.14f}, {0.09f, 2.85f}}, kPolePaint, 10).ShadeFoot();
        stand.Beam({0, 2.7f, 0}, {0, 2.95f, -0.42f}, 0.1f, kPolePaint);
        stand.RoundedBox({1.35f, 0.88f, 0.08f}, 0.04f, kCard).At(0, 3.05f, -0.45f);
        stand.Panel({0.56f, 0.4f}, kDanger).At(0, 2.9f, -0.495f);
        stand.Panel({0.42f, 0.27f}, kCard).At(0, 2.88f, -0.5f);
        return MakeMesh(stand.Build());
    }();
    return mesh;
}

MeshRef RimMesh()
{
    static const MeshRef mesh = [] {
        Model rim;
        rim.Torus(kRimRadius, kRimTube, kRimPaint, 16, 5);
        return MakeMesh(rim.Build());
    }();
    return mesh;
}

MeshRef NetMesh()
{
    // Hangs from just under the ring, its top at -0.02, and narrows downwards from a radius of
    // about 0.32 to 0.21. It has no bottom, and its inside is drawn too, since the camera looks
    // into it from above.
    static const MeshRef mesh = [] {
        Model net;
        net.Cone(kRimRadius * 0.62f, kRimRadius * 0.95f, 0.42f, kCard, 12)
            .On(0, -0.44f, 0)
            .NoBottom()
            .TwoSided()
            .Faceted();
        return MakeMesh(net.Build());
    }();
    return mesh;
}

/// A stock effect, shrunk to the size of a ball.
Effects::Layers Shrunk(Effects::Layers layers, float factor)
{
    // The layers came by value, so the stock effect keeps its own sizes. Size, speed, box and
    // radius shrink together, which keeps the shape of the burst; the other settings stay as they
    // were.
    for (ParticleStyle& style : layers) {
        style.size = {style.size.min * factor, style.size.max * factor};
        style.speed = {style.speed.min * factor, style.speed.max * factor};
        style.box *= factor;
        style.radius = {style.radius.min * factor, style.radius.max * factor};
    }
    return layers;
}

Template<BasketBall> BallTemplate()
{
    return {"BasketBall", [](Object& root) {
                root.SetLayer(Layers::kBasketBall);
                root.Add<MeshRenderer>(BallMesh());
                auto& collider = root.Add<SphereCollider>(kBallRadius);
                collider.m_bounce = 0.62f;
                collider.m_friction = 0.5f;
                auto& body = root.Add<Body>();
                body.m_mass = kBallMass;
                body.m_drag = 0.02f;
                body.m_maxAngularSpeed = 7;
                body.m_isInterpolated = true;
                // Kinematic at first, so gravity does not pull the ball down before it is thrown.
                // The throw has to turn this off for the mass and bounce to matter.
                body.SetKinematic(true);
                auto& ball = root.Add<BasketBall>();
                ball.m_rigidBody = body;
                ball.m_throwForceY = kThrowForceUp;
                ball.m_throwForceZ = kThrowForceForward;
                ball.m_collisionPS = AddParticles(root.AddChild("Sparks"), Shrunk(Effects::Sparkle(), 0.35f));
            }};
}

// Adds a box that notices balls without stopping them. It shares the ball's layer and starts
// dormant, so it reports nothing until it is activated.
BallTrigger& AddBallTrigger(Object& parent, std::string name, Vec3 at, Vec3 size)
{
    Object& volume = parent.AddChild(std::move(name), at);
    volume.SetLayer(Layers::kBasketBall);
    volume.Add<BoxCollider>(size).m_isTrigger = true;
    volume.SetActive(false);
    return volume.Add<BallTrigger>();
}

/// The hoop, with its ring's colliders, the net and the burst of a basket.
void AddHoop(BasketballMinigameBehaviour& station, Object& root)
{
    // The quarter turn points the stand's local -z along the court's -x, so the backboard,
    // modelled to face -z, looks at the shooter.
    Object& stand = root.AddChild("Hoop", kPoleSpot, {0, 90, 0});
    stand.Add<MeshRenderer>(StandMesh());
    // A capsule 2.9 tall about a middle at 1.45 runs from the ground to the top of the pole.
    stand.Add<CapsuleCollider>(0.14f, 2.9f, kUp * 1.45f);
    stand.Add<BoxCollider>(Vec3(1.35f, 0.88f, 0.08f)).m_center = {0, 3.05f, -0.45f};
    stand.Get<BoxCollider>().m_bounce = 0.25f;

    Object& rim = stand.AddChild("Basket", {0, kRimHeight, -kRimReach});
    rim.Add<MeshRenderer>(RimMesh());
    // Spheres in a circle leave the hole open, which one convex shape would fill. Twelve of radius
    // 0.04 sit about 0.18 apart, leaving gaps of some 0.1, too narrow for a ball 0.24 wide. The
    // opening inside them is 0.6 across.
    constexpr int kRimPieces = 12;
    for (int i = 0; i < kRimPieces; ++i) {
        const float angle = 2 * kPi * float(i) / kRimPieces;
        auto& piece = rim.Add<SphereCollider>(kRimTube + 0.01f);
        piece.m_center = {std::cos(angle) * kRimRadius, 0, std::sin(angle) * kRimRadius};
        piece.m_bounce = 0.25f;
    }
    // The net is a child of the ring, so it follows when the ring shakes, and it can also move by
    // itself.
    Object& net = rim.AddChild("Net");
    net.Add<MeshRenderer>(NetMesh()).m_castsShadow = false;
    station.m_basketTransform = rim;
    station.m_hoopNetTransform = net;
    station.m_hoopPS = AddParticles(root.AddChild("BasketBurst", kRimSpot), Effects::Confetti());

    // Centred at heights 2.81 and 2.43, so a ball falling through the ring meets the upper box
    // first, and one coming from below meets the lower first. The upper box's corners lie about
    // 0.25 from the middle, inside the opening's radius of 0.3.
    const Vec3 top = kRimSpot + kUp * 0.06f;
    const Vec3 bottom = kRimSpot - kUp * 0.32f;
    station.m_hoopUpTrigger = AddBallTrigger(root, "HoopTop", top, {0.36f, 0.06f, 0.36f});
    station.m_hoopDownTrigger = AddBallTrigger(root, "HoopBottom", bottom, {0.26f, 0.06f, 0.26f});
    // Wide, so that no ball that bounces away is missed.
    station.m_groundTrigger = AddBallTrigger(root, "Ground", {0, 0.15f, 0}, {16, 0.3f, 16});
}

BasketballMoves AddDribbleBalls(Object& root, Vec3 handHeight)
{
    BasketballMoves moves;
    Object& dribble = root.AddChild("DribbleBall", handHeight);
    dribble.Add<MeshRenderer>(BallMesh());
    dribble.SetActive(false);
    moves.m_dribbleGO = dribble;
    moves.m_dribbleStartLocalPos = handHeight;
    // The lowest point of the dribble puts the ball's middle one radius above the ground, so that
    // it touches without sinking in. From a hand at {0.33, 0.78, 0.36} it goes to {0.33, 0.12,
    // 0.44}, slightly forwards.
    moves.m_dribbleDownLocalPos = {handHeight.x, kBallRadius, handHeight.z + 0.08f};
    moves.m_dribbleDownLocalRot = {160, 0, 30};
    moves.m_ballDownPS =
        AddParticles(root.AddChild("BallDust", moves.m_dribbleDownLocalPos), Shrunk(Effects::Dust(), 0.3f));
    return moves;
}

Template<CharacterSkin> PlayersFirstSkin()
{
    // Takes entry 0 of the character skins in the game's data, so that data must be available
    // before a court is built.
    return ApplicationManager::Datas()
        .GetUnlockableContent(UnlockableContentType::CHARACTER_SKIN, 0)
        .contentToLoad.As<CharacterSkin>();
}

/// The player's double, who dresses as the player at each game.
void AddShooter(BasketballMinigameBehaviour& station, Object& root)
{
    // Turned to face +x, towards the hoop.
    Object& body = root.AddChild("Shooter", kShooterSpot, {0, 90, 0});
    auto& shooter = AddCharacter<BasketballCharacter>(body, PlayersFirstSkin());
    shooter.moves = AddDribbleBalls(body, {0.33f, 0.78f, 0.36f});
    Object& handBall = body.AddChild("HandBall");
    // The ball hangs a little off its holder, which follows the right hand, so that it rests
    // against the palm and not inside it.
    handBall.AddChild("Ball", {0, -0.1f, 0.06f}).Add<MeshRenderer>(BallMesh());
    // Needs the CharacterConstraints on the body, so it comes after AddCharacter.
    body.Get<CharacterConstraints>().m_characterConstraintList.push_back(
        {handBall.Add<ParentConstraint>(), CharacterBodyPart::RightHand});
    // Set after `moves` is assigned as a whole above, which would otherwise overwrite it.
    shooter.moves.m_handBallGO = handBall;
    body.SetActive(false);
    station.m_basketBallCharacter = shooter;
    station.m_basketBallAnimatorController = &AnimationController::Load("basketball");
    // A child of the root, not of the shooter, so his animation does not shift the point of
    // release.
    station.m_ballBaseTransform = root.AddChild("BallBase", kReleaseSpot);
    station.m_basketBallPrefab = BallTemplate();
}

const PersonModel& Challenger()
{
    static const PersonModel model(Cast::Get().baller);
    return model;
}

void AddFans(BasketballMinigameBehaviour& station, Object& root)
{
    struct Seat {
        Vec3 at;
        float yaw;
        bool withPlayer;
    };
    // Along the far fence, where the court's camera sees them past the shooter.
    constexpr Seat kSeats[] = {
        {{2.0f, 0, 3.5f}, -150, true}, {{2.8f, 0, 3.55f}, -145, true}, {{3.6f, 0, 3.2f}, -135, false}};
    const std::vector<Figure>& people = Cast::Get().passersBy;
    // Held by pointer, so a model stays at its address when the vector grows. A second court finds
    // the three models already there and adds none.
    static std::vector<std::unique_ptr<PersonModel>> models;
    for (size_t i = 0; i < std::size(kSeats); ++i) {
        // The step of 3 spreads the choice: with eight or more passers-by it picks 1, 4 and 7,
        // none of them the 0 that AddBaller uses. With fewer the index wraps round, and the list
        // must not be empty.
        if (models.size() <= i)
            models.push_back(std::make_unique<PersonModel>(people.at((i * 3 + 1) % people.size())));
        Object& fan = root.AddChild("Fan", kSeats[i].at, {0, kSeats[i].yaw, 0});
        auto& supporter = fan.Add<MinigameSupporter>();
        supporter.m_isWithPlayer = kSeats[i].withPlayer;
        supporter.m_animator = AddPerson(fan, *models[i], "fan");
        fan.SetActive(false);
        // Each fan is listed twice: as a supporter, and among the objects that are active only
        // during the game.
        station.m_minigameSupporters.emplace_back(supporter);
        station.m_onlyActiveInMinigameGOArray.emplace_back(fan);
    }
}

/// A player warming up in a corner during the game, whom only his clips drive.
void AddBaller(BasketballMinigameBehaviour& station, Object& root)
{
    static const PersonModel model(Cast::Get().passersBy.at(0));
    Object& body = root.AddChild("Baller", kBallerSpot, {0, -100, 0});
    auto& baller = body.Add<BasketballAICharacter>();
    baller.m_animator = AddPerson(body, model, "baller");
    baller.moves = AddDribbleBalls(body, {0.33f, 0.78f, 0.36f});
    // Dormant like the fans, and on the same list, so he appears and leaves with them.
    body.SetActive(false);
    station.m_onlyActiveInMinigameGOArray.emplace_back(body);
}

void AddChallenger(BasketballMinigameBehaviour& station, Object& root, Tile& tile)
{
    // Yaw 135 looks along +x and -z in equal parts, straight at kZoneSpot, which lies 0.85 away on
    // each axis. Move one spot and the angle has to follow.
    Object& challenger = root.AddChild("Challenger", kChallengerSpot, {0, 135, 0});
    AddPerson(challenger, Challenger(), "talker");
    station.m_npcCharacter = challenger;
    station.m_npcTransform = root.AddChild("ChallengerHead", kChallengerSpot);

    Object& zone = root.AddChild("BasketballZone", kZoneSpot);
    station.m_triggerImage = AddStandingPlace(zone, kZoneSize, IconNamed("basketball").sprite);
    station.m_interactPlayerTrigger = AddTriggerBox(zone.AddChild("Trigger"), kZoneSize);
    // Shares its middle with the standing place but reaches 1.7 to each side, not 0.7, so the
    // player meets the bubble's zone before the one that interacts.
    station.m_speechBubbleDisplayPlayerTrigger = AddBubbleZone(root, kZoneSpot, kBubbleZoneSize);
    LinkOffer(station, "basketball", tile);
    station.defaultIcon = station.sprite;
    station.defaultIconOutline = station.m_outlineSprite;
}

void AddCamera(BasketballMinigameBehaviour& station, Object& root)
{
    Object& view = root.AddChild("CourtCamera", kCameraSpot);
    auto& camera = view.Add<VirtualCamera>();
    // Aims about midway between the shooter at x = -1 and the ring at 1.6, which keeps both in
    // view.
    camera.m_lookAt = root.AddChild("CourtCameraAim", {0.35f, 1.65f, 0.1f});
    camera.m_fieldOfView = 50;
    // No blend: the view cuts to the court at once.
    camera.m_blendTime = 0;
    station.m_vCamList.emplace_back(camera);
    // Sound is heard from 1.2 behind the shooter, in line with the hoop, not from the camera off
    // to the side.
    station.m_audioListenerTfm = root.AddChild("Listener", {-2.2f, 1.8f, 0});
}

/// `basketball at X Y`: the challenger at a court, whose hoop lies along +x; the station is never turned.
void BuildBasketballCourt(const FeatureSite& site)
{
    Object& root = site.object;
    // Comes before the helpers, which all write into it.
    auto& station = root.Add<BasketballMinigameBehaviour>();
    station.m_minigameType = Minigame::Type::BasketBall;
    station.m_eventNameString = "RV_BasketballMinigame";
    station.m_minigameUiPrefab = BasketballScreen();
    AddHoop(station, root);
    AddShooter(station, root);
    AddFans(station, root);
    AddBaller(station, root);
    AddChallenger(station, root, site.tile);
    AddCamera(station, root);
}

std::optional<MapIcon> BasketballIcon(const MapLine&)
{
    return MapIcon{.name = "Basketball", .icon = IconNamed("basketball"), .outlineColor = kRimPaint};
}

// Constructing this constant is what ties the map word to its builder and icon; nothing else here
// refers to it.
const Feature kBasketballCourt("basketball", BuildBasketballCourt, BasketballIcon);

}  // namespace
}  // namespace Quillo::Content
