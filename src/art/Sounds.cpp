/*
 * Turns a composition into a shared clip on its first request and keeps it in a process-wide map
 * for later ones. One mutex covers both lookup and synthesis, so two threads asking for the same
 * name cannot build it twice.
 */
#include "art/Sounds.h"

#include <map>
#include <mutex>

#include "art/SoundArt.h"
#include "art/Synth.h"
#include "engine/Log.h"

namespace art {
namespace {
// Process-wide on purpose, like the sprites: the same clips serve every device.
std::mutex mutex;
std::map<std::string, media::AudioClipPtr>& Made() {
    static std::map<std::string, media::AudioClipPtr> made;
    return made;
}
}  // namespace

media::AudioClipPtr Sounds::Get(const std::string& name) {
    std::lock_guard lock(mutex);
    auto& made = Made();
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& all = SoundArt::All();
    auto composition = all.find(name);
    // A miss is not remembered, so each further request for the name logs again.
    if (composition == all.end()) {
        engine::LogWarning("art: no sound named ", name);
        return nullptr;
    }
    auto samples = std::make_shared<media::AudioSamples>();
    samples->sampleRate = Synth::kRate;
    samples->channels = 1;
    // Runs with the lock held: requests for other clips wait meanwhile.
    samples->data = composition->second();
    auto clip = std::make_shared<const media::AudioClip>(name, std::move(samples));
    made.emplace(name, clip);
    return clip;
}

std::vector<std::string> Sounds::Names() {
    std::vector<std::string> names;
    for (const auto& [name, composition] : SoundArt::All()) names.push_back(name);
    return names;
}

}  // namespace art
