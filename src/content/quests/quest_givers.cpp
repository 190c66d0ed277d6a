/*
 * Writes the quest givers' jobs and places the givers on the map. A `giver` line reaches
 * BuildQuestGiver, which looks up its index in kGivers, sets up the body, the zones and the spoken
 * lines, and calls that giver's job function. The job functions compose quests from a few recipes
 * such as Shopping and Theft, and each recipe appends its steps through Card in the order they are
 * to be done. The same index also picks the figure from the cast, so the two lists must keep the
 * same order.
 */
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/quests/quest_props.h"
#include "content/screens/interact_contents.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/base/check.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_steps.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/config/icon.h"

#include <fmt/format.h>

namespace Quillo::Content {
namespace {

using Kind = QuestStep::QuestType;

// In front of the giver, whose body is turned to face -z.
constexpr Vec3 kZoneSpot{0, 0, -1.4f};
constexpr Vec2 kZoneSize{2.4f, 1.8f};
constexpr Vec2 kBubbleZoneSize{10, 10};
constexpr Vec3 kSpeechSpot{0, 2.35f, 0};

/// What a giver says over his head, in his four moods.
struct GiverLines {
    // Views, not copies: the texts must outlive the table, as the literals in kGivers do.
    std::string_view ready;
    std::string_view waiting;
    std::string_view cooldown;
    std::string_view noMore;
};

/// Gives a step its card: the icon of its kind, its words and its time.
template <class Step>
Step& Card(Quest& quest, std::string_view icon, std::string_view description, float seconds)
{
    auto step = std::make_unique<Step>();
    const Icon picture = IconNamed(icon);
    step->m_stepSprite = picture.sprite;
    step->m_outlineStepSprite = picture.outline;
    step->m_stepDescritpion = description;
    step->m_allowedDuration = seconds;
    // The reference outlives the move below: only the pointer goes into the list, and the step
    // stays where it is. Callers can therefore go on filling it in, even after more steps are
    // added.
    Step& made = *step;
    quest.questSteps.push_back(std::move(step));
    return made;
}

std::shared_ptr<Quest> NewQuest(std::string_view offer)
{
    auto quest = std::make_shared<Quest>();
    quest->globalQuestDescription = offer;
    return quest;
}

/// The last step of most quests: back to the giver, who pays. With `validate` he asks for the goods first.
void ComeBack(Quest& quest, std::string_view description, bool validate = false, std::string_view question = {})
{
    auto& back = Card<GetBackToQuestGiverStep>(quest, "quest_return", description, 60);
    back.m_needReward = true;
    // The question is only of use with `validate`, which makes the giver ask before he takes the
    // goods.
    back.needUIToValidate = validate;
    back.additionalUIDescription = question;
    // Loot that is sold on the way sends the player back for more.
    back.alwaysCheckIfPreviousStepIsDone = validate;
}

// The loot is a currency that the player must hold, not objects placed in the city. It can be
// spent before the return, so this is the recipe that asks for validation.
std::shared_ptr<Quest> Shopping(std::string_view offer, std::string_view task, Currency::Type loot, uint64_t amount,
                                std::string_view back, std::string_view question)
{
    auto quest = NewQuest(offer);
    auto& gather = Card<GatheringQuestStep>(*quest, "quest_search", task, 150);
    gather.m_requiredGatherType = loot;
    gather.m_requiredAmount = amount;
    ComeBack(*quest, back, true, question);
    return quest;
}

std::shared_ptr<Quest> Scavenge(std::string_view offer, std::string_view task, std::vector<Int2> tiles,
                                std::string_view back)
{
    auto quest = NewQuest(offer);
    auto& pickups = Card<GatherMultipleOBJQuestStep>(*quest, "quest_search", task, 120);
    pickups.objToGather = QuestProps::Loot();
    // The count must be read before the next line moves the list away. Three tiles give three
    // pickups, one for each tile.
    pickups.nbrToSpawn = int(tiles.size());
    pickups.tilesPosToSpawnObjs = std::move(tiles);
    ComeBack(*quest, back);
    return quest;
}

// Two steps with no way back: the contact at `tile` takes the parcel and pays, so the giver is not
// visited again.
std::shared_ptr<Quest> Delivery(std::string_view offer, std::string_view take, std::string_view bring, Int2 tile,
                                std::string_view greeting)
{
    auto quest = NewQuest(offer);
    auto& parcel = Card<GiveOBJQuestStep>(*quest, "quest_deliver", take, 10);
    parcel.m_objToBringBack = QuestProps::Parcel();
    // The first step needs nothing from the player: the parcel is handed over at once and the
    // quest moves on to the visit. It can't be cancelled in between.
    parcel.m_instantGiveObjectToPlayer = true;
    parcel.m_instantGoToNextStep = true;
    parcel.isCancelable = false;
    auto& visit = Card<GoToNPCQuestStep>(*quest, "quest_talk", bring, 120);
    visit.zoneToSpawnPrefab = QuestProps::Contact();
    visit.spawnTileCoord = tile;
    visit.m_npcText = greeting;
    visit.m_giveHimPreviousStepGathered = true;
    // The reward hangs on this step, because no ComeBack follows to carry it.
    visit.m_needReward = true;
    return quest;
}

std::shared_ptr<Quest> Beating(std::string_view offer, std::string_view task, std::vector<Int2> tiles,
                               std::string_view back)
{
    auto quest = NewQuest(offer);
    auto& kill = Card<KillingQuestStep>(*quest, "quest_fight", task, 150);
    kill.enemyToKillPrefab = QuestProps::Deadbeat();
    // Taken before the move, as in Scavenge, so there are as many enemies as tiles.
    kill.nbrOfEnemiesToKill = int(tiles.size());
    kill.tilesPosToSpawnObjs = std::move(tiles);
    ComeBack(*quest, back);
    return quest;
}

// One car on one tile, so unlike Beating there is no count to keep in step.
std::shared_ptr<Quest> Wrecking(std::string_view offer, std::string_view task, Int2 tile, std::string_view back)
{
    auto quest = NewQuest(offer);
    auto& wreck = Card<BeatCarQuestStep>(*quest, "quest_wreck", task, 120);
    wreck.m_carToDestroy = QuestProps::Wreck();
    wreck.m_tileSpawnPos = tile;
    ComeBack(*quest, back);
    return quest;
}

// Like Delivery it ends at a contact, who pays, but nothing gathered is handed to him: the chopper
// is stolen at `tile` and brought to `shop`.
std::shared_ptr<Quest> Theft(std::string_view offer, std::string_view task, Int2 tile, std::string_view bring,
                             Int2 shop, std::string_view greeting)
{
    auto quest = NewQuest(offer);
    auto& steal = Card<StealCarQuestStep>(*quest, "quest_steal_car", task, 120);
    steal.m_vehicleToStealPrefab = QuestProps::StolenChopper();
    steal.m_parkedVehicle = QuestProps::ParkedChopper();
    steal.m_stealableleVehicleOBJ = QuestProps::BreakIn();
    steal.m_tileSpawnPos = tile;
    auto& visit = Card<GoToNPCQuestStep>(*quest, "quest_talk", bring, 120);
    visit.zoneToSpawnPrefab = QuestProps::Contact();
    visit.spawnTileCoord = shop;
    visit.m_npcText = greeting;
    visit.m_needReward = true;
    return quest;
}

struct Giver {
    // A function rather than a finished list, so that filling the table at start-up makes no
    // icons, props or steps. These are made when a giver is built.
    GiverLines lines;
    std::vector<std::shared_ptr<Quest>> (*quests)();
};

// Each world's two givers use the eight kinds of step between them.

std::vector<std::shared_ptr<Quest>> SalsJobs()
{
    // The amount stands twice, in the words and as a number, and nothing compares them. Change
    // both together.
    return {Shopping("Bring me 10 wallets. Don't ask whose.", "Hold 10 wallets", Currency::Type::Wallet, 10,
                     "Back to Sal", "Got my wallets?"),
            Scavenge("A truck shed its load. Finders keepers.", "Grab the fallen loot", {{3, 2}, {3, 1}, {2, 1}},
                     "Back to Sal"),
            Delivery("Deliver this. Don't shake it. Don't open it.", "Take Sal's parcel", "Find Knuckles by the water",
                     {-1, 2}, "Sal's box? You took your time.")};
}

std::vector<std::shared_ptr<Quest>> VinniesJobs()
{
    // The words name 2 deadbeats while the number fought comes from the tiles, so a third tile
    // needs a new text.
    return {Beating("Two guys owe me. Remind them.", "Teach 2 deadbeats manners", {{3, 5}, {2, 6}}, "Back to Vinnie"),
            Wrecking("My rival loves his car. Fix that.", "Wreck the pink convertible", {1, 6}, "Back to Vinnie"),
            Theft("A chopper needs a new owner. You.", "Steal the chopper", {4, 5}, "Ride it to the chop shop", {1, 5},
                  "Nice wheels. Shame.")};
}

std::vector<std::shared_ptr<Quest>> DustysJobs()
{
    return {Shopping("Bring 10 red chips. The house always wins.", "Hold 10 red chips", Currency::Type::RedToken, 10,
                     "Back to Dusty", "Chips in hand, partner?"),
            Beating("Two card sharks. Deal with them.", "Fold 2 card sharks", {{-5, 1}, {-6, 2}}, "Back to Dusty"),
            Delivery("This box goes to the motel. Drive nice.", "Take Dusty's box", "Find the motel guy", {-3, 0},
                     "Finally. The ice was melting.")};
}

std::vector<std::shared_ptr<Quest>> CocosJobs()
{
    return {Scavenge("My luggage fell off a yacht. Fetch!", "Fish out 3 lost bags", {{3, -1}, {4, -1}, {5, 0}},
                     "Back to Coco"),
            Wrecking("My ex's convertible. Make it a memory.", "Wreck the pink convertible", {3, 0}, "Back to Coco"),
            Theft("That chopper matches my shoes. Get it.", "Steal the chopper", {2, -1}, "Park it with my driver",
                  {5, -1}, "She wants WHAT? Fine.")};
}

// The position in this table is the number in a map's `giver` line: `giver 2` is the one who says
// "Howdy! Need work?". Moving a row changes who stands at the places already on the maps.
const Giver kGivers[] = {
    {{"Psst! Got a job.", "Clock's ticking, kid.", "Lying low.", "Fresh out of jobs."}, SalsJobs},
    {{"You. Yeah, you.", "Well? Get moving.", "Busy. Try later.", "Nothing today."}, VinniesJobs},
    {{"Howdy! Need work?", "Sun's up, so's the clock.", "Siesta time.", "Tumbleweeds only."}, DustysJobs},
    {{"Darling! A tiny favour?", "Chop chop, sweetie.", "Nails drying.", "That's all, babe."}, CocosJobs},
};

// The first call builds the models for the whole cast, and later calls reuse them. They live in a
// static list until the program ends, so the returned reference stays good for every giver placed.
PersonModel& GiverModel(int index)
{
    static std::vector<std::unique_ptr<PersonModel>> models;
    const std::vector<Figure>& figures = Cast::Get().questGivers;
    if (models.empty()) {
        for (const Figure& figure : figures)
            models.push_back(std::make_unique<PersonModel>(figure));
    }
    // Checked against the cast, apart from the caller's check against kGivers, since either list
    // could be the shorter one.
    Check(index >= 0 && index < int(models.size()), "the cast has no quest giver of that index");
    return *models[size_t(index)];
}

/// `giver 0 at 0 0.5 yaw 180`: the quest giver of that index, who stands facing -z unless turned.
void BuildQuestGiver(const FeatureSite& site)
{
    const int index = site.line.Integer(0);
    // The message begins with the source of the map line, so that a wrong number can be found
    // there. With four rows, 0 to 3 are accepted and 4 throws.
    if (index < 0 || index >= int(std::size(kGivers)))
        throw FatalError(fmt::format("{}: there is no quest giver {}", site.line.source, index));
    const Giver& authored = kGivers[index];
    Object& root = site.object;
    // Only the body is turned by 180 degrees. The zones and the speech hang on the root, so their
    // offsets are in its unturned space.
    Object& body = root.AddChild("QuestGiver", {}, {0, 180, 0});
    AddPerson(body, GiverModel(index), "talker");

    PlayerTrigger& zone = AddOfferZone(root, "QuestZone", kZoneSpot, kZoneSize, "quest");
    auto& giver = zone.GetObject().Add<QuestInteractBehavior>();
    giver.m_interactPlayerTrigger = zone;
    // Much larger than the quest zone, 10 by 10 against 2.4 by 1.8, so the bubble can show well
    // before the player is near enough for the offer.
    giver.m_bubbleDisplayPlayerTrigger = AddBubbleZone(root, {0, 0, -1}, kBubbleZoneSize);
    giver.m_speechTransform = root.AddChild("Speech", kSpeechSpot);
    giver.m_interactUI = QuestContent();
    giver.giverIndex = index;
    giver.readyToGiveQuestString = authored.lines.ready;
    giver.waitingForCompletionString = authored.lines.waiting;
    giver.questInCooldownString = authored.lines.cooldown;
    giver.noMoreQuestString = authored.lines.noMore;
    // Called once for each giver built, so two givers with the same index get separate quests and
    // share no steps.
    giver.quests = authored.quests();
    LinkOffer(giver, "quest", site.tile);
}

// The map line is not read: every giver has the same icon, name and outline, whatever his index.
std::optional<MapIcon> QuestGiverIcon(const MapLine&)
{
    return MapIcon{.name = "Quests", .icon = IconNamed("quest"), .outlineColor = Palette::kEpic};
}

// Ties the word `giver` in a map to its builder and its icon. Nothing else here uses the object,
// as its construction is what matters.
const Feature kQuestGiver("giver", BuildQuestGiver, QuestGiverIcon);

}  // namespace
}  // namespace Quillo::Content
