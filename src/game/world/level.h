#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Quillo {

class Tilemap;
class VirtualCamera;

/// What ends a level that is played as a run. A world has nothing to end.
class Finisher : public Component {
public:
    void StartFinisher() {}
};

/// The root of a world: its grid, and its cameras by role. A role without a camera keeps the present one.
class Level : public Component {
public:
    Handle<VirtualCamera> m_startVirtualCamera;
    Handle<VirtualCamera> m_levelVirtualCamera;
    Handle<VirtualCamera> m_finisherVirtualCamera;
    Handle<VirtualCamera> m_levelWonVirtualCamera;
    Handle<VirtualCamera> m_levelFailedVirtualCamera;
    std::vector<Handle<VirtualCamera>> captureLevelVCameras;  ///< For recording footage.
    Handle<Tilemap> m_tilemap;
    Handle<Finisher> m_finisher;

    int SoftCurrencyCollected() const { return softCurrencyCollected; }
    int KeyCollected() const { return keyCollected; }
    std::string DisplayedName() const;

    virtual void StartFinisher();

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnSoftCurrencyCollected();
    virtual void OnKeyCollected() { ++keyCollected; }
    virtual void StartGame();
    virtual void OnRevive();
    virtual void OnLevelEnd(bool won);

private:
    int softCurrencyCollected = 0;
    int keyCollected = 0;
};

}  // namespace Quillo
