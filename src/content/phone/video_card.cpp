#include "content/kit/ui_frames.h"
#include "content/kit/ui_gauges.h"
#include "content/phone/phone_overlays.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/stand_in_video.h"

namespace Quillo::Content {
namespace {

/// No frame runs while it shows, so it has no tweens and no layout groups: it only follows the video's reports.
class VideoCard final : public Component {
public:
    Handle<Object> m_cover;
    Handle<Image> m_gauge;
    Handle<Label> m_countdown;

private:
    void OnCreate() override { Platform::Current().video.onProgress.Add(this, &VideoCard::Show); }

    void Show(float secondsLeft)
    {
        // A report of zero or less is what takes the cover away, so the video must send one at its
        // end.
        m_cover->SetActive(secondsLeft > 0);
        // Fills as time runs out: 0 with the full length left, 0.5 at half, 1 at the end.
        m_gauge->m_fill = 1 - secondsLeft / StandInVideo::kLength;
        // Rounded up, so 0.2 seconds left still reads as 1 and not 0.
        m_countdown->SetText(fmt::format("Reward in {}", std::ceil(secondsLeft)));
    }
};

}  // namespace

void AddVideoCard(Object& canvas)
{
    Object& cover = Ui::AddNode(canvas, "VideoCard");
    cover.SetActive(false);
    Ui::AddBox(cover, "Backdrop", Palette::kInk, {});
    Ui::AddBlocker(cover);

    Object& body = Ui::AddDialog(cover, "Video break", Ui::kGold, Ui::Centered({860, 1000})).body;
    Ui::AddGlow(body, Ui::kGold, Ui::Astride(Anchor::kTop, {0, -200}, Vec2(520)));
    Ui::AddIcon(body, "video", Ui::Astride(Anchor::kTop, {0, -200}, Vec2(320)));
    Ui::AddText(body, "This is a stand-in.\nOn a phone, a video plays here.", Ui::kBody, Ui::BottomBand(230, 170));

    VideoCard& card = canvas.Add<VideoCard>();
    card.m_cover = cover;
    card.m_countdown = Ui::AddText(body, "", Ui::kCardHeading, Ui::BottomBand(110, 80));
    card.m_gauge = Ui::AddGauge(body, "Progress", Ui::kGreen, Ui::BottomBand(30, 60, 30));
}

}  // namespace Quillo::Content
