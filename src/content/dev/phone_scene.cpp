/*
 * Puts two buttons on a canvas that call up the platform's rewarded video and its rating prompt.
 * The outcome of a video does not come back from the call but through the platform's events, which
 * the desk turns into the text of a label.
 */
#include "content/dev/dev_scene.h"
#include "content/kit/ui_buttons.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/rating_prompt.h"
#include "engine/platform/services/rewarded_video.h"

namespace Quillo::Content {
namespace {

constexpr std::string_view kAdUnit = "development";

/// Calls up the phone's overlays, and shows how each video ended.
class ServiceDesk final : public Component {
public:
    Handle<Label> m_outcome;

    void PlayVideo() { Platform::Current().video.Show(kAdUnit, "desk"); }
    void AskForRating() { Platform::Current().rating.Request(); }

private:
    void OnStart() override
    {
        Platform& platform = Platform::Current();
        platform.rating.Initialize({.postponeCooldownHours = 1, .storeAddress = "https://example.org/rate"});
        // Both listeners are in place before the video service is initialized, so no outcome can
        // come before there is someone to hear it.
        platform.video.onDisplayed.Add(this, [this] { m_outcome->SetText("Video watched"); });
        platform.video.onDisplayFailed.Add(this, [this] { m_outcome->SetText("Video failed"); });
        platform.video.Initialize("", false);
    }

    // Asking in every frame means that nothing here has to track when a video has been used up.
    // The ad unit must be the one that PlayVideo shows.
    void OnUpdate() override { Platform::Current().video.Load(kAdUnit); }
};

void BuildPhoneScene(Object& root)
{
    Object& canvas = Ui::AddCanvas(root, "Desk");
    Ui::AddBox(canvas, "Backdrop", Palette::kDeepWater, {});
    ServiceDesk& desk = root.Add<ServiceDesk>();
    desk.m_outcome = Ui::AddText(canvas, "No video yet", Ui::kHeading, Ui::Centered({900, 100}, {0, 300}));
    Ui::AddButton(canvas, "VideoBtn", Ui::kGold, "Video", Ui::Centered(Ui::kButtonSize, {0, 100}))
        .onClick.Add(&desk, &ServiceDesk::PlayVideo);
    Ui::AddButton(canvas, "RatingBtn", Ui::kBlue, "Rating", Ui::Centered(Ui::kButtonSize, {0, -100}))
        .onClick.Add(&desk, &ServiceDesk::AskForRating);
}

const DevScene kPhone("phone", BuildPhoneScene);

}  // namespace
}  // namespace Quillo::Content
