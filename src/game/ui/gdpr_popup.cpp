/*
 * Wires the three buttons at the start. Accept and decline both end in Answer(), while the policy
 * button opens its address and leaves the question standing.
 */
#include "game/ui/gdpr_popup.h"

#include "engine/platform/platform.h"
#include "engine/platform/services/device.h"
#include "engine/platform/storage/settings_store.h"
#include "engine/scene/object.h"
#include "game/core/save/player_pref_datas.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::UI {

void GDPRPopup::OnStart()
{
    m_acceptButton->onClick.Add(this, [this] { Answer(true); });
    m_declineButton->onClick.Add(this, [this] { Answer(false); });
    m_privacyPolicyLinkButton->onClick.Add(this,
                                           [this] { Platform::Current().device.OpenAddress(m_privacyPolicyLink); });
}

void GDPRPopup::Answer(bool consents)
{
    SettingsStore& settings = Platform::Current().settings;
    settings.SetInt(PlayerPrefKey::GDPR, consents ? 1 : 0);
    // A refusal stores 0 for the consent, so this second key tells it apart from a question not
    // yet answered.
    settings.SetInt(PlayerPrefKey::AnsweredGDPR, 1);
    onGDPRAnswered.RaiseOnce(consents);
    GetObject().SetActive(false);
}

}  // namespace Quillo::UI
