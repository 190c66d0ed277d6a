#pragma once

#include "game/core/app/application_manager.h"

namespace Quillo {

/// For a test button.
class Cheatcode final : public Component {
public:
    void Cheat() { ApplicationManager::AddCurrency(Currency::Type::Soft, 100'000, FeedbackFlags::None); }
};

}  // namespace Quillo
