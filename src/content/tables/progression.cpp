/*
 * Reads the objectives and the tutorial into the assets. An objective entry is compact: one
 * currency, one amount and one icon are copied into several members of ObjectiveInfo, so that each
 * type of goal finds its value where it looks. A tutorial chapter is a non-empty list of steps,
 * and some flags of a step are worked out from what its entry contains. Both lists keep the order
 * of their files.
 */
#include "content/tables/progression.h"

#include "engine/base/data_fields.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/icon.h"

namespace Quillo::Content {
namespace {

void ReadIcon(const Data& entry, std::string_view member, Sprite& sprite, Sprite& outline)
{
    // Without the member both sprites are left as they were, so an icon is optional.
    if (const std::optional<Data> found = entry.Find(member)) {
        const auto icon = found->As<Icon>();
        sprite = icon.sprite;
        outline = icon.outline;
    }
}

ObjectiveReward ReadReward(const Data& entry)
{
    ObjectiveReward reward;
    // The presence of "tool" alone makes this a tool reward; otherwise the type keeps its default.
    // Currency and amount are read in either case.
    if (entry.Find("tool")) {
        reward.rewardType = ObjectiveReward::Type::Tool;
        entry.Read("tool", reward.toolTypeRewarded);
    }
    DataFields(entry)
        .Skip("tool")
        .Read("currency", reward.currencyTypeRewarded)
        .Read("amount", reward.currencyAmountRewarded)
        .Done();
    return reward;
}

/// The members that a goal's type does not read may still be given; they change nothing.
ObjectiveInfo ReadObjective(const Data& entry)
{
    ObjectiveInfo objective{.objectiveType = entry["type"].As<ObjectiveInfo::Type>()};
    // Both start at zero, so the members copied from them below have a defined value whatever the
    // entry gives.
    Currency::Type currency{};
    uint64_t amount = 0;
    entry.Read("currency", currency);
    entry.Read("amount", amount);
    // One value serves several kinds of goal. An "amount" of 5 becomes the amount to collect, the
    // amount to collect from a warehouse and the number of people to hit; the objective's type
    // tells which one counts.
    objective.currencyTypeToCollect = objective.warehouseCurrencyTypeToCollect = currency;
    objective.tradeTypeToUpgrade = objective.warehouseCurrencyTypeToUpgrade = currency;
    objective.currencyAmountToCollect = objective.warehouseCurrencyAmountToCollect = amount;
    objective.peopleAmountToHit = amount;
    ReadIcon(entry, "icon", objective.taskSprite, objective.taskOutlineSprite);
    // These copies must follow ReadIcon, which sets the task sprites they are taken from.
    objective.sellerSprite = objective.peopleSprite = objective.taskSprite;
    objective.sellerOutlineSprite = objective.peopleOutlineSprite = objective.taskOutlineSprite;
    objective.gangSprite = objective.taskSprite;
    if (const std::optional<Data> reward = entry.Find("reward"))
        objective.reward = ReadReward(*reward);
    // The flag is derived from the optional reward, so the two cannot disagree when this function
    // returns.
    objective.useReward = objective.reward.has_value();

    // The skipped members were handled above. Two names need care: "gang" sets the gang of the
    // people to hit, while "city" sets gangIndex.
    DataFields(entry)
        .Skip("type")
        .Skip("currency")
        .Skip("amount")
        .Skip("icon")
        .Skip("reward")
        .Read("world", objective.worldIndex)
        .Read("tile", objective.tilePosition)
        .Read("arrow", objective.useArrowIndicator)
        .Read("tool", objective.toolTypeToUpgrade)
        .Read("text", objective.taskText)
        .Read("interaction", objective.interactText)
        .Read("bike", objective.isBike)
        .Read("people", objective.peopleType)
        .Read("gang", objective.peopleToHitGangIndex)
        .Read("city", objective.gangIndex)
        .Done();
    return objective;
}

TutorialStep ReadStep(const Data& entry)
{
    TutorialStep step;
    DataFields(entry)
        .Read("text", step.text)
        .Read("time", step.stepTime)
        .Read("talkTime", step.talkTime)
        .Read("talkDelay", step.talkDelay)
        .Read("position", step.basePos)
        .Read("rotation", step.baseRot)
        .Read("animation", step.animTriggerName)
        .Read("animateAt", step.animTiming)
        .Read("moveTo", step.targetPos)
        .Read("turnTo", step.targetRot)
        .Done();
    // Speech and animation are switched on by a non-empty string, so these tests must come after
    // the chain that reads the texts.
    step.shouldTalk = !step.text.empty();
    step.shouldAnimate = !step.animTriggerName.empty();
    // Movement depends on the member being present, not on its value, so a move to the origin
    // still counts. A "turnTo" without "moveTo" is read but leaves this flag false.
    step.shouldMove = entry.Find("moveTo").has_value();
    return step;
}

TutorialChapter ReadChapter(const Data& entry)
{
    TutorialChapter chapter{.type = entry["type"].As<TutorialChapter::Type>()};
    for (const Data& step : entry["steps"].Items())
        chapter.tutorialStepArray.push_back(ReadStep(step));
    // Rejecting an empty list here means that a chapter accepted into the assets has a first step.
    if (chapter.tutorialStepArray.empty())
        entry["steps"].Reject("at least one step");
    DataFields(entry)
        .Skip("type")
        .Skip("steps")
        .Read("tool", chapter.toolTypeToUnlock)
        .Read("tile", chapter.tileCoords)
        .Read("arrow", chapter.useArrowIndicator)
        .Done();
    return chapter;
}

}  // namespace

void AddProgression(GameAssets& assets)
{
    for (const Data& objective : Data::Load("data/objectives.json").Items())
        assets.objectiveScriptable.objectiveList.push_back(ReadObjective(objective));
    const Data tutorial = Data::Load("data/tutorial.json");
    for (const Data& chapter : tutorial["chapters"].Items())
        assets.tutorialChapterList.push_back(ReadChapter(chapter));
    // The closing step stands outside the chapters but has the same format, so ReadStep serves for
    // it too.
    assets.tutorialEndStep = ReadStep(tutorial["end"]);
}

}  // namespace Quillo::Content
