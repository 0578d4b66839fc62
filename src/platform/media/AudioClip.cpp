/*
 * Fixes a clip's length at construction, either as given or computed from its samples.
 */
#include "media/AudioClip.h"

#include <utility>

namespace media {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
    // Whole division drops an incomplete last frame; 88200 values in 2 channels at 44100 give 1
    // second.
    if (samples_ && samples_->sampleRate > 0 && samples_->channels > 0)
        length_ = static_cast<float>(static_cast<double>(samples_->data.size() / samples_->channels) /
                                     samples_->sampleRate);
}

}  // namespace media
