#pragma once

#include "engine/base/check.h"
#include "engine/base/handle.h"

#include <string>

namespace Quillo {

/// One line of an upgrade popup. Its zone owns it; hold it by Handle.
class IUpgradable : public Tracked {
public:
    virtual ~IUpgradable() = default;

    /// Applies one purchase. Paying for it is the caller's business.
    virtual void Upgrade() = 0;
    /// Of what it improves.
    virtual std::string GetUpgradeName() const = 0;
    /// What one purchase adds.
    virtual int GetUpgradeValueByLevel() const = 0;
    virtual int GetUpgradeTotalValueFromProgress(int progress) const = 0;
    /// The purchases so far; negative while the line is locked.
    virtual int GetUpgradeProgress() const = 0;
    /// Cash for the next purchase.
    virtual uint64_t GetUpgradablePrice() const = 0;

    /// A line of another kind is a checked failure.
    template <class Line>
    Line& As()
    {
        Line* line = dynamic_cast<Line*>(this);
        Check(line, "an upgrade line of the wrong kind");
        return *line;
    }
};

}  // namespace Quillo
