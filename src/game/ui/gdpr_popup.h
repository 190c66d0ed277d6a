#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Quillo::UI {

class PushButton;

/// The consent question of the first launch. It stores the answer before it reports it.
class GDPRPopup final : public Component {
public:
    Handle<PushButton> m_acceptButton;
    Handle<PushButton> m_declineButton;
    Handle<PushButton> m_privacyPolicyLinkButton;
    std::string m_privacyPolicyLink;

    Event<bool> onGDPRAnswered;  ///< Raised once, with true for consent.

private:
    void OnStart() override;
    void Answer(bool consents);
};

}  // namespace Quillo::UI
