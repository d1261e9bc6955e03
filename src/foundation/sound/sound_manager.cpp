/*
 * Plays the game's sounds through the audio service and keeps track, by key, of the banks loaded
 * for them. `PostSound` looks up the component and posts on its node; where no scene has brought
 * one, the sound is dropped. An event given a target goes out on that node instead, and has to be
 * stopped with the same target.
 */
#include "foundation/sound/sound_manager.h"

#include "platform/audio/audio.h"
#include "platform/host/preferences.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

struct CachedSoundManager {
    Ref<QV_SoundManager> m_Instance;
};

} // namespace

REGISTER_COMPONENT(QV_SoundManager);

Ref<QV_SoundManager> QV_SoundManager::Instance() {
    auto& instance = Service<CachedSoundManager>().m_Instance;
    // The search is repeated for as long as the reference is empty, so a call made too early does
    // not settle the answer at nothing.
    if (!instance)
        instance = World::Current().FindComponent<QV_SoundManager>();
    return instance;
}

void QV_SoundManager::OnCreate() {
    GetNode().SurviveSceneLoads();
}

void QV_SoundManager::OnDestroy() {
    // `UnloadBank` takes the entry out even when its bank never loaded, so the loop ends. A plain
    // walk over the map would break, since the entry under the iterator is gone.
    while (!m_SoundBanks.empty())
        UnloadBank(m_SoundBanks.begin()->first);
    Service<Audio>().UnloadAllBanks();
    Log::Info("Clear banks successfully");
}

void QV_SoundManager::Init() {
    LoadBank("Main", "SoundBank_Main");
    LoadBank("YuYin", "SoundBank_YuYin");
    LoadBank("Store", "SoundBank_ShangDian");
    LoadBank("XinShouYinDao", "SoundBank_XinShouYinDao");
    LoadBank("YuanLin", "SoundBank_YuanLin");
}

void QV_SoundManager::LoadBank(const std::string& key, const std::string& name) {
    if (key.empty() || name.empty() || m_SoundBanks.contains(key))
        return;
    // A bank whose Id is 0 still holds its key, so loading that key again does nothing until
    // `UnloadBank` has freed it.
    const QV_SoundBank& bank = m_SoundBanks[key] = {Service<Audio>().LoadBank(name), name};
    if (bank.Loaded())
        Log::Info("{} loaded successfully !", name);
}

void QV_SoundManager::UnloadBank(const std::string& key) {
    const auto entry = m_SoundBanks.extract(key);
    if (entry && Service<Audio>().UnloadBank(entry.mapped().Name))
        Log::Info("{} unload successfully !", entry.mapped().Name);
}

void QV_SoundManager::PostEvent(std::string_view name, Ref<Node> target) {
    if (!name.empty())
        Service<Audio>().Post(name, EmitterFor(target));
}

void QV_SoundManager::StopEvent(std::string_view name, Ref<Node> target) {
    if (Service<Audio>().StopEvent(name, EmitterFor(target)))
        Log::Info("PostAction...eventName{0}, action{1} ", name, "Stop");
}

void QV_SoundManager::StopTarget(Ref<Node> target) {
    if (target)
        Service<Audio>().StopEmitter(target.Get());
}

void QV_SoundManager::StopAll() {
    Service<Audio>().StopAll();
}

void QV_SoundManager::SetVolume(std::string_view kname, float volume) {
    // `GetVolume` reads the preference alone, so both must be set.
    Service<Audio>().SetParameter(kname, volume);
    Service<Preferences>().SetFloat(kname, volume);
}

float QV_SoundManager::GetVolume(std::string_view kname, float defaultVolume) const {
    return Service<Preferences>().GetFloat(kname, defaultVolume);
}

void PostSound(std::string_view event) {
    if (const auto manager = QV_SoundManager::Instance())
        manager->PostEvent(event, nullptr);
}

} // namespace Quorvane
