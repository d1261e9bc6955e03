#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace Quorvane {

/// What the game may ask of sound. A missing `target` stands for the service's own node.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void Init() = 0;
    virtual void LoadBank(const std::string& key, const std::string& name) = 0;
    virtual void UnloadBank(const std::string& key) = 0;
    virtual void PostEvent(std::string_view name, Ref<Node> target) = 0;
    virtual void StopEvent(std::string_view name, Ref<Node> target) = 0;
    virtual void StopTarget(Ref<Node> target) = 0;
    virtual void StopAll() = 0;

    /// Sets a game parameter, such as "MusicSpeed", and stores it as a preference.
    virtual void SetVolume(std::string_view kname, float volume) = 0;
};

struct QV_SoundBank {
    std::uint32_t Id = 0;
    std::string Name;

    bool Loaded() const { return Id != 0; }
};

using QV_SoundBanks = std::map<std::string, QV_SoundBank>;

/// The sound service. The boot scene brings it, and it lasts for the whole run.
class QV_SoundManager final : public Component, public ISoundManager {
public:
    /// Nothing when no scene has brought one.
    static Ref<QV_SoundManager> Instance();

    /// Loads the game's banks.
    void Init() override;
    void LoadBank(const std::string& key, const std::string& name) override;
    void UnloadBank(const std::string& key) override;
    void PostEvent(std::string_view name, Ref<Node> target) override;
    void StopEvent(std::string_view name, Ref<Node> target) override;
    void StopTarget(Ref<Node> target) override;
    void StopAll() override;
    void SetVolume(std::string_view kname, float volume) override;
    float GetVolume(std::string_view kname, float defaultVolume) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    const Node* EmitterFor(Ref<Node> target) const { return target ? target.Get() : &GetNode(); }

    QV_SoundBanks m_SoundBanks;
};

/// Posts an event on the sound service's own node, so that any caller's stop event ends what any other started.
void PostSound(std::string_view event);

} // namespace Quorvane
